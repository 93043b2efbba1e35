#include "content/beasts/BeastRig.h"

#include <algorithm>
#include <array>
#include <stdexcept>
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

// A species and its mutant share their row. `aura` gives the sparks that rise round the three titans.
struct Species {
  int id;
  const char* name;
  BodyPlan plan;
  Blow first, second, skill;
  bool aura = false;
};

constexpr auto kSpecies = std::to_array<Species>({
    {1000010, "Sproutle", Blob, {Jab, "ArmA"}, {Jab, "ArmB"}, {Jab, "ArmB"}},
    {1000020, "Voltsnail", Crawler, {Butt}, {Slam}, {Roar}},
    {1000030, "Bumblip", Flyer, {Spit}, {Gust}, {Roar}},
    {1000040, "Puffcap", Blob, {Spit}, {Fire, "Mouth"}, {Roar}},
    {1000050, "Clacker", Crawler, {Chop, "ArmA"}, {Jab, "ArmA"}, {Slam}},
    {1000060, "Zipwing", Flyer, {Spit}, {Gust}, {Roar}},
    {1000070, "Boomtoad", Blob, {Butt}, {Slam}, {Spit}},
    {1000080, "Boltbot", Machine, {Chop, "ArmB"}, {Spit}, {Chop, "ArmB"}},
    {1000090, "Jabbit", Biped, {Jab, "ArmA"}, {Jab, "ArmB"}, {Roar}},
    {1000100, "Rockhorn", Quadruped, {Butt}, {Slam}, {Butt}},
    {1000110, "Kaboomguin", Biped, {Fire, "ArmB"}, {Fire, "ArmB"}, {Fire, "ArmB"}},
    {1000120, "Jellumen", Floater, {Spit}, {Jab, "ArmB"}, {Roar}},
    {1000130, "Knucklebur", Brute, {Swing, "ArmA"}, {Swing, "ArmB"}, {Slam}},
    {1000140, "Chompot", Blob, {Bite}, {Butt}, {Bite}},
    {1000150, "Twistral", Floater, {Spit}, {Jab, "ArmB"}, {Spit}},
    {1000160, "Stingle", Crawler, {Fire, "Crest"}, {Fire, "Crest"}, {Roar}},
    {1000170, "Bloomstag", Quadruped, {Butt}, {Slam}, {Roar}},
    {1000180, "Thunderam", Quadruped, {Butt}, {Slam}, {Roar}},
    {1000190, "Rattlefin", Floater, {Spit}, {Bite}, {Roar}},
    {1000200, "Gazerpod", Crawler, {Spit}, {Fire, "Eyes"}, {Spit}},
    {1000210, "Macejaw", Biped, {Bite}, {Butt}, {Slam}},
    {1000220, "Cragmaw", Brute, {Swing, "ArmB"}, {Slam}, {Swing, "ArmB"}},
    {1000230, "Flapula", Biped, {Gust}, {Spit}, {Gust}},
    {1000240, "Skyshell", Flyer, {Spit}, {Gust}, {Roar}},
    {1000250, "Gildmane", Quadruped, {Bite}, {Slam}, {Roar}},
    {1000260, "Mammortar", Quadruped, {Fire, "Crest"}, {Fire, "Crest"}, {Fire, "Crest"}},
    {1000270, "Prismoth", Flyer, {Gust}, {Spit}, {Roar}},
    {1000280, "Krakenna", Serpent, {Jab, "ArmA"}, {Chop, "ArmB"}, {Roar}},
    {1000290, "Gatlingator", Biped, {Fire, "ArmA"}, {Fire, "ArmA"}, {Fire, "ArmA"}},
    {1000300, "Gravehelm", Biped, {Chop, "ArmA"}, {Jab, "ArmA"}, {Chop, "ArmA"}},
    {1000310, "Drillgarde", Brute, {Jab, "ArmB"}, {Swing, "ArmA"}, {Roar}, true},
    {1000320, "Stormdrum", Brute, {Chop, "ArmB"}, {Swing, "ArmA"}, {Roar}, true},
    {1000330, "Orrerion", Flyer, {Gust}, {Spit}, {Gust}, true},
    {1000340, "Chronohydra", Serpent, {Spit}, {Jab, "HeadC"}, {Roar}},
    {1000350, "Omegadon", Machine, {Jab, "ArmA"}, {Spit}, {Slam}},
});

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

// A beast's row is its species'.
const Species& SpeciesOf(int id) {
  const int species = id / 10 * 10;
  const auto row = std::ranges::find(kSpecies, species, &Species::id);
  if (row == kSpecies.end()) throw std::out_of_range("no beast has the id " + std::to_string(id));
  return *row;
}

// A species and its mutant share one, made for whichever is built first.
Controller ControllerOf(const Species& species, float height, bool spins) {
  static std::array<Controller, kSpecies.size()> made;
  Controller& controller = made.at(&species - kSpecies.data());
  if (controller) return controller;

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
  const Species& species = SpeciesOf(id);
  if (species.aura) AddAura(root, bounds);
  root->Add<Animator>(ControllerOf(species, bounds.max.y, static_cast<bool>(pivot->FindDeep("Spin"))));
}

}  // namespace content
