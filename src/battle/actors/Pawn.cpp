/*
 * Collects a pawn's parts, drives its state machine and passes animation events on. Initialize
 * comes first, because other methods use the collider, shadow, gauge and sprites that it finds. A
 * state change runs the old state's Exit and the new one's Enter, tells the listeners, and binds
 * the Doing that OnUpdate calls. The stored cancelers run on destruction.
 */
#include "battle/actors/Pawn.h"

#include <numbers>

#include "battle/actors/BattleBeastScaler.h"
#include "battle/actors/ClipEvents.h"
#include "battle/actors/GaugeBar.h"
#include "core/App.h"
#include "core/assets/FXElements.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"

void Pawn::Initialize() {
  bottomShadow = Host()->Find("BottomShadow");
  Animator = Host()->GetInChildren<engine::Animator>();
  FindSpriteRenders(Host());
  SetColl2D();
  InitializeMainGauge();
  colliderOffset = Vec3(coll->Offset, 0);
}

void Pawn::FindSpriteRenders(Ref<Object> target) {
  for (const auto& sprite : target->GetAllInChildren<engine::SpriteRenderer>(engine::Search::All)) {
    const bool isKnown = std::ranges::find(spriteRenderers, sprite) != spriteRenderers.end();
    // Known sprites are skipped, so this can run again after parts are added. The target's own
    // sprite is left out.
    if (!isKnown && sprite->Host() != target) spriteRenderers.push_back(sprite);
  }
}

void Pawn::SetColl2D() { coll = Host()->GetInChildren<engine::Collider>(); }

void Pawn::InitializeMainGauge() {
  mainGauge = engine::Clone(App::Instance()->FXElements->gaugeBar, Host());
  mainGauge->Host()->SetLocalPosition(Vec3(0));
  mainGauge->Host()->SetLocalScale(BattleBeastScaler::GAUGE_DEFAULT_SCALE);
  mainGauge->SetValue(1);
  mainGauge->Host()->GetOrAdd<GaugeKeeper>();
}

void Pawn::SetActiveMainGaugeBar(bool isActive) { mainGauge->Host()->SetActive(isActive); }

void Pawn::SetSpriteColor(Color color) {
  for (const auto& sprite : spriteRenderers) {
    if (sprite) sprite->Material.AddedLight = color;
  }
}

void Pawn::InitializeState(ePawnState state) {
  // Set before Enter, because Enter may itself change the state. When a troop's attack hands over
  // to idle, the inner call announces idle and the outer call announces idle again, never the
  // attack.
  currentState = state;
  StateList[state].Enter();
  // Enter may have moved on, so from here on only currentState counts.
  onChangeStageMIC.Say(currentState);
  stateDoing = Action([running = &StateList[currentState]] { running->Doing(); });
}

void Pawn::SetCurrentState(ePawnState state, bool forced) {
  if (!forced && currentState == ePawnState::Battle_Death) return;
  StateList[currentState].Exit();
  InitializeState(state);
}

Vec3 Pawn::BottomPos() {
  // A near-zero offset means that it has not been taken yet. Once taken it is kept: with the pawn
  // at y 5 and its shadow at y 3, the result stays 2 below the pawn.
  if (glm::dot(bottomPosAdjust, bottomPosAdjust) < 1e-10f) {
    bottomPosAdjust = Vec3(Vec2(Position() - bottomShadow->Position()), 0);
  }
  return Position() - bottomPosAdjust;
}

Action Pawn::SetFreeze() {
  // Scaled down rather than set to 0, so that multiplying by 100000 brings the old speed back. Run
  // the returned action once per freeze, or the animator races.
  Animator->Speed *= 0.00001f;
  return [pawn = Ref(this)] {
    if (pawn && pawn->currentState != ePawnState::Battle_Death) pawn->Animator->Speed *= 100000;
  };
}

void Pawn::SetIconMode(bool addSortOrder) {
  constexpr float kDiagonal = std::numbers::sqrt2_v<float> / 2;

  Initialize();
  Host()->SetActive(true);
  // Has to follow Initialize, which reads the collider's offset.
  engine::Destroy(Host()->Get<engine::CircleCollider>());
  const auto group = Host()->Get<engine::SortingGroup>();
  group->Layer = engine::SortingLayer::UI;
  group->Order += addSortOrder ? 3 : 1;
  Animator = Host()->Get<engine::Animator>();
  SetFaceDir({kDiagonal, -kDiagonal, 0});
  Animator->Play("Idle");
}

void Pawn::OnMessage(const engine::Message& message) {
  if (message.name == clip_event::kOnFinishAniState) OnFinishAniState(static_cast<ePawnState>(message.value));
}

void Pawn::OnDestroyed() {
  for (const Action& canceler : cancelSubscribeList) canceler();
}
