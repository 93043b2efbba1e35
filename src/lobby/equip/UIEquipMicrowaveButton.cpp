/*
 * Runs the cooker from the player's stored data: the cool time, IsStartCook and the items' places.
 * CheckState derives the machine's state from these, and ReloadInfo draws it and starts a
 * countdown if a cook has none. The countdown refreshes time, price and bar until the time is up.
 * The end of a cook may be noticed by the countdown, by CheckState or by a paid finish, and all of
 * them go through cookComplete. Questions asked during a cook wrap their answers in whileCooking,
 * because the cook may end while the popup is open.
 */
#include "lobby/equip/UIEquipMicrowaveButton.h"

#include "core/App.h"
#include "core/GameHost.h"
#include "core/ui/UIService.h"
#include "core/ui/UIStringController.h"
#include "data/GameData.h"
#include "data/Localize.h"
#include "data/UserProperty.h"
#include "data/Words.h"
#include "engine/text/Format.h"
#include "engine/ui/Controls.h"
#include "lobby/equip/UIEquip.h"

#include <cmath>

using namespace engine;
using namespace equip_place;
using enum UIEquipMicrowaveButton::MachineState;

namespace {

constexpr int kCook = 1901100, kTakeOut = 1901101, kNeedsTwoItems = 1901103, kStarted = 1901104,
              kStartQuestion = 1901105, kLevelWarning = 1901106, kStart = 1901107, kTakes = 1901108,
              kQuickTitle = 1901110, kQuickQuestion = 1901111, kDone = 1901112, kNeedsCandy = 1901114,
              kKeepCooking = 1901115, kStop = 1901120, kStopQuestion = 1901121, kStopped = 1901122;

void Splash(int stringID) { App::Instance()->UI->ShowSplash(Localize::Word(stringID)); }

bool ArePlatesFull() { return UIEquip::GetItemInSlot(kPlateA) && UIEquip::GetItemInSlot(kPlateB); }

// How long a cook of the plates would take: "40m", "1h 5m", or days for the longest.
std::string CookDuration() {
  constexpr int kMinutesADay = 24 * 60;
  // Rounds up, so 39.2 minutes read as 40.
  const int minutes = static_cast<int>(std::ceil(GameHost::GameDB->CookTime().TotalMinutes()));
  return minutes >= kMinutesADay ? Localize::TimeMinToDD(minutes) : Localize::TimeMinToHHMM(minutes);
}

}  // namespace

void UIEquipMicrowaveButton::Initialize(UIEquip& master) {
  // Must come before ReloadInfo: without a master CheckState reports UnableCook, and completing a
  // cook that ran out earlier needs it. The handler is added on every call, so one call per button
  // is enough.
  EquipMaster = &master;
  Button->OnClick.Add([self = Ref(this)] { self->onClick(); });
  ReloadInfo();
}

// State

void UIEquipMicrowaveButton::CheckState() {
  if (!EquipMaster) {
    CurrentState = UnableCook;
    return;
  }

  // Setting the clock back revives an old cook's time, with nothing left to cook.
  const auto isTimeLeft = [] { return UserProperty::IsUnderCoolTime(eCoolTime::EquipCook); };
  // Without both items there is nothing to make a result from, so the cook is dropped. forgetCook
  // also moves the cool time into the past, so the checks below see no cook and settle on Finished
  // or Ready.
  if ((isTimeLeft() || UserProperty::IsStartCook) && !ArePlatesFull()) forgetCook();

  if (isTimeLeft()) {
    CurrentState = Cooking;
  } else if (UserProperty::IsStartCook) {
    // Sets no state here, because cookComplete ends in ReloadInfo, which calls CheckState again.
    // IsStartCook is cleared by then, so that second pass takes the last branch.
    cookComplete();
  } else {
    CurrentState = UIEquip::GetItemInSlot(kCooked) ? Finished : Ready;
  }
}

void UIEquipMicrowaveButton::ReloadInfo() {
  constexpr Color kUnableColor{0.5f, 0.5f, 0.5f, 1};

  // Has to come first: it may complete a cook, and everything below draws the state it leaves.
  CheckState();
  const bool cooks = CurrentState == Cooking, isDone = CurrentState == Finished;

  Button->Image->Color = cooks ? ColorHide : CurrentState == UnableCook ? kUnableColor : ColorReady;
  for (const auto& part : {TimeText->Host(), DoingMask, CostObj}) part->SetActive(cooks);
  StateText->Host()->SetActive(!cooks);
  CloseMask->SetActive(cooks || isDone);
  FinishedMask->SetActive(isDone);

  if (!cooks) {
    Process->SetValue(isDone ? 1 : 0);
    StateText->ChangeStringID(isDone ? kTakeOut : kCook);
  } else if (!isCooking) {
    // Only when no countdown runs, so redraws during a cook do not restart it. This is also how a
    // cook begun in an earlier session gets its countdown.
    startCountdown();
  }
}

bool UIEquipMicrowaveButton::IsFinishedCook() {
  // An overdue cook counts as zero left, so no negative time or price is shown.
  const TimeSpan remaining = std::max(UserProperty::GetRemainCoolTime(eCoolTime::EquipCook), TimeSpan{});
  const double seconds = remaining.TotalSeconds(), total = UserProperty::EquipLastCookTotalTime;

  TimeText->SetText(Localize::TimeSecToHHMMSS(seconds));
  QuickCost = GameData::GetCandyForCookTime(remaining);
  Cost->SetText(std::to_string(QuickCost));
  // With 600 of 2400 seconds left the bar stands at 0.75. A total of 0 leaves it empty instead of
  // dividing by zero.
  Process->SetValue(total > 0 ? static_cast<float>(1 - seconds / total) : 0);
  return seconds <= 0;
}

bool UIEquipMicrowaveButton::IsEnableCookItems() const {
  const auto count = std::ranges::count_if(UserProperty::EquipList, [](const auto& item) {
    return item->Place == kPlateA || item->Place == kPlateB;
  });
  if (count != 2) Splash(kNeedsTwoItems);
  // The count alone would accept two items with the same plate's code, so each plate is checked as
  // well.
  return count == 2 && ArePlatesFull();
}

// Reads both plates without a check, so call it only after IsEnableCookItems has returned true.
bool UIEquipMicrowaveButton::IsOverMaxLevelCookItems() const {
  return UIEquip::GetItemInSlot(kPlateA)->Level + UIEquip::GetItemInSlot(kPlateB)->Level >
         GameData::EquipItemMaxLevel;
}

// The course of a cook

void UIEquipMicrowaveButton::startCook() {
  // Both are set before the request, so a ReloadInfo that arrives during it finds isCooking true
  // and starts no second countdown. CookingTime also needs the Cooking state, or its loop would
  // end at once.
  isCooking = true;
  CurrentState = Cooking;
  EquipMaster->RequestStartCook();
  startCountdown();
  Splash(kStarted);
}

// It belongs to no component, since the page is hidden for most of a cook.
void UIEquipMicrowaveButton::startCountdown() {
  // Stops the previous routine first, so that a single countdown writes to the texts and completes
  // the cook.
  cookCancel.Stop();
  cookCancel = StartGlobalRoutine(CookingTime());
}

Routine UIEquipMicrowaveButton::CookingTime() {
  constexpr float kTick = 0.5f;

  isCooking = true;
  // Refreshes at once, so the first half second does not show old figures.
  IsFinishedCook();
  while (CurrentState == Cooking) {
    co_await RealSeconds(kTick);
    if (IsFinishedCook()) break;
    co_await App::WhilePaused();
  }
  // If isCooking has been cleared meanwhile, the cook was already completed or dropped elsewhere,
  // and only a redraw is left to do. Completing it here again would ask for a second result.
  isCooking ? cookComplete() : ReloadInfo();
}

void UIEquipMicrowaveButton::finishNow() {
  // Without enough candy nothing changes and the cook goes on.
  if (!UserProperty::Candy.TakeOut(QuickCost)) return;
  // Ends the cool time and stops the countdown, so the completion is done here and does not wait
  // for a tick. The refresh after it shows zero time left and a full bar.
  SetCancelCoolTime();
  IsFinishedCook();
  // The wallet's change redraws the machine, which may just have found the time run out.
  if (isCooking) cookComplete();
}

// Makes no result and leaves the plates' items where they are, so the same pair can be cooked
// again from the start.
void UIEquipMicrowaveButton::stopCook() {
  forgetCook();
  Splash(kStopped);
  ReloadInfo();
}

void UIEquipMicrowaveButton::cookComplete() {
  // First, because emptying the plates redraws the machine.
  UserProperty::IsStartCook = isCooking = false;
  // The cleared flags keep the other paths out: CheckState looks at IsStartCook, the countdown and
  // finishNow at isCooking.
  EquipMaster->RequestPrepareCookedItem();
  Splash(kDone);
  App::PlayUISound("Lobby_EquipFinishCook");
  ReloadInfo();
}

void UIEquipMicrowaveButton::forgetCook() {
  UserProperty::IsStartCook = isCooking = false;
  SetCancelCoolTime();
}

void UIEquipMicrowaveButton::SetCancelCoolTime() {
  // A finish time one minute ago means the cool time is over. Stopping the routine as well keeps
  // it from acting on a cook that has ended.
  UserProperty::CoolTimeFinishDic.Set(eCoolTime::EquipCook, App::CurrentTime() - TimeSpan::FromMinutes(1));
  cookCancel.Stop();
}

// The button and its questions

void UIEquipMicrowaveButton::onClick() {
  // The drawn state may be out of date. If this check completes the cook, the same press goes on
  // to take the result out.
  CheckState();
  if (CurrentState == Finished) {
    EquipMaster->PickOutCookedItem(UIEquip::GetItemInSlot(kCooked));
    ReloadInfo();
  } else if (CurrentState == Cooking) {
    // Candy equal to the price is enough. QuickCost is the figure from the last refresh of the
    // countdown.
    UserProperty::Candy.Value() < QuickCost ? ShowUnableQuickCookPopup() : ShowQuickCookPopup();
  } else if (CurrentState == Ready && IsEnableCookItems()) {
    // The plates are checked only in the Ready state, so the hint about missing items does not
    // appear at other times.
    ShowStartCookPopup();
  }
}

// Disables the button as soon as the popup is being built, so every way out of that popup needs an
// answer from here, or the button would stay dead. A cook that ends while the question is open is
// completed by CheckState, and the chosen answer is dropped: no candy is taken and nothing is
// stopped.
Action UIEquipMicrowaveButton::whileCooking(void (Self::*answer)()) {
  Button->Interactable = false;
  return [self = Ref(this), answer] {
    self->Button->Interactable = true;
    self->CheckState();
    if (answer && self->CurrentState == Cooking) std::invoke(answer, *self);
  };
}

void UIEquipMicrowaveButton::ShowStartCookPopup() {
  constexpr int kMaxLevel = GameData::EquipItemMaxLevel;

  // The warning makes the popup taller, 160 instead of 115. No cook is on yet, so the answers are
  // plain ones and the button is not held.
  const bool warns = IsOverMaxLevelCookItems();
  const std::string warning = warns ? Format(Localize::Word(kLevelWarning), kMaxLevel, kMaxLevel) + "\n" : "";
  const std::string duration = Format(Localize::Word(kTakes), CookDuration());
  App::Instance()->UI->ShowPopupWindow({.HeightSize = warns ? 160 : 115,
                                        .Title = Localize::Word(kCook),
                                        .Content = warning + Localize::Word(kStartQuestion) + "\n" + duration,
                                        .MBttnText = Localize::Word(word::kCancel),
                                        .RBttnText = Localize::Word(kStart),
                                        .LBActive = false,
                                        .MBActive = true,
                                        .MBttnAction = [] {},
                                        .RBttnAction = [self = Ref(this)] { self->startCook(); },
                                        .BackAction = [] {}});
}

void UIEquipMicrowaveButton::ShowQuickCookPopup() {
  App::Instance()->UI->ShowPopupWindow({.HeightSize = 115,
                                        .Title = Localize::Word(kQuickTitle),
                                        .Content = Localize::Word(kQuickQuestion),
                                        .LBttnText = Localize::Word(kStop),
                                        .MBttnText = Localize::Word(kKeepCooking),
                                        .RBttnText = Localize::Word(word::kYes),
                                        .ShowCandy = true,
                                        .ResourceAmount = static_cast<double>(QuickCost),
                                        .MBActive = true,
                                        .UseMargin = true,
                                        .LBttnAction = whileCooking(&Self::ShowStopCookPopup),
                                        .MBttnAction = whileCooking(),
                                        .RBttnAction = whileCooking(&Self::finishNow),
                                        .BackAction = whileCooking()});
}

// Offers no finish, only stopping or going back to the cook, while still showing the price.
void UIEquipMicrowaveButton::ShowUnableQuickCookPopup() {
  App::Instance()->UI->ShowPopupWindow({.HeightSize = 115,
                                        .Title = Localize::Word(kQuickTitle),
                                        .Content = Localize::Word(kNeedsCandy),
                                        .LBttnText = Localize::Word(kStop),
                                        .RBttnText = Localize::Word(word::kOk),
                                        .ShowCandy = true,
                                        .ResourceAmount = static_cast<double>(QuickCost),
                                        .LBttnAction = whileCooking(&Self::ShowStopCookPopup),
                                        .RBttnAction = whileCooking(),
                                        .BackAction = whileCooking()});
}

// Opens from another popup's answer, which has just released the button; its own answers hold it
// again until the player decides.
void UIEquipMicrowaveButton::ShowStopCookPopup() {
  App::Instance()->UI->ShowPopupWindow({.Title = Localize::Word(kStop),
                                        .Content = Localize::Word(kStopQuestion),
                                        .LBttnText = Localize::Word(kStop),
                                        .RBttnText = Localize::Word(word::kNo),
                                        .LBttnAction = whileCooking(&Self::stopCook),
                                        .RBttnAction = whileCooking(),
                                        .BackAction = whileCooking()});
}
