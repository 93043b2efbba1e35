/*
 * Makes the templates for gold, meat and candy, each a picture under a root that carries the
 * item's component and a looping motion, and stores them in the catalogue.
 */
#include "battle/stage/loot/CoinItem.h"
#include "content/battle/FieldCatalogues.h"
#include "core/assets/FXElements.h"
#include "engine/animation/Animator.h"

namespace content {
namespace {

using engine::Channel;

template <class Item>
Ref<Item> MakeLoot(const std::string& sprite, engine::Clip motion) {
  // Over the hits that knock it loose.
  constexpr int kOrder = 50;

  auto root = Object::CreateTemplate(sprite);
  // The root is what lands, so the picture stands on it.
  auto picture = Object::Create("Picture", root, {0, 0.5f, 0})->Add<engine::SpriteRenderer>();
  // The clips in FillLoot find this child by the name Picture, so the two must be renamed
  // together.
  picture->Sprite = engine::Sprite::Get(sprite);
  picture->Layer = engine::SortingLayer::Effect;
  picture->Order = kOrder;
  root->Add<engine::Animator>(engine::MakeController(std::move(motion)));
  return root->Add<Item>();
}

}  // namespace

void FillLoot(FXElements& catalogue) {
  // Narrowing the picture to 0.3 and back looks like a coin turning. The first and last keys are
  // equal, or the loop would jump.
  const engine::Clip spin{.length = 0.5f,
                          .loop = true,
                          .tracks = {{"Picture", Channel::ScaleX, {{0, 1}, {0.25f, 0.3f}, {0.5f, 1}}}}};
  const engine::Clip rock{.length = 0.6f,
                          .loop = true,
                          .tracks = {{"Picture", Channel::Rotation, {{0, -14}, {0.3f, 14}, {0.6f, -14}}}}};

  // MakeLoot takes its clip by value, so each template gets a copy and rock can serve twice.
  catalogue.goldCoin = MakeLoot<ItemGoldCoin>("CoinGold", spin);
  catalogue.meatIcon = MakeLoot<ItemMeat>("CoinMeat", rock);
  catalogue.candyIcon = MakeLoot<ItemCandy>("CoinCandy", rock);
}

}  // namespace content
