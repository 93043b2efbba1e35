/*
 * Turns a species' row and its figure into a playable rig. BuildBeastRig hangs the shadow, the
 * drawn parts, the collider and, for some species, the sparks under the root, then gives the root
 * an animator whose controller comes from ControllerOf. That controller stacks independent layers
 * for the body, the facing, the face and the endless motions, so a beast can blink or turn round
 * in the middle of a blow. Controllers are cached by species, while the objects are built anew on
 * each call.
 */
#include "content/beasts/BeastRig.h"

#include <algorithm>
#include <map>
#include <string>

#include "battle/actors/AnimationExits.h"
#include "battle/actors/ClipEvents.h"
#include "content/beasts/BeastClips.h"
#include "content/beasts/Species.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/Figure.h"
#include "engine/render/Renderer.h"

namespace content {
namespace {

using namespace engine;

// The same for every species, so that its looks never change how fast a beast fights.
constexpr BeastClips::Beats kAttackBeats{0.2f, 0.3f, 0.38f, 0.6f};
// Slower than a normal attack at every beat: the blow lands at 0.52 s instead of 0.3 and is held
// for 0.26 s instead of 0.08.
constexpr BeastClips::Beats kSkillBeats{0.4f, 0.52f, 0.78f, 1.0f};
constexpr float kSkillForce = 1.3f;

// Serves both resting states. Walking always stops into "Beast_Idle", so a figure that began in
// "Idle" does not come back to it by itself.
State Resting(std::string name, const BeastClips& clips) {
  return {.name = std::move(name),
          .clip = clips.Idle(),
          .transitions = {{.to = "Beast_Walk", .when = {{"IsMove"}}}}};
}

// The hook hangs on leaving the state and not on an event at the clip's end, so what it reports
// does not depend on the last frame being reached.
State Once(std::string name, Clip clip, State::Hook onExit) {
  return {.name = std::move(name),
          .clip = std::move(clip),
          .transitions = {{.to = "Beast_Idle", .atEnd = true}},
          .onExit = std::move(onExit)};
}

// The hit event takes its time from the same beats that shape the clip, so the message and the
// visible contact at 0.3 s cannot drift apart. Assigning the list replaces whatever events the
// clip had.
State Attack(std::string name, const BeastClips& clips, Blow blow, std::string hitEvent) {
  Clip clip = clips.Strike(blow, kAttackBeats, 1);
  clip.events = {{kAttackBeats.contact, std::move(hitEvent)}};
  return Once(std::move(name), std::move(clip), AttackFinishAniStateBehaviour);
}

State Skill(const BeastClips& clips, Blow blow) {
  State state =
      Once("Beast_Skill", clips.Strike(blow, kSkillBeats, kSkillForce), SkillFinishAniStateBehaviour);
  state.clip.events = {{kSkillBeats.contact, clip_event::kSkillStartEvent1}};
  // A skill that was cut short would stay switched on without ever going off.
  state.uninterruptible = true;
  return state;
}

AnimatorLayer BodyLayer(const Species& species, const BeastClips& clips) {
  // A charge ends as a walk does, when "IsMove" goes off, so whoever fires "Skill_After" has to
  // keep "IsMove" on for as long as the beast should run.
  const Transition stop{.to = "Beast_Idle", .when = {{"IsMove", Condition::Off}}, .blend = 0.12f};
  return {.name = "Body",
          .states = {Resting("Beast_Idle", clips),
                     Resting("Idle", clips),
                     {.name = "Beast_Walk", .clip = clips.Walk(), .transitions = {stop}},
                     {.name = "Beast_Charge", .clip = clips.Charge(), .transitions = {stop}},
                     Attack("Beast_Attack_1", clips, species.first, clip_event::kAttack1HitEvent),
                     Attack("Beast_Attack_2", clips, species.second, clip_event::kAttack2HitEvent),
                     Skill(clips, species.skill),
                     Once("Beast_Wakeup", clips.WakeUp(), BeastAniStateBehaviourWakeUp)},
          .fromAny = {{.to = "Beast_Wakeup", .when = {{"Wakeup"}}, .blend = 0},
                      {.to = "Beast_Skill", .when = {{"Skill_A"}}},
                      {.to = "Beast_Charge", .when = {{"Skill_After"}}},
                      {.to = "Beast_Attack_1", .when = {{"Attack_1"}}},
                      {.to = "Beast_Attack_2", .when = {{"Attack_2"}}}}};
}

// Both turns have a blend of 0, because blending ScaleX from 1 to -1 would squeeze the figure
// through zero width. The mirror sits on Pivot, which leaves the shadow and the aura unflipped.
AnimatorLayer FacingLayer() {
  return {.name = "Facing",
          .states = {
              {.name = "Right",
               .transitions = {{.to = "Left", .when = {{"HorizonVector", Condition::Below}}, .blend = 0}}},
              {.name = "Left",
               .clip = {.tracks = {{"Pivot", Channel::ScaleX, {{0, -1}}}}},
               .transitions = {{.to = "Right", .when = {{"HorizonVector", Condition::Above}}, .blend = 0}}}}};
}

AnimatorLayer FaceLayer() {
  const Transition back{.to = "Face_Calm", .atEnd = true, .blend = 0};
  return {.name = "Face",
          .states = {{.name = "Face_Calm",
                      .transitions = {{.to = "Face_Blink", .when = {{"Blink"}}, .blend = 0},
                                      {.to = "Face_OpenMouth", .when = {{"OpenMouth"}}, .blend = 0}}},
                     {.name = "Face_Blink", .clip = BeastClips::Blink(), .transitions = {back}},
                     {.name = "Face_OpenMouth", .clip = BeastClips::OpenMouth(), .transitions = {back}}}};
}

// One state without transitions, named like its layer: once entered it is never left.
AnimatorLayer Looping(const std::string& name, Clip clip) {
  return {.name = name, .states = {{.name = name, .clip = std::move(clip)}}};
}

// A species and its mutant share one, made for whichever is built first.
Controller ControllerOf(const Species& species, float height, bool spins) {
  // The key is the species alone, so the height and the spin of the first figure built also serve
  // its twin. If 1000011 comes first, 1000010 leaps by the height of 1000011.
  static std::map<int, Controller> made;
  Controller& controller = made[species.id];
  if (controller) return controller;

  const BeastClips clips(species.plan, height);
  // The order is part of the contract: the face has to stay at index 2, so new layers go at the
  // end.
  std::vector layers{BodyLayer(species, clips), FacingLayer(), FaceLayer(),
                     Looping("Flutter", clips.Flutter())};
  if (spins) layers.push_back(Looping("Spin", BeastClips::Spin()));
  return controller = MakeController(std::move(layers));
}

// The sparks that rise round the three titans.
void AddAura(Ref<Object> root, const Box& figure) {
  // Speeds and sizes are shares of the height, so the sparks suit any figure: one 2 units high
  // gets speeds from 0.2 to 0.5 and sizes from 0.16 to 0.28.
  const float height = figure.Size().y;
  const Emitter sparks{.sprite = "BeastSpark",
                       .loops = true,
                       .rate = 7,
                       .offset = figure.Center(),
                       .area = figure.Size() * 0.8f,
                       .lifetime = {0.7f, 1.2f},
                       .direction = 90,
                       .speed = {0.1f * height, 0.25f * height},
                       .size = {0.08f * height, 0.14f * height},
                       .sizeOverLife = {0, 1, 0},
                       .color = {Color::Hex(0xffe14d), kWhite}};
  Object::Create("Aura", root)->Add<ParticleSystem>(sparks)->Order = kBeastTopOrder;
}

}  // namespace

// Expects a root without these children and components, since each call adds a full set. The pivot
// must be filled before the animator is made, because the search for "Spin" decides whether there
// is a spinning layer.
void BuildBeastRig(Ref<Object> root, int id) {
  constexpr float kShadowShare = 0.75f;
  // The lobby raises the collider by this much, which brings it to the middle of the figure.
  constexpr float kLobbyColliderLift = 0.1f;

  const std::string figure = "Beast_" + std::to_string(id);
  const Box bounds = Figure::Bounds(figure);

  auto shadow = Object::Create("BottomShadow", root);
  shadow->SetLocalScale(bounds.Size().x * kShadowShare);
  shadow->Add<SpriteRenderer>()->Sprite = Sprite::Get("BeastShadow");

  auto pivot = Object::Create("Pivot", root);
  Figure::Build(figure, pivot, 1);

  auto collider = root->Add<CircleCollider>();
  collider->Offset = {0, bounds.Center().y - kLobbyColliderLift};
  // The smaller half extent keeps the circle within the figure's box: 1.2 wide and 2 high gives a
  // radius of 0.6.
  collider->Radius = std::min(bounds.Extents().x, bounds.Extents().y);

  root->Add<SortingGroup>();
  const Species& species = SpeciesOf(id);
  if (species.aura) AddAura(root, bounds);
  // The top edge is passed and not Size().y, so whatever the figure draws below its origin does
  // not lengthen its leaps.
  root->Add<Animator>(ControllerOf(species, bounds.max.y, static_cast<bool>(pivot->FindDeep("Spin"))));
}

}  // namespace content
