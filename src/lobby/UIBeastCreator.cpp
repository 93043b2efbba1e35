/*
 * Runs a machine that hands out beasts: a routine fills a gauge in real time and adds to a saved
 * stack, while a tap or a call from outside takes one off and sends a beast down in a cage.
 * Initialize comes first, as it loads the cached limits the routine reads, the scale at rest and
 * the drag limits. The touch handlers share one phase, which tells a tap from a drag when the
 * finger lifts. The refill routine resets that phase too.
 */
#include "lobby/UIBeastCreator.h"

#include "battle/stage/flow/GameHostBattle.h"
#include "core/App.h"
#include "core/GameScreen.h"
#include "core/ui/UIService.h"
#include "data/GameData.h"
#include "data/Localize.h"
#include "data/UserProperty.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/text/Format.h"
#include "engine/ui/Ui.h"
#include "lobby/BeastSpirit.h"
#include "lobby/ItemBeastCage.h"
#include "lobby/LobbyRuler.h"
#include "lobby/Scene_World.h"
#include "lobby/SubScene_Lobby.h"

using namespace engine;

void UIBeastCreator::Initialize() {
  constexpr float kRestHeight = 3.25f;

  // CreatorUpdate compares against both cached values, so they are loaded before it starts.
  ReloadBeastStackCountUI();
  ReloadMaxStackInfo();
  ReloadCreateTimeInfo();
  scale = Host()->LocalScale();
  StartRoutine(CreatorUpdate());

  InitializeDrag();
  const GameScreen& screen = *GameHost::GameScreen;
  const float side = screen.LobbyOffsetRight - 0.725f * Radius;
  const float fenceBottom = LobbyRuler::LobbyBind()->LobbyFence.min.y;
  // With a radius of 5.5 the centre stays at least 0.58 * 5.5 = 3.19 above the fence's bottom, so
  // the rest height of 3.25 lies just inside the limit.
  DragLimit = {{-side, fenceBottom + 0.58f * Radius},
               {side, screen.LobbyWorldOffsetFloorTop - 0.74f * Radius}};

  // Where the player or the tutorial last put it, else just above the gate.
  const auto& saved = UserProperty::CreatorPlace;
  const Vec2 place =
      saved.empty() ? Vec2(Host()->Position().x, fenceBottom + kRestHeight) : Vec2(saved[0], saved[1]);
  Host()->SetPosition({place, Host()->Position().z});
  GameHost::LobbyRuler->RequestBeastGetawayFromCreator();
}

// The place is taken as given; the clamp to DragLimit belongs to the drag handler.
void UIBeastCreator::PutAt(Vec2 place) {
  Host()->SetPosition({place, Host()->Position().z});
  UserProperty::CreatorPlace = {place.x, place.y};
}

// The stack

Routine UIBeastCreator::CreatorUpdate() {
  // The first beast is ready at once.
  float timer = cachedCreateTime;
  SetUISliderValue(Gauge, 1);

  while (true) {
    // The cached time is read afresh each frame, so a change in mid-charge counts at once: 6
    // seconds into 10, a new time of 5 ends the wait.
    while (timer < cachedCreateTime) {
      co_await NextFrame();
      timer += Clock::RealDelta();
      SetUISliderValue(Gauge, timer / cachedCreateTime);
      co_await App::WhilePaused();
    }
    // A stack that was saved full gets nothing on the first pass and goes straight to the wait
    // below.
    if (UserProperty::CreatorStack < cachedMaxStack) {
      UserProperty::AddBeastStack(1);
      ReloadBeastStackCountUI();
    }
    // The gauge is left full during the wait and drops to 0 once the stack has room again.
    timer = 0;
    co_await WaitUntil([this] { return UserProperty::CreatorStack < cachedMaxStack; });
    co_await App::WhilePaused();

    SetUISliderValue(Gauge, 0);
    // Clears a phase left over from a touch that is gone. Under a held finger it must stay, or the
    // drag or tap in progress would be lost.
    if (!Input::TouchHeld()) phase = Phase::TouchReady;
    co_await NextFrame();
  }
}

void UIBeastCreator::ReloadBeastStackCountUI() { SetUITextValue(StackCount, UserProperty::CreatorStack); }

void UIBeastCreator::ReloadMaxStackInfo() {
  cachedMaxStack = GameHost::GameDB->CreatorMaxStack();
  SetUITextValue(MaxCount, cachedMaxStack);
}

void UIBeastCreator::ReloadCreateTimeInfo() { cachedCreateTime = GameHost::GameDB->CreatorTime(); }
// Holds until ReloadCreateTimeInfo puts the regular time back.
void UIBeastCreator::SetOverClockCreateTime() { cachedCreateTime = GameData::OverClockCreateTime; }

void UIBeastCreator::SetUITextValue(Ref<Text> text, int value) { text->SetText(std::to_string(value)); }
void UIBeastCreator::SetUISliderValue(Ref<Slider> slider, float value) { slider->SetValue(value); }

// Summoning

void UIBeastCreator::RequestSummon(Vec2 spawnPos) {
  SummonBeast(spawnPos, /*showWarning=*/true, /*forceSummon=*/false);
  Animator->SetTrigger("SummonBeast");
  App::PlayUISound(Format("Lobby_BeastCreateEmpty{0}", Random::Range(1, 4)));
}

void UIBeastCreator::SummonBeast(Vec2 spawnPos, bool showWarning, bool forceSummon) {
  if (!forceSummon && !spendStack(showWarning)) return;

  const auto beast = GameHost::LobbyRuler->RequestBeastSummon(spawnPos);
  // The beast is locked and hidden before it is handed, with its landing point, to the cage effect
  // that starts above it.
  beast->SelfData->IsLock = true;
  beast->Host()->SetActive(false);
  const Vec2 sky{spawnPos.x, LobbyRuler::LobbyBind()->BeastRenderLimitY() - 1};
  GameHost::BeastUncageFXPool->PopObj(sky)->DropCage(beast, spawnPos);
  onSummonBeastMIC.Say();
}

bool UIBeastCreator::spendStack(bool showWarning) {
  constexpr int kLobbyFull = 51300010, kHowToMakeRoom = 50609112;
  // Whoever has bought more room than this knows how.
  constexpr int kLastHintedSpaceLevel = 2;

  // Tested before the room, so an empty stack fails without a message. Nothing is changed until
  // both tests have passed.
  if (UserProperty::CreatorStack <= 0) return false;
  if (showWarning && !GameHost::GameDB->HasEmptyRoomLobby()) {
    const auto ui = App::Instance()->UI;
    ui->ShowSplash(Localize::Word(kLobbyFull));
    if (UserProperty::LobbyFuncLevel.At(eLobbyStatus::Space) <= kLastHintedSpaceLevel) {
      ui->ShowSplash(Localize::Word(kHowToMakeRoom));
    }
    return false;
  }
  --UserProperty::CreatorStack;
  ++UserProperty::BeastSummonCount;
  ReloadBeastStackCountUI();
  return true;
}

// Touch

void UIBeastCreator::OnPointerDownDelegate(const PointerData& data) {
  if (GameHost::LobbyRuler->IsOnClickBeast) return;
  phase = Phase::TouchDown;
  firstTouchPos = data.position;
}

void UIBeastCreator::OnPointerBeginDragDelegate(const PointerData& data) {
  if (phase == Phase::TouchReady) return;
  dragStartPos = data.position;
  SetMoveState();
}

void UIBeastCreator::OnPointerDragDelegate(const PointerData& data) {
  constexpr float kCatchUpRate = 10;

  if (phase == Phase::TouchReady) return;
  // The offset between the press and the start of the drag is eased away, so the machine doesn't
  // jump. Pressed at x 100, with the drag starting at 120 and the finger now at 130, it would aim
  // at 110; a 0.02 s frame closes a fifth of the gap, giving 104 + 10 = 114, and later events
  // bring it to 130.
  firstTouchPos = Lerp(firstTouchPos, dragStartPos, Clock::RealDelta() * kCatchUpRate);
  const Vec2 world =
      App::Instance()->LobbyCamera->ScreenToWorld(firstTouchPos + data.position - dragStartPos);
  Host()->SetPosition({glm::clamp(world, DragLimit.min, DragLimit.max), Host()->Position().z});
}

void UIBeastCreator::OnPointerUpDelegate(const PointerData&) {
  // The phase is still TouchDown only if no drag began. A cancelled touch lands the machine
  // instead of spending a beast.
  if (phase == Phase::TouchDown && !Input::TouchCancelled()) {
    RequestSummon(LobbyRuler::LobbyBind()->GetRandomPosInsideFence(kSummonMargin));
  } else {
    SetLandState();
  }
  phase = Phase::TouchReady;
}

void UIBeastCreator::SetMoveState() {
  constexpr float kLiftedScale = 1.1f;

  phase = Phase::Drag;
  // Scaled from the stored rest scale, not the current one, so lifting twice doesn't add up.
  Host()->SetLocalScale(scale * kLiftedScale);
  GameHost::Bind->RequestNoTouchGuide(UINoneTouchGuide::Requestor::Creator);
}

void UIBeastCreator::SetLandState() {
  Host()->SetLocalScale(scale);
  PutAt(Host()->Position());
  GameHost::LobbyRuler->RequestBeastGetawayFromCreator();
}
