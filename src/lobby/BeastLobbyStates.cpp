#include "lobby/BeastLobbyStates.h"

#include <limits>

#include "battle/actors/GaugeBar.h"
#include "core/App.h"
#include "core/GameHost.h"
#include "engine/animation/Animator.h"
#include "lobby/BeastSpirit.h"
#include "lobby/LobbyRuler.h"
#include "lobby/SubScene_Lobby.h"

using engine::Clock;
using engine::Random;
using enum ePawnState;

float RandomIdleSpeed() { return 1 + (Random::Value() - 0.5f) * 0.1f; }

BeastStateLobby::BeastStateLobby(Ref<BeastSpirit> beast) : FSMState(beast), beast(beast) {}

void BeastStateLobby::startWalking(Vec2 target, float animationSpeed) {
  beast->SetFaceDir(Vec3(engine::Normalized(target - Vec2(beast->Position())), 0));
  beast->Animator->SetEnabled(true);
  beast->Animator->Speed = animationSpeed;
  beast->SetMoveState(true);
}

float BeastStateLobby::stepTowards(Vec2 target, float speed) {
  const Vec2 from = beast->Position();
  const Vec2 step = engine::MoveTowards(from, target, Clock::RealDelta() * speed) - from;
  beast->Host()->Translate(Vec3(step, 0));
  return glm::length(step);
}

// Idle

namespace {

// Nearer than this, two beasts stand on each other's bodies: the player sees one, and can hardly pick up
// the other.
constexpr float kTooClose = 1.6f;

// To the nearest other beast of the pen.
float Room(const BeastSpirit& beast, Vec2 at) {
  float nearest = std::numeric_limits<float>::max();
  for (const auto& other : GameHost::LobbyRuler->Babies) {
    if (other && &*other != &beast && other->Host()->ActiveInHierarchy())
      nearest = std::min(nearest, glm::distance(Vec2(other->Position()), at));
  }
  return nearest;
}

// A spot of the pen where it would stand on nobody, or else the roomiest of a few tried.
Vec2 SpotFor(const BeastSpirit& beast) {
  constexpr int kTries = 24;
  Vec2 best = LobbyRuler::LobbyBind()->GetRandomPosInsideFence(0);
  for (int tries = 1; tries < kTries && Room(beast, best) < kTooClose; ++tries) {
    const Vec2 other = LobbyRuler::LobbyBind()->GetRandomPosInsideFence(0);
    if (Room(beast, other) > Room(beast, best)) best = other;
  }
  return best;
}

// It walks off only where there is somewhere better to go: in a packed pen it stays.
bool StandsOnAnother(const BeastSpirit& beast) {
  return Room(beast, beast.Position()) < kTooClose && Room(beast, SpotFor(beast)) >= kTooClose;
}

}  // namespace

void BeastStateLobby_Idle::Enter() {
  beast->SetLobbyGrid();
  beast->SetEnableAutoFaceMotion(true);
  beast->Animator->Speed = 1;
  beast->SetMoveState(false);

  const auto lobby = LobbyRuler::LobbyBind();
  if (!lobby->IsOutsideCreator(beast->Position()) || !lobby->IsInLobbyFence(beast->Position()) ||
      StandsOnAnother(*beast)) {
    return beast->SetCurrentState(Lobby_OutFence);
  }
  elapedTime = 0;
  idleTime = Random::Range(0.5f, 2.5f);
}

void BeastStateLobby_Idle::Doing() {
  constexpr float kStoppedTimeScale = 0.01f, kStrollChance = 0.1f;

  if (Clock::TimeScale < kStoppedTimeScale) return;
  elapedTime += Clock::RealDelta();
  if (elapedTime <= idleTime) return;
  if (Random::Value() < kStrollChance) return beast->SetCurrentState(Lobby_Stroll);

  elapedTime = 0;
  idleTime = Random::Range(4.f, 7.f);
  beast->Animator->Speed = RandomIdleSpeed();
  beast->FaceEitherWay();
}

// Spawn

void BeastStateLobby_Spawn::Enter() {
  constexpr Color kGlare{3, 3, 3, 1};

  beast->SetLobbyGrid();
  fadeSpeed = 0.5f;
  spawnColor = kGlare;
  beast->SetSpriteColor(spawnColor);
  beast->Animator->Speed = 1;
}

void BeastStateLobby_Spawn::Doing() {
  constexpr float kFadeAcceleration = 5;

  if (spawnColor.r <= BeastSpirit::kPlainColor.r) return;
  fadeSpeed += Clock::RealDelta() * kFadeAcceleration;
  spawnColor = engine::Lerp(spawnColor, BeastSpirit::kPlainColor, Clock::RealDelta() * fadeSpeed);
  beast->SetSpriteColor(spawnColor);
}

void BeastStateLobby_Spawn::Exit() { beast->SetSpriteColor(BeastSpirit::kPlainColor); }

// Stroll

void BeastStateLobby_Stroll::Enter() {
  constexpr float kAim = 2;
  // Something may have put an idle beast outside the fence, where no direction would ever do.
  constexpr int kMostTries = 100;

  const Vec2 from = beast->Position();
  Vec2 offset{0};
  for (int tries = 0; tries < kMostTries; ++tries) {
    offset = Vec2{Random::Value(), Random::Value()} - 0.5f;
    if (LobbyRuler::LobbyBind()->IsInLobbyFence(from + offset)) break;
  }
  targetPos = from + kAim * engine::Normalized(offset);
  movedDist = 0;
  startWalking(targetPos, 0.5f);
}

void BeastStateLobby_Stroll::Doing() {
  constexpr float kLength = 0.25f;

  movedDist += stepTowards(targetPos, moveSpeed);
  if (movedDist > kLength) beast->SetCurrentState(Lobby_Idle);
}

// Out of the fence

void BeastStateLobby_OutFence::Enter() {
  // One that comes back from a lane steps through the back fence at once: walking down from the terrace it
  // would cross the tips.
  const engine::Box& fence = LobbyRuler::LobbyBind()->LobbyFence;
  if (const Vec3 at = beast->Position(); at.y > fence.max.y)
    beast->Host()->SetPosition({glm::clamp(at.x, fence.min.x, fence.max.x), fence.max.y, at.z});
  targetPos = SpotFor(*beast);
  startWalking(targetPos, 1);
}

void BeastStateLobby_OutFence::Doing() {
  const bool arrives = glm::distance(Vec2(beast->Position()), targetPos) <= Clock::RealDelta() * moveSpeed;
  stepTowards(targetPos, moveSpeed);
  if (arrives) beast->SetCurrentState(Lobby_Idle);
}

// Picked

void BeastStateLobby_Picked::Enter() {
  beast->SetDisableAutoFaceMotion();
  App::PlayUISound("Lobby_BeastPick");
  beast->Animator->SetEnabled(false);
  beast->MainGauge()->SetActiveAlpha();
  defaultSize = LobbyRuler::GetBeastSize(beast->ID());
  elapsedSize = 1;
}

void BeastStateLobby_Picked::Doing() {
  constexpr float kLiftedSize = 1.15f;

  if (elapsedSize >= kLiftedSize) return;
  elapsedSize = std::min(elapsedSize + Clock::RealDelta() * popSpeed, kLiftedSize);
  beast->SetBeastSize(defaultSize * elapsedSize);
}

void BeastStateLobby_Picked::Exit() {
  beast->Animator->SetEnabled(true);
  beast->SetBeastSize(defaultSize);
  beast->SetStaminaGauge();
}

// Paused

void BeastStateLobby_Paused::Enter() { beast->Animator->SetEnabled(false); }
void BeastStateLobby_Paused::Exit() { beast->Animator->SetEnabled(true); }
