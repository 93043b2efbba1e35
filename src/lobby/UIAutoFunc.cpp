/*
 * Drives each switch through an endless cycle: wait out a period while the bar fills, act once,
 * and begin again. The base class owns the timing, the switch and the fading result text, and the
 * subclasses supply the act, a summoning or a merge. Switching off does not end the cycle but
 * holds it where it is, since it waits on the player's saved flag. Initialze prepares the button,
 * and StartAuto may follow later for a function that was still at level 0.
 */
#include "lobby/UIAutoFunc.h"

#include "core/App.h"
#include "core/GameHost.h"
#include "core/ui/UIStringController.h"
#include "data/GameData.h"
#include "data/UserProperty.h"
#include "engine/ui/Ui.h"
#include "lobby/BeastSpirit.h"
#include "lobby/LobbyRuler.h"
#include "lobby/SubScene_Lobby.h"
#include "lobby/UIBeastCreator.h"

using namespace engine;

void UIAutoFunc::Initialze() {
  StateText->Host()->SetActive(false);
  // Level 0 means not yet bought: the switch is hidden and no cycle runs until StartAuto.
  if (UserProperty::LobbyFuncLevel.At(function) > 0) {
    StartAuto();
  } else {
    Host()->SetActive(false);
  }
  showSwitch();
  // Hooked up even while the switch is hidden, so StartAuto has nothing to add. `isOn` is a
  // reference, so the flip changes the player's saved flag itself.
  ActiveButton->OnClick.Add([self = Ref(this)] {
    self->isOn = !self->isOn;
    self->showSwitch();
  });
}

void UIAutoFunc::StartAuto() {
  Host()->SetActive(true);
  // A cycle already running is left alone, so a repeated call neither doubles the acts nor empties
  // the bar.
  if (!cycle.IsRunning()) cycle = StartRoutine(AutoAction());
}

// The two methods only give the sound and the colour. They leave `isOn` as it is, so calling one
// directly does not switch anything.
void UIAutoFunc::showSwitch() { isOn ? EnableAuto() : DisableAuto(); }

void UIAutoFunc::EnableAuto() {
  App::PlayUISound("Lobby_TurnOn");
  SliderImg->Color = ActiveColor;
}

void UIAutoFunc::DisableAuto() {
  App::PlayUISound("Lobby_TurnOff");
  SliderImg->Color = {0.5f, 0.5f, 0.5f, 1};
}

Routine UIAutoFunc::AutoAction() {
  // Looked up at every use, so a changed period counts within the current turn. With 9 seconds
  // elapsed, a drop from 10 to 8 ends the wait at the next test.
  const auto period = [this] { return GameHost::GameDB->LobbyStatusDic.At(function); };
  const auto mayRun = [this, app = App::Instance()] { return isOn && !app->IsPaused(); };

  Process->SetValue(0);
  while (true) {
    // Counts tics of 0.1, so a period of 5 takes about fifty. Time spent switched off or paused is
    // not counted.
    for (float elapsed = 0; elapsed < period();) {
      co_await RealSeconds(ticTime);
      elapsed += ticTime;
      Process->SetValue(elapsed / period());
      // Waiting after the tic holds the bar where it stands. It also covers the last tic, so the
      // act does not start while the switch is off or the game paused.
      co_await WaitUntil(mayRun);
    }
    act();

    // Leaves the full bar on screen for a frame before it is emptied.
    co_await NextFrame();
    Process->SetValue(0);
    co_await WaitUntil(mayRun);
  }
}

void UIAutoFunc::showResult(int stringID) {
  StateString->ChangeStringID(stringID);
  ShowStateText();
}

void UIAutoFunc::ShowStateText() {
  // The earlier text is stopped first, or two routines would pull the same alpha up and down. The
  // new one carries on from the alpha it finds.
  resultText.Stop();
  resultText = StartRoutine(ShowResultText());
}

Routine UIAutoFunc::ShowResultText() {
  // From nothing, the text takes half a second to appear, stays for one and takes one more to
  // fade.
  constexpr float kFadeInRate = 2, kFadeOutRate = 1, kShownSeconds = 1;

  StateText->Host()->SetActive(true);
  while (StateText->Color.a < 1) {
    co_await NextFrame();
    StateText->Color.a = Clamp01(StateText->Color.a + kFadeInRate * Clock::RealDelta());
    co_await App::WhilePaused();
  }
  co_await RealSeconds(kShownSeconds);
  while (StateText->Color.a > 0) {
    co_await NextFrame();
    StateText->Color.a = Clamp01(StateText->Color.a - kFadeOutRate * Clock::RealDelta());
    co_await App::WhilePaused();
  }
  StateText->Host()->SetActive(false);
}

// Summoning

UIAutoCreator::UIAutoCreator() : UIAutoFunc(eLobbyStatus::AutoCreate, UserProperty::ActiveAutoCreate) {}

void UIAutoCreator::act() {
  constexpr int kSummoned = 51300040, kStackEmpty = 51300041, kLobbyFull = 51300042;

  // A turn that can summon nothing is spent all the same: it shows its reason, and the next try
  // comes a full period later.
  if (UserProperty::CreatorStack <= 0) return showResult(kStackEmpty);
  if (!GameHost::GameDB->HasEmptyRoomLobby()) return showResult(kLobbyFull);

  const auto lobby = LobbyRuler::LobbyBind();
  lobby->BeastCreator->SummonBeast(lobby->GetRandomPosInsideFence(UIBeastCreator::kSummonMargin),
                                   /*showWarning=*/true, /*forceSummon=*/false);
  showResult(kSummoned);
}

// Merging

UIAutoUnion::UIAutoUnion() : UIAutoFunc(eLobbyStatus::AutoUnion, UserProperty::ActiveAutoUnion) {}

void UIAutoUnion::ExecuteAutoUnion(bool showWarning, bool isOverClock) {
  constexpr int kMerged = 51300050, kNoPair = 51300051, kNoMeat = 51300052;
  constexpr float kScatter = 3;

  int result = kMerged;
  // Only the first of the pair is asked about meat, as both are of the same kind. The overclock
  // skips that question, in line with `spendMeat` below.
  if (const auto pair = FindUnionableSpirits(); !pair) {
    result = kNoPair;
  } else if (!isOverClock && !LobbyRuler::IsEnoughMeatUnion(pair->first)) {
    result = kNoMeat;
  } else {
    // The result lands near the midpoint, up to 3 away on each axis. Beasts at (0, 0) and (4, 2)
    // have their middle at (2, 1), so x falls between -1 and 5 and y between -2 and 4.
    const Vec2 middle = (pair->first->Position() + pair->second->Position()) / 2.f;
    const Vec2 scatter{Random::Range(-kScatter, kScatter), Random::Range(-kScatter, kScatter)};
    GameHost::LobbyRuler->RequestUnion(pair->first, pair->second, Vec3(middle + scatter, 0),
                                       /*isMenual=*/false,
                                       /*spendMeat=*/!isOverClock);
  }
  if (showWarning) showResult(result);
}

std::optional<UIAutoUnion::Pair> UIAutoUnion::FindUnionableSpirits() {
  constexpr float kWholeLobby = 50;

  // Goes up through the known ids, as in 10, 11, 20, 21, so the first pair found is the lowest.
  // One free beast is tried for each id, and if it has no partner the search moves on.
  for (int id = GameHost::GameDB->defaultNewBeastID; id <= UserProperty::BeastKnownMaxID;
       id = GetNextBeastID(id)) {
    const auto candidate = GetAnySpirit(id);
    if (!candidate || !LobbyRuler::IsStageUnionableBeastGrade(id)) continue;
    if (const auto partner = GameHost::LobbyRuler->FindSameSpirit(candidate, kWholeLobby, false)) {
      return Pair{candidate, partner};
    }
  }
  return std::nullopt;
}

Ref<BeastSpirit> UIAutoUnion::GetAnySpirit(int findID) {
  for (const auto& baby : GameHost::LobbyRuler->Babies) {
    // A beast that is not free to merge is passed over, so another with the same id can still be
    // found.
    if (baby->ID() == findID && baby->IsFreeToMerge()) return baby;
  }
  return nullptr;
}
