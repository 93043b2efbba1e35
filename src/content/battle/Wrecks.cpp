// Buildings and bollards, one of each id of data/ContentIDs.h. Lengths are those of the art, a tenth of the
// world's.
#include <fmt/format.h>

#include <span>

#include "battle/actors/ClipEvents.h"
#include "battle/actors/Markers.h"
#include "battle/actors/PawnDamagedFX.h"
#include "battle/actors/Wreck.h"
#include "content/battle/Field.h"
#include "content/battle/FieldCatalogues.h"
#include "core/assets/ResourceLinker.h"
#include "data/ContentIDs.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/Figure.h"
#include "engine/render/Renderer.h"

namespace content {
namespace {

using namespace engine;

void ShowDamageBelowHalf(Animator& animator) {
  const Ref<Object> root = animator.Host();
  if (root->Get<Wreck>()->Stat.HPRate() >= 0.5f) return;
  root->FindDeep("Intact")->SetActive(false);
  root->FindDeep("Damaged")->SetActive(true);
}

// Five beasts strike several times a second, so a hit only makes it blush: the white flash is for its end.
Clip Shudder() {
  const std::vector<Key> blush{{0, 0.72f}, {0.2f, 1}};
  return {.length = 0.26f,
          .tracks = {{"Body", Channel::Rotation, {{0, 0}, {0.05f, -2}, {0.14f, 1}, {0.26f, 0}}},
                     {"Body", Channel::ScaleY, {{0, 1}, {0.05f, 0.965f}, {0.14f, 1.015f}, {0.26f, 1}}},
                     {"Body", Channel::Green, blush},
                     {"Body", Channel::Blue, blush}}};
}

// It sinks less than its height in these two seconds, so it also caves in.
Clip Collapse() {
  constexpr float kLength = 2, kBeat = 0.06f, kTremble = 0.018f;

  Track tremble{"Body", Channel::X, {}};
  for (int beat = 0; beat * kBeat < kLength; ++beat) {
    tremble.keys.push_back({beat * kBeat, beat % 2 ? kTremble : -kTremble});
  }
  return {.length = kLength,
          .tracks = {tremble,
                     {"Body", Channel::ScaleY, {{0, 1}, {0.15f, 0.93f}, {kLength, 0.45f, Ease::In}}},
                     {"Body", Channel::Rotation, {{0, 0}, {kLength, -9, Ease::In}}}},
          .events = {{0, clip_event::kDamage}, {0.08f, clip_event::kRestore}}};
}

Clip Settle() {
  return {.length = 0.3f,
          .tracks = {{"Body", Channel::Visible, {{0, 0}}},
                     {"Heap", Channel::ScaleY, {{0, 0.2f}, {0.3f, 1, Ease::Back}}}}};
}

Controller WreckController() {
  const Transition fall{.to = "Falling", .when = {{"Death"}}, .blend = 0};
  const Transition hit{.to = "Hit", .when = {{"Damaged"}}, .blend = 0};
  static const Controller controller = MakeController({{
      .name = "Base",
      .states = {{.name = "Standing", .transitions = {fall, hit}},
                 {.name = "Hit",
                  .clip = Shudder(),
                  .transitions = {fall, hit, {.to = "Standing", .atEnd = true}},
                  .onEnter = ShowDamageBelowHalf},
                 {.name = "Falling",
                  .clip = Collapse(),
                  .transitions = {{.to = "Fallen", .when = {{"DeathEnd"}}, .blend = 0}},
                  .onEnter = ShowDamageBelowHalf},
                 {.name = "Fallen", .clip = Settle()}},
  }});
  return controller;
}

// The game moves and switches the marked parts, so the clips get an object of their own inside each.
void SlipIn(Ref<Object> parent, std::string name) {
  const auto children = parent->Children();
  const auto inner = Object::Create(std::move(name), parent);
  for (const auto& child : children) child->SetParent(inner);
}

void SortInto(Ref<Object> part, int order) {
  for (const auto& sprite : part->GetAllInChildren<SpriteRenderer>(Search::All)) {
    sprite->Layer = SortingLayer::Ground;
    sprite->Order = order;
  }
}

// Only its sides matter. Its middle is what the gauge hangs from, so it reaches far below the ground.
void AddCollider(Ref<Object> root, const Box& ink) {
  constexpr float kGaugeAboveMiddle = 1.27f, kGaugeAboveRoof = 0.09f;
  // Just under the wallets.
  constexpr float kHighestGauge = 1.3f;
  // Blows sink in a little.
  constexpr float kWidthShare = 0.9f;

  const float roof = root->Find("Top")->LocalPosition().y;
  const float middle =
      std::min(std::max(roof, ink.max.y) + kGaugeAboveRoof, kHighestGauge) - kGaugeAboveMiddle;
  auto collider = root->Add<BoxCollider>();
  collider->Offset = {ink.Center().x, middle};
  collider->Size = {ink.Size().x * kWidthShare, 2 * (roof - middle)};
}

Ref<Object> MakeWreck(const std::string& name) {
  auto root = Object::CreateTemplate(name);
  Figure::Build(name, root);

  const auto pivot = root->Find("Pivot");
  pivot->Add<PivotMarker>();
  SlipIn(pivot, "Body");
  SortInto(pivot, field::kWreckOrder);

  const auto heap = root->Find("Debris");
  const auto debris = Object::Create("Debris", root);
  debris->Add<DebrisMarker>();
  heap->Name = "Heap";
  heap->SetParent(debris);
  heap->SetActive(true);
  SortInto(heap, field::kDebrisOrder);

  AddCollider(root, Figure::Bounds(name));
  root->Add<Animator>(WreckController());
  root->Add<PawnDamagedFX>();
  return root;
}

void Fill(ResourceLinker& catalogue, std::string_view kind, int baseID, std::span<const int> numbers) {
  for (const int theme : content_id::kThemes) {
    for (const int number : numbers) {
      catalogue.LinkList.push_back(MakeWreck(fmt::format("{}_{}", kind, baseID + theme + number)));
    }
  }
}

}  // namespace

void FillWrecks(ResourceLinker& catalogue) {
  Fill(catalogue, "Wreck", content_id::kWreck, content_id::kWreckNumbers);
}

void FillBollards(ResourceLinker& catalogue) {
  Fill(catalogue, "Bollard", content_id::kBollard, content_id::kBollardNumbers);
}

}  // namespace content
