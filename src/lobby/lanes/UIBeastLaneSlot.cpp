/*
 * Keeps one lane slot's look and turns touches on it into beasts entering, leaving or being
 * dragged. EntryBeast first ejects a present occupant and then hands the new beast to BattleSlot.
 * A press sets isTouchDownSlot, a drag from it spawns a ghost icon that lives while isOnDrag is
 * set, and a release away from the slot is passed to BattleSlot. The pointer handlers also inform
 * HoldChecker, whatever the slot's own state.
 */
#include "lobby/lanes/UIBeastLaneSlot.h"

#include "battle/stage/flow/GameHostBattle.h"
#include "core/App.h"
#include "core/assets/BeastElements.h"
#include "core/fx/FXDeactiveSelf.h"
#include "core/ui/UINoneTouchGuide.h"
#include "data/GameData.h"
#include "data/UserProperty.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/text/Format.h"
#include "engine/ui/Ui.h"
#include "lobby/BeastSpirit.h"
#include "lobby/LobbyRuler.h"
#include "lobby/Scene_World.h"
#include "lobby/SubScene_Lobby.h"
#include "lobby/lanes/UIBeastLaneSlotHoldCheck.h"
#include "lobby/lanes/UILane.h"

using namespace engine;

void UIBeastLaneSlot::Initiailize(int id) {
  slotID = id;
  AlertMask->SetActive(false);
  BeastEnterIndicator->Host()->SetActive(false);
  TouchOverFXObj->SetActive(false);
  DeleteAssign();
  DeleteIcon();
  HideBeastRoleColor();
  // Entering, ejecting and releasing go through this pointer, so LobbyRuler must have its
  // BattleSlot before this runs.
  BattleSlot = GameHost::LobbyRuler->BattleSlot.get();
  InitializeDrag();
}

bool UIBeastLaneSlot::IsEnable() const { return Slot->Interactable; }

void UIBeastLaneSlot::SetIsEnable(bool enable) {
  Slot->Interactable = enable;
  ScreenMask->Color = enable ? EnabledMaskColor : DisabledMaskColor;
}

Ref<Object> UIBeastLaneSlot::BeastIconObj() const { return BeastIconRenderer->Host(); }

// Beasts coming and going

void UIBeastLaneSlot::EntryBeast(Ref<BeastSpirit> pickedBeast) {
  setOver(false);
  App::PlayUISound("Lobby_BeastSlotDrop");
  // The flag gets past the last-slot check in EjectBeast, since another beast takes the place at
  // once.
  if (IsAssigned()) EjectBeast(/*isAlterEntry=*/true);
  BattleSlot->SetBeastSlotIconMode(slotID, pickedBeast, /*isSwap=*/false, /*isInitialize=*/false);
  BattleSlot->CheckSlotActive();

  // A second entry restarts the sweep, so that two routines do not drive the same gauge.
  entryIndicator.Stop();
  entryIndicator = StartRoutine(ActionIndicatorEntry());
}

void UIBeastLaneSlot::EjectBeast(bool isAlterEntry) {
  // A slot marked as the last one refuses to be emptied and shows the alert instead.
  if (!isAlterEntry && isLastSlot) {
    AlertMask->SetActive(true);
    return;
  }
  SetBeastStaminaGauge(0);
  // Needs the spirit, so it must come before DeleteAssign, which clears AssignedSpirit.
  BattleSlot->SetBeastESCReady(slotID, AssignedSpirit);
  DeleteAssign();
  BattleSlot->CheckSlotActive();
  App::PlayUISound("Lobby_BeastEjectSlot");
  DeleteIcon();
}

void UIBeastLaneSlot::DeleteAssign() {
  AssignedSpirit = nullptr;
  ActiveFXObj->SetActive(false);
  StaminaGauge->Host()->SetActive(false);
}

void UIBeastLaneSlot::CreateIcon(Ref<BeastSpirit> spirit) {
  BeastIconRenderer->Sprite = App::Instance()->BeastElements->GetLobbyBeastIconSprite(spirit->ID());
  // Undoing this takes both DeleteIcon and DeleteAssign: the first hides the icon and its edge,
  // the second the effect and the gauge.
  for (const auto& part : {BeastIconObj(), BeastIconEdge, ActiveFXObj, StaminaGauge->Host()}) {
    part->SetActive(true);
  }
}

void UIBeastLaneSlot::DeleteIcon() {
  BeastIconRenderer->Sprite = nullptr;
  BeastIconObj()->SetActive(false);
  BeastIconEdge->SetActive(false);
}

// A light sweeps in from below and out at the top, twice.
Routine UIBeastLaneSlot::ActionIndicatorEntry() {
  constexpr float kSpeed = 4.5f, kRest = 0.1f;
  constexpr int kSweeps = 2;

  // At 4.5 per second a fill takes about 0.22 s. With the rest and the way out, one sweep lasts
  // about 0.54 s and both just over a second.
  const auto step = [] { return kSpeed * App::UnpausedDelta(); };
  BeastEnterIndicator->Host()->SetActive(true);
  for (int sweep = 0; sweep < kSweeps; ++sweep) {
    BeastEnterIndicator->Image->Fill = Image::FillMethod::FromBottom;
    for (float gauge = 0; gauge < 1; gauge += step()) {
      BeastEnterIndicator->SetValue(gauge);
      co_await NextFrame();
    }
    // The loop ends before it writes a full value, so that is done here.
    BeastEnterIndicator->SetValue(1);
    co_await RealSeconds(kRest);

    // Filling from the top while the value falls makes the lower edge rise, so the light leaves
    // upwards.
    BeastEnterIndicator->Image->Fill = Image::FillMethod::FromTop;
    for (float gauge = 1; gauge > 0; gauge -= step()) {
      BeastEnterIndicator->SetValue(gauge);
      co_await NextFrame();
    }
  }
  BeastEnterIndicator->Host()->SetActive(false);
}

// The lock

bool UIBeastLaneSlot::IsEarned() const {
  // Clearing the very stage is enough: with an unlock stage of 20, a MaxClearStage of 20 opens the
  // slot and 19 does not.
  return GameHost::GameDB->LaneSlotUnlockStageDic.At(slotID) <= UserProperty::MaxClearStage;
}

void UIBeastLaneSlot::SetLockSlot() {
  SetIsEnable(false);
  // The sticker is visible but disabled until SetUnlockFXStart enables it.
  LockSticker->SetEnabled(false);
  LockSticker->Host()->SetActive(true);
  LockStickerText->SetText(Format("{0}", GameHost::GameDB->LaneSlotUnlockStageDic.At(slotID)));
}

void UIBeastLaneSlot::SetUnlockSlot() {
  LockSticker->Host()->SetActive(false);
  SetIsEnable(true);
  // Or taking hold of its first beast would open the figures.
  HoldChecker->IsEnable = false;
}

void UIBeastLaneSlot::SetUnlockFXStart() { LockSticker->SetEnabled(true); }

// Stamina and role

void UIBeastLaneSlot::SetBeastStaminaGauge(float ratio) { StaminaGauge->SetValue(ratio); }

void UIBeastLaneSlot::ReloadBeastStamina() {
  constexpr float kFullAbove = 0.95f, kLowBelow = 0.15f;

  // Call this only for a filled slot, as the beast's data is read at once.
  const BeastData& data = *UserProperty::BeastSlots.At(slotID);
  const float ratio = data.Stamina() / GameHost::GameDB->GetBeastMaxStamina(data.ID);
  SetBeastStaminaGauge(ratio);
  // 192 of 200 gives 0.96 and the full colour, 28 of 200 gives 0.14 and the low one. A ratio
  // exactly on either limit takes the middle colour.
  StaminaGaugeImg->Color = ratio > kFullAbove  ? FullStaminaColor
                           : ratio < kLowBelow ? LowStaminaColor
                                               : MidStamiaColor;
}

void UIBeastLaneSlot::ShowBeastRoleColor() { BeastRole->Host()->SetActive(IsAssigned()); }
void UIBeastLaneSlot::HideBeastRoleColor() { BeastRole->Host()->SetActive(false); }

void UIBeastLaneSlot::RoleEmphasis() {
  RoleEmphasisFX->FX()->Main.color = BeastRole->Color;
  RoleEmphasisFX->Play();
}

// The finger

void UIBeastLaneSlot::setOver(bool over) {
  IsOverSlot = over;
  TouchOverFXObj->SetActive(over);
}

void UIBeastLaneSlot::ForgetPress() {
  // A release that follows then no longer counts as the end of a press here and does not reach
  // CheckSlotTouchEndState.
  isTouchDownSlot = false;
  setOver(false);
}

void UIBeastLaneSlot::OnPointerDownDelegate(const PointerData&) {
  HoldChecker->OnPointerDown();
  if (!IsEnable() || GameHost::LobbyRuler->IsOnClickBeast) return;
  isTouchDownSlot = true;
  isOnDrag = false;
  setOver(true);
}

// This is also how a dragged beast finds its slot.
void UIBeastLaneSlot::OnPointerEnterDelegate(const PointerData&) {
  // Cancels an exit that is still waiting, or it would unmark the slot although the finger has
  // come back.
  leaving.Stop();
  HoldChecker->OnPointerEnter();
  if (IsEnable()) setOver(true);
}

// The slot stays marked for a moment, which forgives a drop just beside it.
void UIBeastLaneSlot::OnPointerExitDelegate(const PointerData&) {
  constexpr float kLinger = 0.1f;

  leaving = StartRoutine(After(Seconds(kLinger), [this] {
    HoldChecker->OnPointerExit();
    setOver(false);
  }));
}

void UIBeastLaneSlot::OnPointerBeginDragDelegate(const PointerData&) {
  HoldChecker->OnPointerBeginDrag();
  if (!isTouchDownSlot || !IsAssigned()) return;
  // Must be set before the routine starts, which would otherwise end at its first check.
  isOnDrag = true;
  StartRoutine(dragFakeBeast());
}

void UIBeastLaneSlot::OnPointerUpDelegate(const PointerData&) {
  HoldChecker->OnPointerUp();
  // A press that picked up a beast standing over the slot was not meant for it.
  const bool wasPressed = std::exchange(isTouchDownSlot, false);
  // Ends the ghost's loop. It stands before the IsEnable check so that the ghost also goes if the
  // slot was locked during the drag.
  isOnDrag = false;
  if (!IsEnable()) return;

  // IsOverSlot is read before setOver clears it. Because of the delayed exit, a release within 0.1
  // s of leaving still counts as over the slot.
  if (wasPressed && IsAssigned() && !IsOverSlot) BattleSlot->CheckSlotTouchEndState(this);
  setOver(false);
}

Routine UIBeastLaneSlot::dragFakeBeast() {
  constexpr Color kGhostColor{0.8f, 0.8f, 0.8f, 0.66f};
  constexpr float kGhostScale = 1.2f;
  constexpr int kGhostOrder = 10;

  // A copy is dragged, so the slot's own icon stays in place until the release is settled.
  const auto ghost = BeastIconObj()->CloneAt(BeastParent->Position(), Host());
  ghost->Name = "Ghost";
  ghost->Get<Image>()->Color = kGhostColor;
  ghost->SetLocalScale(kGhostScale);
  // Over the slots to its right too.
  const auto sorting = ghost->Add<Canvas>(Canvas::Mode::Nested);
  sorting->Layer = SortingLayer::UI;
  sorting->Order = kGhostOrder;

  const float limitY = LobbyRuler::LobbyBind()->SpiritIconRenderLimitY();
  GameHost::Bind->RequestNoTouchGuide(UINoneTouchGuide::Requestor::SpiritIcon);
  while (isOnDrag) {
    const Vec2 finger = App::Instance()->LobbyCamera->ScreenToWorld(Input::TouchPosition());
    // The ghost follows the finger sideways but stops at the height limit: with a limit of 3, a
    // finger at 4 leaves it at 3.
    ghost->SetPosition({finger.x, std::min(finger.y, limitY), ghost->Position().z});
    co_await NextFrame();
  }
  Destroy(ghost);
}
