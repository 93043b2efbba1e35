/*
 * Sets up a beast for the pen or for the book and carries it through touches, locking and pauses.
 * Its lobby behaviour lies in the states of StateList; the code here switches between them on
 * touch, pause and the end of the wake-up clip. A touch runs from OnTouchDown through OnTouchDrag
 * to OnTouchUp, with firstTouched as the gate: without an accepted press the other two do nothing.
 * Within one touch, a hold that changes the lock and a drag exclude each other.
 */
#include "lobby/BeastSpirit.h"

#include "battle/actors/ClipEvents.h"
#include "battle/actors/GaugeBar.h"
#include "battle/stage/flow/GameHostBattle.h"
#include "core/App.h"
#include "core/assets/BeastElements.h"
#include "core/assets/UIElements.h"
#include "core/fx/DeactiveFXPool.h"
#include "data/GameData.h"
#include "data/UserProperty.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "lobby/BeastLobbyStates.h"
#include "lobby/LobbyRuler.h"
#include "lobby/Scene_World.h"
#include "lobby/SubScene_Lobby.h"
#include "lobby/lanes/UILane.h"

using namespace engine;
using enum ePawnState;

namespace {

constexpr int kStandingOrder = 1, kHeldOrder = 10, kBookOrder = -1;

}  // namespace

bool BeastSpirit::IsFreeToMerge() const {
  const auto& inLobby = UserProperty::BeastInLobby;
  return !SelfData->IsLock && currentState != Lobby_Picked && !SelfData->IsBattleMember() &&
         std::ranges::find(inLobby, SelfData) != inLobby.end();
}

// Set-up

void BeastSpirit::InitializeBeastSpirit(ePawnState startState) {
  constexpr float kHeight = 0.36f;
  constexpr Color kStaminaColor{1, 0.92156863f, 0.015686275f, 1};

  // The parts come first, since the next steps use them. The gauge must exist before it is placed
  // and coloured, and the states must be in the list before InitializeState starts one.
  findParts();
  enlargeIfSmall();
  Animator->UsesRealTime = true;
  SetColl2D(circleColl);
  circleColl->ReportsContacts = false;
  circleColl->Offset.y += 0.1f;
  circleColl->Radius = kHeight * 0.9f;
  // Worked out after the offset was raised, as it is read here; touchPoint takes it off the
  // finger's height.
  touchAdjust = circleColl->Offset.y * LobbyRuler::BeastSize * 0.75f;

  InitializeMainGauge();
  MainGauge()->Host()->SetLocalPosition({0, -0.065f, 0});
  MainGauge()->SetGaugeColor(kStaminaColor);
  SetStaminaGauge();

  lockObj = App::Instance()->UIElements->lockObj->Clone(Host());
  lockObj->SetLocalPosition({-0.1f, 0.065f, 0});
  DisplayLockInfo();

  ResetSortLayer();
  dressForLobby();

  StateList.Add(Lobby_Idle, std::make_unique<BeastStateLobby_Idle>(this));
  StateList.Add(Lobby_Spawn, std::make_unique<BeastStateLobby_Spawn>(this));
  StateList.Add(Lobby_Stroll, std::make_unique<BeastStateLobby_Stroll>(this));
  StateList.Add(Lobby_OutFence, std::make_unique<BeastStateLobby_OutFence>(this));
  StateList.Add(Lobby_Picked, std::make_unique<BeastStateLobby_Picked>(this));
  StateList.Add(Lobby_Paused, std::make_unique<BeastStateLobby_Paused>(this));
  InitializeState(startState);
}

// A book beast gets no states, gauge or lock and loses its collider, and isBookSpirit makes the
// late update and the pause return at once.
void BeastSpirit::InitializeBookBeast() {
  isBookSpirit = true;
  findParts();
  Animator->SetEnabled(false);
  SetSortLayerToUI();
  // Has to follow SetSortLayerToUI, which sets the order of a held beast.
  sortGroup->Order = kBookOrder;
  Destroy(circleColl);
  dressForLobby();
}

void BeastSpirit::findParts() {
  Animator = Host()->Get<engine::Animator>();
  circleColl = Host()->Get<CircleCollider>();
  sortGroup = Host()->GetInChildren<SortingGroup>();
  // Kept before anything here changes the layer, so that ResetSortLayer can bring it back.
  sortDefaultLayer = sortGroup->Layer;
  Pivot = Host()->Find("Pivot");
}

// The first species are drawn small for the battle, too small to invite a finger.
void BeastSpirit::enlargeIfSmall() {
  constexpr float kInvitingSize = 4.6f, kMostGrowth = 1.6f;

  Box drawing = Box::Around(Position(), Vec2(0));
  for (const auto& part : Pivot->GetAllInChildren<SpriteRenderer>()) {
    const Box bounds = part->WorldBounds();
    drawing = {glm::min(drawing.min, bounds.min), glm::max(drawing.max, bounds.max)};
  }
  const float size = std::max(drawing.Size().x, drawing.Size().y) * LobbyRuler::GetBeastSize(ID());
  // A size of 4 grows by 1.15 and one of 2 by 1.6, where 2.3 is cut off; from 4.6 on nothing
  // changes.
  const float growth = std::clamp(kInvitingSize / size, 1.f, kMostGrowth);
  // Scaling these and not the host lets the growth last, since SetBeastSize overwrites the host's
  // scale.
  for (const auto& part : {Pivot, Host()->Find("BottomShadow")})
    part->SetLocalScale(part->LocalScale() * growth);
}

void BeastSpirit::dressForLobby() {
  ChangeBeastLayer(Host(), GameData::LobbyBeastLayer);
  FindSpriteRenders(Host());
  ChangeBeastMaterial(App::Instance()->BeastElements->lobbyMaterial);
  SetSpriteColor(kPlainColor);
}

// Looks

void BeastSpirit::SetSpriteColor(Color color) {
  for (const auto& sprite : spriteRenderers) sprite->Color = color;
}

void BeastSpirit::ChangeBeastMaterial(const Material& mat) {
  for (const auto& sprite : spriteRenderers) {
    if (sprite->Host()->Name != "BottomShadow") sprite->Material = mat;
  }
}

void BeastSpirit::SetBeastSize(float size) {
  constexpr float kGaugeSize = 2;

  Host()->SetLocalScale(size);
  // Cancels the host's scale: at size 4 the gauge gets 0.5, and so it keeps its size while a
  // lifted beast grows.
  if (MainGauge()) MainGauge()->Host()->SetLocalScale(kGaugeSize / size);
}

void BeastSpirit::SetMoveState(bool isMove) {
  // Skipped on a hidden beast; OnEnabled sets it again from the current state.
  if (Animator && Host()->ActiveInHierarchy()) Animator->SetBool("IsMove", isMove);
}

void BeastSpirit::SetSortLayerToUI() {
  sortGroup->Layer = SortingLayer::UI;
  sortGroup->Order = kHeldOrder;
}

void BeastSpirit::ResetSortLayer() {
  sortGroup->Layer = sortDefaultLayer;
  sortGroup->Order = kStandingOrder;
}

void BeastSpirit::DisplayLockInfo() { lockObj->SetActive(SelfData->IsLock); }

// Life in the pen

void BeastSpirit::SetLobbyGrid() {
  const auto lobby = LobbyRuler::LobbyBind();
  SelfData->SetGrid(lobby->GetGridXFromPos(Position().x), lobby->GetGridYFromPos(Position().y));
}

void BeastSpirit::DropOnLobby() {
  ResetSortLayer();
  SetCurrentState(Lobby_Idle);
}

void BeastSpirit::RecoveryStamina() {
  if (IsFullStamina || SelfData->IsBattleMember()) return;
  SelfData->SetStamina(SelfData->Stamina() + GameHost::GameDB->GetBeastLobbyRecovery(ID()));
  SetStaminaGauge();
}

void BeastSpirit::RecoveryFullStamina() {
  SelfData->SetStamina(GameHost::GameDB->GetBeastMaxStamina(ID()));
  SetStaminaGauge();
}

void BeastSpirit::OnEnabled() {
  SetMoveState(currentState == Lobby_Stroll || currentState == Lobby_OutFence);
}

// Those lower on the screen stand in front, and are the first to be picked.
void BeastSpirit::OnLateUpdate() {
  constexpr float kDepthPerUnit = 0.01f;

  if (isBookSpirit) return;
  const Vec3 place = Position();
  // A y of 3 gives a z of 0.03. The comparison spares a beast at rest a needless write.
  if (const float depth = place.y * kDepthPerUnit; depth != place.z)
    Host()->SetPosition({Vec2(place), depth});
}

void BeastSpirit::OnMessage(const Message& message) {
  if (message.name != clip_event::kOnFinishWakeUp) return Beast::OnMessage(message);
  // In other states the message has no effect, so a beast picked up while waking does not drop to
  // Idle.
  if (currentState == Lobby_Spawn) SetCurrentState(Lobby_Idle);
}

void BeastSpirit::OnApplicationPause(bool paused) {
  // A picked beast stays where it is waited for: in the bin, say, while the question is open.
  if (isBookSpirit || currentState == Lobby_Picked) return;
  SetCurrentState(paused ? Lobby_Paused : Lobby_Idle);
}

// Touch

Vec2 BeastSpirit::touchPoint() const {
  return Vec2(App::Instance()->LobbyCamera->ScreenToWorld(Input::TouchPosition())) - Vec2(0, touchAdjust);
}

void BeastSpirit::OnTouchDown() {
  if (IgnoresTouch) return;

  GameHost::LobbyRuler->IsOnClickBeast = true;
  firstTouchPos = currentTouchWorldPos = touchPoint();
  IsDrag = false;
  TouchTime = 0;
  firstTouched = true;
  touchForLock = false;
  SetSortLayerToUI();
  GameHost::Bind->RequestNoTouchGuide(UINoneTouchGuide::Requestor::Beast);
  SetCurrentState(Lobby_Picked);
}

void BeastSpirit::OnTouchDrag() {
  if (!firstTouched || touchForLock) return;

  const Vec2 touch = touchPoint();
  const float moved = glm::distance(touch, std::exchange(currentTouchWorldPos, touch));
  if (IsDrag) {
    followFinger(touch, moved);
  } else if (glm::distance(touch, firstTouchPos) > LockDragThreshold) {
    // The drag counts from here and not from the press, so the beast does not jump by the
    // threshold. It first moves on the next call.
    dragStartTouchPos = touch;
    dragStartBeastPos = Position();
    IsDrag = true;
  } else {
    countHold();
  }
}

void BeastSpirit::followFinger(Vec2 touch, float moved) {
  constexpr float kCenteringRate = 10;

  // dragStartBeastPos drifts towards dragStartTouchPos below; once they meet, this is the touch
  // point itself.
  const Vec2 place = touch - dragStartTouchPos + dragStartBeastPos;
  Host()->SetPosition({place.x, std::min(place.y, LobbyRuler::LobbyBind()->BeastRenderLimitY()), 0});
  // It slips under the finger only while that moves, so it never jumps.
  dragStartBeastPos = Lerp(dragStartBeastPos, dragStartTouchPos, moved * Clock::RealDelta() * kCenteringRate);
}

void BeastSpirit::countHold() {
  constexpr int kFirstEpisodeWithLocks = 400;
  constexpr float kUnlockSeconds = 1, kLockSeconds = 5;

  if (UserProperty::Tutorial < kFirstEpisodeWithLocks) return;
  // Time starts at zero with each press and is added only while the finger stays within the drag
  // threshold: one second unlocks, five lock.
  if (TouchTime < (SelfData->IsLock ? kUnlockSeconds : kLockSeconds)) {
    TouchTime += Clock::RealDelta();
    return;
  }
  onLock();
  displayLockInfo();
  // Makes OnTouchDrag ignore the rest of this touch, so the lock cannot flip twice and the beast
  // cannot be dragged along.
  touchForLock = true;
}

void BeastSpirit::OnTouchUp() {
  if (!firstTouched) return;

  GameHost::LobbyRuler->IsOnClickBeast = false;
  // The touch is closed before the drop is handled, so another OnTouchUp without a new press does
  // nothing.
  firstTouched = touchForLock = false;
  GameHost::LobbyRuler->BattleSlot->CheckBeastDropAction(this);
}

void BeastSpirit::onLock() {
  // The sound is chosen by the old state, before the flip; displayLockInfo runs after it and picks
  // its effect by the new one.
  App::PlayUISound(SelfData->IsLock ? "Lobby_BeastUnlock" : "Lobby_BeastLock");
  SelfData->IsLock = !SelfData->IsLock;
}

void BeastSpirit::displayLockInfo() {
  (SelfData->IsLock ? GameHost::BeastLockFXPool : GameHost::BeastUnlockFXPool)->PopObj(Position());
  DisplayLockInfo();
}
