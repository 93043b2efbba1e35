/*
 * Lets the player choose whether the creator summons the basic beast or the upgraded one, and
 * guides a first use of that choice. The choice lives in UserProperty::ActiveCreatorUpgrade, which
 * StartSwitch flips at once while the knob merely slides after it. The hint watches the same flag
 * and needs no call from the selector. Initialize has to come first, because it takes the measure
 * from which the knob's default place is worked out.
 */
#include "lobby/UIBeastCreateSelector.h"

#include "core/App.h"
#include "core/GameHost.h"
#include "core/assets/BeastElements.h"
#include "core/ui/UIService.h"
#include "data/GameData.h"
#include "data/Localize.h"
#include "data/UserProperty.h"
#include "engine/text/Format.h"
#include "engine/ui/Ui.h"
#include "lobby/LobbyRuler.h"

using namespace engine;

int UIBeastCreateSelector::upgradeLv() {
  return UserProperty::LobbyFuncLevel.At(eLobbyStatus::CreatorUpgrade);
}

// Species lie ten ids apart, so level 3 gives the default id plus 30.
int UIBeastCreateSelector::upgradeBeastID() { return GameHost::GameDB->defaultNewBeastID + upgradeLv() * 10; }

int UIBeastCreateSelector::currentBeastID() {
  return UserProperty::ActiveCreatorUpgrade ? upgradeBeastID() : GameHost::GameDB->defaultNewBeastID;
}

float UIBeastCreateSelector::defaultIconPos() const { return iconWidth + LayoutGroup->Spacing; }

void UIBeastCreateSelector::Initialize() {
  // Despite its name this holds the icon's height, since the knob moves along y. It must be set
  // before SetShowSelector, which uses it through defaultIconPos.
  iconWidth = SelectIconRect->Size().y;
  SelectButton->OnClick.Add([self = Ref(this)] { self->StartSwitch(); });
  SetUpgradeIcon();
  SetShowSelector();
  isInitialized = true;
}

// Reads the level when called, so it has to be called again after an upgrade for the new beast to
// show.
void UIBeastCreateSelector::SetUpgradeIcon() {
  UpgradeTargetIcon->Sprite = App::Instance()->BeastElements->GetLobbyBeastIconSprite(upgradeBeastID());
  UpgradeTargetBackground->Color = GameHost::GameDB->GetBeastGradeColor(upgradeBeastID());
}

void UIBeastCreateSelector::SetShowSelector() {
  Host()->SetActive(isEnableSelector());
  // The knob is put in place directly, without the slide.
  putKnob(UserProperty::ActiveCreatorUpgrade ? upgradeIconPos : defaultIconPos());
}

void UIBeastCreateSelector::StartSwitch() {
  constexpr int kNowSummons = 99999900;

  if (!isInitialized || GameHost::LobbyRuler->IsOnClickBeast) return;
  // Flipped before the splash is worded and the slide chosen, as both go by the new setting.
  UserProperty::ActiveCreatorUpgrade = !UserProperty::ActiveCreatorUpgrade;
  App::Instance()->UI->ShowSplash(Format(Localize::Word(kNowSummons), Localize::Word(currentBeastID())));
  // Ends a slide still under way. The next one starts from where the knob stands, so quick taps do
  // not make it jump.
  StopAllRoutines();
  StartRoutine(UserProperty::ActiveCreatorUpgrade ? SwitchToUpgrade() : SwitchToDefault());
}

// This is a plain function that returns another's routine, so the sound plays on the call and not
// when the routine first runs.
Routine UIBeastCreateSelector::SwitchToUpgrade() {
  App::PlayUISound("Lobby_TurnOn");
  return slideKnob(upgradeIconPos);
}

Routine UIBeastCreateSelector::SwitchToDefault() {
  App::PlayUISound("Lobby_TurnOff");
  return slideKnob(defaultIconPos());
}

Routine UIBeastCreateSelector::slideKnob(float target) {
  constexpr float kJerk = 250, kCloseEnough = 0.01f;

  // Each frame covers a share of the remaining gap, and the share grows with time. At 60 frames a
  // second the first step covers about a sixth: 10 of a gap of 60.
  float speed = 10, acceleration = 1;
  for (float position = SelectRect->AnchoredPosition().y; std::abs(target - position) > kCloseEnough;) {
    co_await NextFrame();
    speed += Clock::RealDelta() * acceleration;
    acceleration += Clock::RealDelta() * kJerk;
    position = Lerp(position, target, Clock::RealDelta() * speed);
    putKnob(position);
  }
  // The loop stops just short of the target or past it, so the exact place is set here.
  putKnob(target);
}

void UIBeastCreateSelector::putKnob(float position) { SelectRect->SetAnchoredPosition({0, position}); }

// The hint

void UIBeastCreatorSelectorTutorial::ShowTutorial() {
  constexpr Vec3 kPopupPlace{0, 14, 10};

  // At level 0 there is no upgrade to switch to, and a hint once completed does not come back.
  if (UserProperty::LobbyFuncLevel.At(eLobbyStatus::CreatorUpgrade) == 0 ||
      UserProperty::IsClearedTutorialCreatorSelector) {
    return;
  }
  Circle->SetValue(0);
  Circle->Host()->SetActive(true);
  Popup->Host()->SetPosition(kPopupPlace);
  Popup->Host()->SetActive(true);
  // A second call begins the hint anew instead of running two on one circle.
  StopAllRoutines();
  StartRoutine(guide());
}

// The popup stays until the setting has changed, and the circle until the upgrade is on. Starting
// from the default, one switch does both; starting from the upgrade, the player has to switch off
// and on again. The flag is read only between pulses, so switching twice within one goes
// unnoticed.
Routine UIBeastCreatorSelectorTutorial::guide() {
  const bool atFirst = UserProperty::ActiveCreatorUpgrade;
  while (UserProperty::ActiveCreatorUpgrade == atFirst) co_await pulse();
  Popup->Host()->SetActive(false);

  while (!UserProperty::ActiveCreatorUpgrade) co_await pulse();
  Circle->SetValue(0);
  Circle->Host()->SetActive(false);
  // Set only at the end, so a hint broken off earlier can be shown again.
  UserProperty::IsClearedTutorialCreatorSelector = true;
}

Routine UIBeastCreatorSelectorTutorial::pulse() {
  // Filling takes 1 / 1.75, or about 0.57 seconds, which makes a pulse last about 0.95 in all.
  constexpr float kFillRate = 1.75f, kFullSeconds = 0.33f, kEmptySeconds = 0.05f;

  // Placed again at each pulse, so the circle follows if the selector has moved.
  placeCircle();
  while (Circle->Value() < 1) {
    co_await NextFrame();
    Circle->SetValue(Circle->Value() + Clock::RealDelta() * kFillRate);
  }
  co_await RealSeconds(kFullSeconds);
  Circle->SetValue(0);
  co_await RealSeconds(kEmptySeconds);
}

void UIBeastCreatorSelectorTutorial::placeCircle() {
  constexpr Vec3 kRise{0, 1.31f, 0};
  Circle->Host()->SetPosition(SelectorT->Position() + kRise);
}
