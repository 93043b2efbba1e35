#include "content/beasts/BeastRig.h"

#include <array>
#include <string>

#include "battle/actors/AnimationExits.h"
#include "battle/actors/ClipEvents.h"
#include "content/beasts/BeastClips.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/Figure.h"
#include "engine/render/Renderer.h"

namespace content {
namespace {

using namespace engine;
using enum BodyPlan;
using enum Blow::Kind;

struct Species {
  BodyPlan plan;
  Blow first, second, skill;
};

// By grade.
constexpr auto kSpecies = std::to_array<Species>({
    {Blob, {Jab, "ArmA"}, {Jab, "ArmB"}, {Jab, "ArmB"}},             // Sproutle
    {Crawler, {Butt}, {Slam}, {Roar}},                               // Voltsnail
    {Flyer, {Spit}, {Gust}, {Roar}},                                 // Bumblip
    {Blob, {Spit}, {Fire, "Mouth"}, {Roar}},                         // Puffcap
    {Crawler, {Chop, "ArmA"}, {Jab, "ArmA"}, {Slam}},                // Clacker
    {Flyer, {Spit}, {Gust}, {Roar}},                                 // Zipwing
    {Blob, {Butt}, {Slam}, {Spit}},                                  // Boomtoad
    {Machine, {Chop, "ArmB"}, {Spit}, {Chop, "ArmB"}},               // Boltbot
    {Biped, {Jab, "ArmA"}, {Jab, "ArmB"}, {Roar}},                   // Jabbit
    {Quadruped, {Butt}, {Slam}, {Butt}},                             // Rockhorn
    {Biped, {Fire, "ArmB"}, {Fire, "ArmB"}, {Fire, "ArmB"}},         // Kaboomguin
    {Floater, {Spit}, {Jab, "ArmB"}, {Roar}},                        // Jellumen
    {Brute, {Swing, "ArmA"}, {Swing, "ArmB"}, {Slam}},               // Knucklebur
    {Blob, {Bite}, {Butt}, {Bite}},                                  // Chompot
    {Floater, {Spit}, {Jab, "ArmB"}, {Spit}},                        // Twistral
    {Crawler, {Fire, "Crest"}, {Fire, "Crest"}, {Roar}},             // Stingle
    {Quadruped, {Butt}, {Slam}, {Roar}},                             // Bloomstag
    {Quadruped, {Butt}, {Slam}, {Roar}},                             // Thunderam
    {Floater, {Spit}, {Bite}, {Roar}},                               // Rattlefin
    {Crawler, {Spit}, {Fire, "Eyes"}, {Spit}},                       // Gazerpod
    {Biped, {Bite}, {Butt}, {Slam}},                                 // Macejaw
    {Brute, {Swing, "ArmB"}, {Slam}, {Swing, "ArmB"}},               // Cragmaw
    {Biped, {Gust}, {Spit}, {Gust}},                                 // Flapula
    {Flyer, {Spit}, {Gust}, {Roar}},                                 // Skyshell
    {Quadruped, {Bite}, {Slam}, {Roar}},                             // Gildmane
    {Quadruped, {Fire, "Crest"}, {Fire, "Crest"}, {Fire, "Crest"}},  // Mammortar
    {Flyer, {Gust}, {Spit}, {Roar}},                                 // Prismoth
    {Serpent, {Jab, "ArmA"}, {Chop, "ArmB"}, {Roar}},                // Krakenna
    {Biped, {Fire, "ArmA"}, {Fire, "ArmA"}, {Fire, "ArmA"}},         // Gatlingator
    {Biped, {Chop, "ArmA"}, {Jab, "ArmA"}, {Chop, "ArmA"}},          // Gravehelm
    {Brute, {Jab, "ArmB"}, {Swing, "ArmA"}, {Roar}},                 // Drillgarde
    {Brute, {Chop, "ArmB"}, {Swing, "ArmA"}, {Roar}},                // Stormdrum
    {Flyer, {Gust}, {Spit}, {Gust}},                                 // Orrerion
    {Serpent, {Spit}, {Jab, "HeadC"}, {Roar}},                       // Chronohydra
    {Machine, {Jab, "ArmA"}, {Spit}, {Slam}},                        // Omegadon
});

constexpr int kBaseID = 1000000;
constexpr int kFirstTitan = 31, kLastTitan = 33;

// The same for every species, so that its looks never change how fast a beast fights.
constexpr BeastClips::Beats kAttackBeats{0.2f, 0.3f, 0.38f, 0.6f};
constexpr BeastClips::Beats kSkillBeats{0.4f, 0.52f, 0.78f, 1.0f};
constexpr float kSkillForce = 1.3f;

State Resting(std::string name, const BeastClips& clips) {
  return {.name = std::move(name),
          .clip = clips.Idle(),
          .transitions = {{.to = "Beast_Walk", .when = {{"IsMove"}}}}};
}

State Once(std::string name, Clip clip, State::Hook onExit) {
  return {.name = std::move(name),
          .clip = std::move(clip),
          .transitions = {{.to = "Beast_Idle", .atEnd = true}},
          .onExit = std::move(onExit)};
}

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

AnimatorLayer Looping(const std::string& name, Clip clip) {
  return {.name = name, .states = {{.name = name, .clip = std::move(clip)}}};
}

// A species and its mutant share one, made for whichever is built first.
Controller ControllerOf(size_t index, float height, bool spins) {
  static std::array<Controller, kSpecies.size()> made;
  Controller& controller = made.at(index);
  if (controller) return controller;

  const Species& species = kSpecies[index];
  const BeastClips clips(species.plan, height);
  std::vector layers{BodyLayer(species, clips), FacingLayer(), FaceLayer(),
                     Looping("Flutter", clips.Flutter())};
  if (spins) layers.push_back(Looping("Spin", BeastClips::Spin()));
  return controller = MakeController(std::move(layers));
}

// The sparks that rise round the three titans.
void AddAura(Ref<Object> root, const Box& figure) {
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
  collider->Radius = std::min(bounds.Extents().x, bounds.Extents().y);

  root->Add<SortingGroup>();
  const int grade = (id - kBaseID) / 10;
  if (grade >= kFirstTitan && grade <= kLastTitan) AddAura(root, bounds);
  root->Add<Animator>(ControllerOf(grade - 1, bounds.max.y, static_cast<bool>(pivot->FindDeep("Spin"))));
}

}  // namespace content
