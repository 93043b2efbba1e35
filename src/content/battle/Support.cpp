// What flies in to help: the healer, the attacker and the supply box.
#include "battle/stage/loot/BattleSupplyBox.h"
#include "battle/stage/support/SupportFireBattler.h"
#include "content/battle/Field.h"
#include "content/battle/FieldCatalogues.h"
#include "content/effects/Presets.h"
#include "core/assets/FXElements.h"
#include "engine/animation/Animator.h"
#include "engine/render/Figure.h"
#include "engine/render/Renderer.h"

namespace content {
namespace {

using namespace engine;

// In front of the nearest lane.
constexpr int kUnitOrder = 10;

// Two layers play at once. Hover runs without conditions, while Action idles, moves and attacks.
// Both drive Body, but Hover takes only its Y and Action its X and Rotation, so neither overwrites
// the other; a new track should keep to that split.
Controller UnitController() {
  constexpr float kHover = 1.6f;
  // Running a flat part's scale from 1 to -1 mirrors it, which reads as a rotor or propeller
  // turning.
  const Clip hover{kHover,
                   true,
                   {{"Body", Channel::Y, Swing(-0.03f, 0.03f, kHover, 1)},
                    {"Rotor", Channel::ScaleX, Swing(1, -1, kHover, 8)},
                    {"Propeller", Channel::ScaleY, Swing(1, -1, kHover, 10)},
                    {"Scarf", Channel::Rotation, Swing(-9, 9, kHover, 5)}}};
  // A single key holds the tilt for as long as Move lasts.
  const Clip lean{.tracks = {{"Body", Channel::Rotation, {{0, -9}}}}};
  // The body winds up to -16 degrees at 0.25 s and snaps to 7 at 0.33 s. The shot's event at 0.27
  // s falls inside that snap, while the gun is still recoiling.
  const Clip attack{
      .length = 0.7f,
      .tracks = {{"Body", Channel::Rotation, {{0, 0}, {0.25f, -16}, {0.33f, 7}, {0.7f, 0}}},
                 {"Body", Channel::X, {{0.25f, 0}, {0.33f, -0.08f}, {0.7f, 0}}},
                 {"Gun", Channel::X, {{0.25f, 0}, {0.3f, -0.05f}, {0.6f, 0}}},
                 {"Nozzle", Channel::Scale, {{0, 1}, {0.25f, 1.4f}, {0.33f, 0.85f}, {0.6f, 1}}}},
      .events = {{0.27f, "OnShootProjectile"}}};
  // An attack may interrupt Idle or Move and ends in Idle. If IsMove is still on, Idle then blends
  // back to Move over 0.25 s.
  return MakeController(
      {{.name = "Hover", .states = {{.name = "Hover", .clip = hover}}},
       {.name = "Action",
        .states = {{.name = "Idle", .transitions = {{.to = "Move", .when = {{"IsMove"}}, .blend = 0.25f}}},
                   {.name = "Move",
                    .clip = lean,
                    .transitions = {{.to = "Idle", .when = {{"IsMove", Condition::Off}}, .blend = 0.25f}}},
                   {.name = "Attack", .clip = attack, .transitions = {{.to = "Idle", .atEnd = true}}}},
        .fromAny = {{.to = "Attack", .when = {{"Attack_1"}}}}}});
}

template <class Unit>
Ref<Unit> MakeUnit(const std::string& figure) {
  const auto root = Object::CreateTemplate(figure);
  Figure::Build(figure, root);
  root->Add<SortingGroup>()->Order = kUnitOrder;
  root->Add<Animator>(UnitController());
  const Ref<Unit> unit = root->Add<Unit>();
  // Muzzle is a part of the figure, so the lookup has to follow Figure::Build.
  unit->AttackContactor = root->FindDeep("Muzzle");
  return unit;
}

Ref<BattleSupplyBox> MakeSupplyBox() {
  constexpr float kDrift = 2;

  const auto root = Object::CreateTemplate("SupplyBox");
  const auto box = root->Add<BattleSupplyBox>();
  // Animator, sorting group and glitter all go on this child, so the clip leaves the root alone,
  // free for whatever places the box.
  const auto look = box->supplyBoxObj = Object::Create("Look", root);
  Figure::Build("SupplyBox", look);
  const auto group = look->Add<SortingGroup>();
  group->Layer = SortingLayer::Effect;
  group->Order = field::kSupplyBoxOrder;
  look->Add<Animator>(MakeController(Clip{kDrift,
                                          true,
                                          {{"Balloon", Channel::Y, Swing(-0.1f, 0.1f, kDrift, 1)},
                                           {"Balloon", Channel::Rotation, Swing(3, -3, kDrift, 1)},
                                           {"Crate", Channel::Rotation, Swing(-9, 9, kDrift, 2)},
                                           {"Propeller", Channel::ScaleY, Swing(1, -1, kDrift, 10)}}}));
  // No track names Look itself, so the glitter doesn't swing with the crate or balloon.
  fx::Attach(Object::Create("Glitter", look, {0, -0.5f, 0}), fx::Sparkles(fx::kYellow, 1, 2).Looped(0.35f),
             {.order = 10});
  return box;
}

}  // namespace

void FillSupport(FXElements& catalogue) {
  catalogue.supportFireFlyHealer = MakeUnit<SupportFireFlyHealer>("SupportHealer");
  catalogue.supportFireFlyAttacker = MakeUnit<SupportFireFlyAttacker>("SupportAttacker");
  catalogue.battleSupplyBox = MakeSupplyBox();
}

}  // namespace content
