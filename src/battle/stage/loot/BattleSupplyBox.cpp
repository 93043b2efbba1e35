/*
 * Runs the supply box from its hidden wait to the answer to its offer. prepareAppear loads an item
 * and picks a trigger point; OnUpdate then brings the box in, flies it and watches for a touch. A
 * touch hides the box and opens a popup, from which the item is either granted after a video or
 * refused. The state governs the flight, while isOffering separately keeps the game slow until
 * closeOffer, so a box prepared meanwhile does not end the open offer.
 */
#include "battle/stage/loot/BattleSupplyBox.h"

#include "battle/actors/Wreck.h"
#include "battle/stage/field/BattleWreckGenerator.h"
#include "battle/stage/flow/GameHostBattle.h"
#include "battle/stage/loot/SupplyBoxItems.h"
#include "core/App.h"
#include "core/GameScreen.h"
#include "core/ui/UIService.h"
#include "data/Localize.h"
#include "data/PhoneInfo.h"
#include "data/Words.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Pointer.h"
#include "platform/AdManager.h"

using namespace engine;

namespace {

// The slowest time that does not count as a pause.
constexpr float kOfferTimeScale = 0.01f;
// It sets off this far behind the camera, when the camera is this far from its wreck.
constexpr float kLead = 30;

float CameraX() { return App::Instance()->BattleCamera->Host()->Position().x; }

}  // namespace

void BattleSupplyBox::Initialize() {
  Host()->SetLocalScale(DEFAULT_SCALE);
  // In this state OnUpdate neither shows nor moves the box; only prepareAppear gets it going.
  SupplyBoxState = eSupplyBoxState::NotAppear;
  hideAtDefaultPosition();
}

void BattleSupplyBox::hideAtDefaultPosition() {
  constexpr float kFlyingHeight = 12.2f;

  supplyBoxObj->SetActive(false);
  // Only the height matters for later: appear sets x from the camera and leaves y alone.
  Host()->SetPosition({0, GameHost::GameScreen->BattleOffsetLeftBottom().y + kFlyingHeight, 0});
}

void BattleSupplyBox::prepareAppear(Item item, Item fallback) {
  supplyBoxItemExecutor = std::move(item);
  subSupplyBoxItemExecutor = std::move(fallback);
  SupplyBoxState = eSupplyBoxState::NotActive;
  hideAtDefaultPosition();
  // Without this reset, a box after the first would take its stay as already over and flee at
  // once.
  stayElapsedTime = 0;
  moveDir = eSupplyBoxMoveDir::Right;
  escapeDir = Random::Value() > 0.5f ? eSupplyBoxMoveDir::Right : eSupplyBoxMoveDir::Left;
  // The map's width and the wreck belong to the current stage, so both must be in place before
  // this is called.
  curStageMaxPosX = GameHost::RequestCurStageMaxMapWidth();
  const auto wreck = GameHost::BattleWreckGenerator->Item(Random::Range(0, GameHost::CurStageWreckNum()));
  // For a wreck at x = 80 the box sets off once the camera passes 50, starting near x = 20.
  supplyBoxActivePosX = wreck->Position().x - kLead;
}

void BattleSupplyBox::OnUpdate() {
  // Coming back from the background, or a new stage, sets the game's speed behind the open offer.
  if (isOffering) Clock::TimeScale = std::min(Clock::TimeScale, kOfferTimeScale);

  if (SupplyBoxState == eSupplyBoxState::NotActive && CameraX() > supplyBoxActivePosX) appear();
  // A box that has just appeared is already Active here, so it starts to move in the same update.
  if (SupplyBoxState != eSupplyBoxState::Active || App::Instance()->IsPaused()) return;
  move();
  if (isTouched()) performItemBox();
}

// Flight

void BattleSupplyBox::appear() {
  SupplyBoxState = eSupplyBoxState::Active;
  // Moves by the difference, which puts x exactly kLead behind the camera: with the camera at 50
  // and the box at 0 it shifts by 20.
  Host()->Translate({CameraX() - kLead - Host()->Position().x, 0, 0});
  supplyBoxObj->SetActive(true);
}

// In real time: a speed-up must not make it harder to catch.
void BattleSupplyBox::move() {
  using enum eSupplyBoxMoveDir;
  constexpr float kEscapeSpeed = 3 * DEFAULT_MOVE_SPEED;
  constexpr float kGoneLeftX = -30, kGoneBeyondMap = 20;

  const float x = Host()->Position().x;
  stayElapsedTime += Clock::RealDelta();
  // During its stay the box shuttles around the camera. With the camera at 50 it turns left beyond
  // 62 and right below 38, and in between it keeps its direction, so it follows as the camera
  // moves.
  if (stayElapsedTime < STAY_DURATION) {
    if (x > CameraX() + STAY_OFFSETX) moveDir = Left;
    if (x < CameraX() - STAY_OFFSETX) moveDir = Right;
    fly(moveDir, DEFAULT_MOVE_SPEED);
  } else if (escapeDir == Right ? x > curStageMaxPosX + kGoneBeyondMap : x < kGoneLeftX) {
    // The object is not hidden here; it merely stops, out of the way, until it is prepared again.
    SupplyBoxState = eSupplyBoxState::ArrivedFinishPos;
  } else {
    fly(escapeDir, kEscapeSpeed);
  }
}

void BattleSupplyBox::fly(eSupplyBoxMoveDir dir, float speed) {
  Host()->Translate({(dir == eSupplyBoxMoveDir::Right ? speed : -speed) * Clock::RealDelta(), 0, 0});
}

// A touch on a button, a window or a popup is not meant for what flies behind it.
bool BattleSupplyBox::isTouched() const {
  // Only the start of a touch counts, so a finger already held down does not catch a box that
  // flies under it.
  return Input::TouchBegan() && isInBoundSize(Input::TouchPosition()) &&
         !PointerRouter::Pick(Input::TouchPosition());
}

bool BattleSupplyBox::isInBoundSize(Vec2 screenPoint) const {
  // Both points are reduced to x and y, so depth plays no part in the distance.
  const Vec2 point = App::Instance()->BattleCamera->ScreenToWorld(screenPoint);
  return glm::distance(point, Vec2(Host()->Position())) <= boundRange;
}

// The offer

void BattleSupplyBox::performItemBox() {
  // Checked at the touch rather than at preparation, as the network may have changed since.
  // Without a fallback the original item is offered even offline.
  if (subSupplyBoxItemExecutor && !PhoneInfo::IsEnableNetwork()) {
    supplyBoxItemExecutor = std::exchange(subSupplyBoxItemExecutor, nullptr);
  }
  supplyBoxObj->SetActive(false);
  // Leaving Active before the popup opens keeps this box from being touched twice.
  SupplyBoxState = eSupplyBoxState::Touched;
  ShowADRewardPopup(supplyBoxItemExecutor);
}

// The offer keeps its own item, for the box is refilled if the stage changes meanwhile.
void BattleSupplyBox::ShowADRewardPopup(Item item) {
  using enum eSupplyBoxType;
  constexpr int kTitle = 50780000;

  isOffering = true;
  // Slows the game at once; OnUpdate then holds it there for as long as isOffering is set.
  Clock::TimeScale = kOfferTimeScale;
  const eSupplyBoxType type = item->Type();
  // The left button and going back share this, so either way of declining restores the game.
  const Action refuse = [self = Ref(this)] { self->refuseOffer(); };
  App::Instance()->UI->ShowPopupWindow({.WidthSize = 150,
                                        .HeightSize = 120,
                                        .Title = Localize::Word(kTitle),
                                        .Content = "\n" + Localize::Word(item->OfferWord()) + "\n",
                                        .Picture = Sprite::Get("Icon_Supply_" + EnumName(type)),
                                        .LBttnText = Localize::Word(word::kNo),
                                        .ShowGold = type == Gold || type == SuperGold,
                                        .ShowCandy = type == Candy || type == Ads,
                                        .ShowMeat = type == Meat,
                                        .ResourceAmount = item->GetAmount().Total(),
                                        .RBActive = false,
                                        .AdActive = true,
                                        .LBttnAction = refuse,
                                        .BackAction = refuse,
                                        .AdAction = [self = Ref(this), item] { self->playVideo(item); }});
}

void BattleSupplyBox::playVideo(Item item) {
  const auto adverts = AdManager::Instance();
  App::PlayUISound("Lobby_Yes");
  // Reported before the check below, so it is also counted when no video is available.
  adverts->ReportEvent("key_video", "reason", EnumName(adverts->CurrentScene()));
  // Without a video neither answer would ever come.
  if (!adverts->HasVideo()) return refuseOffer();
  adverts->ShowVideo(
      [self = Ref(this), item] {
        // The offer closes before the item takes effect, so that OnUpdate no longer holds the time
        // scale down.
        self->closeOffer();
        item->ExecuteItem();
      },
      [self = Ref(this)] { self->refuseOffer(); });
}

void BattleSupplyBox::closeOffer() {
  // Must be cleared, or the next OnUpdate would slow the game again after ResumeApp.
  isOffering = false;
  App::Instance()->ResumeApp();
}

// The common end for a declined offer, a missing video and the second callback of ShowVideo. The
// item is not executed.
void BattleSupplyBox::refuseOffer() {
  closeOffer();
  App::PlayUISound("Lobby_No");
}
