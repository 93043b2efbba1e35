// The nineteen templates: a figure, a collider, the places that its kind reads, and an animator on "Pivot".

#include <fmt/format.h>

#include "battle/actors/AnimationExits.h"
#include "battle/actors/ClipEvents.h"
#include "battle/actors/Markers.h"
#include "battle/actors/PawnDamagedFX.h"
#include "battle/actors/boss/BossAnimationEvent.h"
#include "battle/actors/boss/BossFireSpawn.h"
#include "battle/actors/boss/BossGeneral.h"
#include "content/battle/Field.h"
#include "content/bosses/BossClips.h"
#include "content/bosses/Bosses.h"
#include "content/effects/Presets.h"
#include "core/assets/BossElements.h"
#include "data/ContentIDs.h"
#include "engine/physics/Collider.h"
#include "engine/render/Figure.h"
#include "engine/render/Renderer.h"

namespace content {
namespace {

using namespace engine;
using namespace boss_clips;

constexpr float kScale = 10;
constexpr int kLastBossID = 4100301;

// What a kind can do, as states of the base layer and as the show it puts on in the library.
struct Moves {
  // From "Idle".
  std::vector<Transition> openings;
  std::vector<State> states;
  std::vector<Clip> show;

  // One clip on one trigger.
  Moves& Add(const std::string& trigger, Clip clip, std::vector<ClipEvent> events = {},
             State::Hook onExit = {}) {
    show.push_back(clip);
    clip.events = std::move(events);
    openings.push_back({.to = trigger, .when = {{trigger}}, .blend = 0});
    states.push_back({.name = trigger,
                      .clip = std::move(clip),
                      .transitions = {{.to = "Idle", .atEnd = true}},
                      .onExit = std::move(onExit)});
    return *this;
  }

  // Begins on `name`_Start and ends on `name`_LoopEnd. The event marks the end of the wind-up.
  Moves& Add(const std::string& name, Held held, const char* event = nullptr) {
    show.insert(show.end(), {held.start, held.loop, held.loop, held.end});
    if (event) held.start.events = {{held.start.length, event}};

    const std::string start = name + "_Start", loop = name + "_Loop", end = name + "_LoopEnd";
    openings.push_back({.to = start, .when = {{start}}});
    states.push_back({start, held.start, {{.to = loop, .atEnd = true, .blend = 0}}});
    states.push_back({loop, held.loop, {{.to = end, .when = {{end}}}}});
    states.push_back({end, held.end, {{.to = "Idle", .atEnd = true}}});
    return *this;
  }
};

Moves Swings(const Clip& swing) {
  return Moves().Add("Attack", swing,
                     {{kFirstBlow * swing.length, clip_event::kAttack1HitEvent},
                      {kSecondBlow * swing.length, clip_event::kAttack2HitEvent}},
                     AttackFinishAniStateBehaviour);
}

Moves Saws() {
  return Moves()
      .Add("Attack_B", Sawing('B'), clip_event::kAttack2HitEvent)
      .Add("Attack_A", Sawing('A'), clip_event::kAttack1HitEvent);
}

Moves Guns() {
  constexpr auto& kVolleys = BossGeneral::kVolleys;
  return Moves().Add("Attack", Broadside(),
                     {{kVolleys[0], clip_event::kFireMainArmament1},
                      {kVolleys[1], clip_event::kFireMainArmament2},
                      {kVolleys[2], clip_event::kFireMainArmament3},
                      {BossGeneral::kSalvo, clip_event::kFireMissile}});
}

Moves Skills(Clip first, Clip second) { return Moves().Add("Attack_A", first).Add("Attack_B", second); }

AnimatorLayer BaseLayer(const Moves& moves, Clip death) {
  death.events = {{0, clip_event::kDamage}, {0.1f, clip_event::kRestore}};
  AnimatorLayer layer{.name = "Base",
                      .states = {{.name = "Idle", .transitions = moves.openings},
                                 {.name = "Death", .clip = std::move(death)},
                                 {.name = "DeathEnd", .clip = Sunk()}},
                      .fromAny = {{.to = "DeathEnd", .when = {{"DeathEnd"}}, .blend = 0},
                                  {.to = "Death", .when = {{"Death"}, {"DeathEnd", Condition::Off}}}}};
  layer.states.insert(layer.states.end(), moves.states.begin(), moves.states.end());
  return layer;
}

AnimatorLayer WhileAlive(const std::string& name, Clip clip) {
  return {
      .name = name,
      .states = {{name, std::move(clip), {{.to = "Still", .when = {{"Death"}}, .blend = 0.3f}}}, {"Still"}}};
}

// A layer of its own, so that no hit ever interrupts an attack.
AnimatorLayer HurtLayer() {
  return {.name = "Hurt",
          .states = {{.name = "Unhurt", .transitions = {{.to = "Hurt", .when = {{"Damaged"}}, .blend = 0}}},
                     {.name = "Hurt", .clip = Flinch(), .transitions = {{.to = "Unhurt", .atEnd = true}}}}};
}

// "Lib_Attack" plays all the boss's moves in turn, without their events.
AnimatorLayer LibraryLayer(const std::vector<Clip>& show) {
  const auto nameOf = [&](size_t step) -> std::string {
    if (step == show.size()) return "Lib_Idle";
    return step == 0 ? "Lib_Attack" : fmt::format("Lib_Attack_{}", step);
  };
  AnimatorLayer layer{.name = "Library", .weight = 0, .states = {{"Lib_Idle"}}};
  for (size_t step = 0; step < show.size(); ++step) {
    layer.states.push_back({nameOf(step), show[step], {{.to = nameOf(step + 1), .atEnd = true, .blend = 0}}});
  }
  return layer;
}

Controller Rig(Clip life, const Moves& moves, Clip death = Sinking()) {
  return MakeController({BaseLayer(moves, std::move(death)), WhileAlive("Life", std::move(life)),
                         WhileAlive("Fidgets", Fidgets()), HurtLayer(), LibraryLayer(moves.show)});
}

// The parts `stem`0, `stem`1... They leave the moving body, so that no pose changes what a boss can reach.
std::vector<Ref<Object>> TakePlaces(Ref<Object> pivot, std::string_view stem) {
  std::vector<Ref<Object>> places;
  while (const auto place = pivot->FindDeep(fmt::format("{}{}", stem, places.size()))) {
    place->SetParent(pivot);
    places.push_back(place);
  }
  return places;
}

void BindWeapons(Ref<Object> root, Ref<Object> pivot) {
  const auto muzzles = TakePlaces(pivot, "Muzzle");
  if (!muzzles.empty()) muzzles.front()->Add<FireSpawnMarker>();

  if (const auto silos = TakePlaces(pivot, "Silo"); !silos.empty()) {
    auto spawns = root->Add<BossGeneralFireSpawn>();
    spawns->BindMainArmamentsFireSpawns = muzzles;
    spawns->BindLauncherFireSpawns = silos;
    pivot->Add<BossGeneralAnimationEvent>();
  } else if (!muzzles.empty()) {
    root->Add<BossFireSpawn>()->BindFireSpawns = muzzles;
  }

  if (const auto contactor = pivot->Find("ContactorA")) {
    auto events = pivot->Add<BossAnimationEvent>();
    events->ContactorA = contactor;
    events->ContactorB = pivot->Find("ContactorB");
  }
}

// The explosions that run over the last boss while he dies.
void AddBlasts(Ref<Object> pivot) {
  auto blasts = Object::Create("Blasts", pivot);
  blasts->SetLocalScale(1 / kScale);
  blasts->SetActive(false);
  fx::Look look;
  const Vec2 spots[] = {{-4, 5}, {4, 10}, {-2, 11}, {6, 4}, {0, 7}};
  for (int i = 0; const Vec2 spot : spots)
    look = look + fx::Explosion(7).At(spot).After(0.22f * i++).Times(4, 1.1f);
  fx::Attach(blasts, look, {.order = 100});
}

// On the road at its feet, broader than any other.
void AddGaugePlace(Ref<Object> root) {
  constexpr Vec3 kStretch{0.66f, 0.36f, 1};

  auto place = Object::Create("Gauge", root, {0.05f, 0.24f, 0});
  place->SetLocalScale(kStretch);
  auto frame = Object::Create("Frame", place);
  frame->SetLocalScale(1.0f / kStretch);
  auto picture = frame->Add<SpriteRenderer>();
  picture->Sprite = Sprite::Get("BossGaugeFrame");
  picture->Layer = SortingLayer::Effect;
  picture->Order = field::kGaugeOrder;
  // It is for the battle alone, which shows it.
  place->SetActive(false);
}

Ref<Object> MakeBoss(int id, Controller controller, float width) {
  // A boss's origin is at the bottom of the battle band. Its feet are on the far side of the road.
  constexpr Vec3 kFeet{0, field::kWreckY / kScale, 0};
  constexpr float kHeight = 1.2f;

  const std::string name = fmt::format("Boss_{}", id);
  auto root = Object::CreateTemplate(name);
  auto pivot = Object::Create("Pivot", root, kFeet);
  pivot->Add<PivotMarker>();
  Figure::Build(name, pivot);

  auto group = pivot->Add<SortingGroup>();
  group->Layer = SortingLayer::Ground;
  group->Order = field::kWreckOrder;

  const auto debris = pivot->Find("Debris");
  debris->SetParent(root);
  debris->Add<DebrisMarker>();
  debris->Get<SpriteRenderer>()->Layer = SortingLayer::Ground;
  debris->Get<SpriteRenderer>()->Order = field::kDebrisOrder;

  auto collider = root->Add<BoxCollider>();
  collider->Offset = {0, kFeet.y + kHeight / 2};
  collider->Size = {width, kHeight};

  AddGaugePlace(root);
  BindWeapons(root, pivot);
  const auto animator = pivot->Add<Animator>(std::move(controller));
  if (id == kLastBossID) {
    AddBlasts(pivot);
    animator->AlwaysPoses = true;
  }
  pivot->Add<PawnDamagedFX>();
  root->SetLocalScale(kScale);
  return root;
}

}  // namespace

void FillBosses(BossElements& catalogue) {
  const auto add = [&](int id, Controller controller, float width) {
    catalogue.bossSets.push_back({id, MakeBoss(id, std::move(controller), width)});
  };

  // The lengths of the swings give their attacks the durations on which their power is based, and the
  // skills' timings are those of BossSkillDataManager.
  add(4101301, Rig(Rumbling(), {}), 0.9f);
  add(4102301, Rig(Breathing(), Swings(MaceSwing(1.86f))), 0.9f);
  add(4103301, Rig(Breathing(), Swings(LeapingSwing(2.1f))), 0.9f);
  add(4104301, Rig(Breathing(), Saws()), 0.9f);
  add(4105301, Rig(Rumbling(), Guns()), 1.3f);
  add(4106301, Rig(Breathing(), Moves().Add("Attack_A", RocketRain())), 0.9f);
  add(4107301, Rig(Dancing(), Moves().Add("Attack_A", BassDrop())), 0.9f);
  add(4108301, Rig(Hovering(), Skills(EyeBeam({1, 3, 4}), Conjuring({1.5f, 4, 6}))), 1.1f);
  add(4109301, Rig(Hovering(), Skills(Reaping({1, 3.4f, 4}), Conjuring({1, 3.1f, 4}))), 1);
  add(kLastBossID,
      Rig(Breathing(), Skills(FireBreath({1.2f, 3.8f, 4.5f}), Rampage({1.5f, 6, 8})), LastGasp()), 1.1f);

  const Controller tower = Rig(Rumbling(), Moves().Add("Attack", TowerVolley()));
  for (const int theme : content_id::kThemes) {
    // The last land borrows the ninth's.
    if (theme != 0) add(4100302 + theme, tower, 0.9f);
  }
}

}  // namespace content
