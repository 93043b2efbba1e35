/*
 * Makes the world object and fills Scene_World with the shared colours and currency pictures, then
 * adds the checkers for purchases and the game service. The developer's cheat joins them only when
 * its setting is on.
 */
#include "content/world/WorldScene.h"

#include "content/kit/Kit.h"
#include "engine/storage/Settings.h"
#include "lobby/Scene_World.h"
#include "meta/developer/DeveloperCheat.h"
#include "meta/shop/CheckDependedIAP.h"
#include "platform/store/GameService.h"

namespace content {

void BuildWorldScene(Ref<Object> stage) {
  auto world = Object::Create("Scene_World", stage)->Add<Scene_World>();

  // These tint kit::kTintable buttons.
  world->BaseEnableColorGold = kit::ColorOf(kit::kOrange);
  world->BaseEnableColorCandy = kit::ColorOf(kit::kPink);
  world->BaseEnableColorMeat = kit::ColorOf(kit::kRed);
  world->BaseDisableColor = kit::ColorOf(kit::kGrey);
  world->BaseWarningColor = Color::Hex(0xff4b55);

  // These colour amounts.
  world->GoldColor = kit::kYellow;
  world->CandyColor = Color::Hex(0xff9bd4);
  world->MeatColor = Color::Hex(0xffb8ad);
  world->GoldSprite = engine::Sprite::Get("Icon_Gold");
  world->CandySprite = engine::Sprite::Get("Icon_Candy");

  // The checkers sit on the world's own object, so they live as long as it does.
  world->IAPChecker = world->Host()->Add<CheckDependedIAP>();

  world->GameServiceChecker = world->Host()->Add<CheckDependedGameService>();

  // Bare keys give currency and skip stages.
  if (engine::Settings::Flag("developer")) world->Host()->Add<DeveloperCheat>();
}

}  // namespace content
