#include "meta/tutorial/MenuLessons.h"

#include "battle/stage/flow/GameHostBattle.h"
#include "core/App.h"
#include "core/ui/UIService.h"
#include "core/ui/UITabMenu.h"
#include "data/Localize.h"
#include "data/PhoneInfo.h"
#include "data/UserProperty.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Pointer.h"
#include "lobby/LobbyRuler.h"
#include "lobby/Scene_World.h"
#include "lobby/SubScene_Lobby.h"
#include "lobby/upgrades/UILevelAccountWindow.h"
#include "lobby/upgrades/UILevelBeast.h"
#include "lobby/upgrades/UILevelBeastItem.h"
#include "lobby/upgrades/UILevelUPButtonEventTrigger.h"
#include "meta/tutorial/UIBeastLockTutorialWindow.h"
#include "meta/tutorial/UITutorial.h"
#include "platform/store/GameService.h"

using namespace engine;

namespace {

constexpr int kLobbyTab = 0, kBeastLevelTab = 2;

}  // namespace

Routine UIScenarioMenuLesson::AppearMainMenuGuide() { return showTapGuide({40, 40}, /*arrowHeight=*/1); }

Routine UIScenarioMenuLesson::leadToTab(int tab) {
  const auto menu = Bind()->MainMenu;
  if (menu->IsSelectedTabIndex(tab)) co_return;

  placeCircle(menu->GetButtonIndex(tab)->Rect()->WorldBox().Center());
  // Lower down it would hide the tab's caption.
  raiseHand(true);
  co_await AppearMainMenuGuide();
  onFakeTap([menu, tab] { menu->RequestActiveTab(tab); });
  co_await WaitUntil([menu, tab] { return menu->IsSelectedTabIndex(tab); });
  hideTapGuide();
}

void UIScenarioLearnBeastLevelUp::Ready() {
  EpisodeTitle = eTutorial::LearnBeastLevelUp;
  NextEpisode = eTutorial::ReturnToLobby;
  BeforLevelUpInit();
  Faker()->OnClick.Clear();
}

Routine UIScenarioLearnBeastLevelUp::Film() {
  constexpr int kLevelUps = 2;

  co_await RealSeconds(0.25);
  co_await leadToTab(kBeastLevelTab);
  co_await RealSeconds(0.33);

  const auto row = GameHost::LobbyRuler->LevelBeast->ItemDic.At(kSecondBeast);
  placeCircle(row->CostGauge->Rect()->WorldBox().Center());
  setLevelUpEnabled(kFirstBeast, false);
  // From above it would hide the first beast's price.
  pointFromBelow(true);
  // The page says that a held button buys level after level, and so it does here: the circle stays while
  // the finger holds it, and comes again after a tap. A tap counts even when the gold does not cover it.
  const auto hold = holdLikeTheRow(*row);
  Faker()->OnClick.Add([this, row] {
    row->LevelUp->OnClick.Raise();
    ++taps;
  });
  co_await AppearLvButtonGuide();
  for (int shownAt = 0; taps < kLevelUps; co_await NextFrame()) {
    // The list switches it on again whenever the gold changes.
    setLevelUpEnabled(kFirstBeast, false);
    if (taps == shownAt || hold->IsButtonHold) continue;
    shownAt = taps;
    hideGuideOnly();
    co_await AppearLvButtonGuide();
  }
  hideTapGuide();
  Destroy(hold->Host()->Get<EventRelay>());
  Destroy(hold);
  pointFromBelow(false);
  co_await RealSeconds(0.2);
}

Ref<UIBeastLevelUPEventTrigger> UIScenarioLearnBeastLevelUp::holdLikeTheRow(const UILevelBeastItem& row) {
  const auto hold = Faker()->Host()->Add<UIBeastLevelUPEventTrigger>();
  hold->LevelUPButton = Faker();
  hold->HoldGauge = row.HoldLevelUp->HoldGauge;
  hold->IsAccelType = row.HoldLevelUp->IsAccelType;
  return hold;
}

void UIScenarioLearnBeastLevelUp::hideGuideOnly() {
  Faker()->SetEnabled(false);
  Arrow()->SetActive(false);
  Circle()->Host()->SetActive(false);
}

void UIScenarioReturnToLobby::Ready() {
  EpisodeTitle = eTutorial::ReturnToLobby;
  NextEpisode = eTutorial::LastEpisode;
  BeforReturnToLobbyInit();
  Faker()->OnClick.Clear();
}

Routine UIScenarioReturnToLobby::Film() {
  co_await leadToTab(kLobbyTab);
  for (int beastID : {kFirstBeast, kSecondBeast}) setLevelUpEnabled(beastID, true);
  co_await RealSeconds(0.2);

  const auto lockLesson = Master()->LockDescriptWindow;
  lockLesson->ShowWindow();
  co_await WaitUntil([lockLesson] { return !lockLesson->IsWindowOpen; });
  co_await RealSeconds(0.33);

  giveStartingPurse();
  EnableTouchPads();
  GameHost::LobbyRuler->RequestBeastTouchEnable();
  co_await NextFrame();
  co_await RealSeconds(2);
  // The purse may have taken the account up a level. Its card is seen once: the gift would hide it and
  // show it again after.
  co_await WaitUntil([] {
    return UserProperty::AccountLevelUpQueue.empty() &&
           !LobbyRuler::LobbyBind()->AccountLevelUp->IsWindowOpen;
  });

  isGiftOpen = true;
  UserProperty::EventReward181214([this] { isGiftOpen = false; }, /*loadedVersion=*/0, /*isNewPlayer=*/true);
  co_await WaitUntil([this] { return !isGiftOpen; });
  co_await RealSeconds(0.5);

  // The world's loading left the sign-in until now.
  if (PhoneInfo::IsEnableNetwork()) {
    co_await RealSeconds(1.2);
    App::Instance()->GameService->Initialize();
    GameHost::Bind->GameServiceChecker->CheckGameService();
  }
  co_await NextFrame();
}

// Everybody leaves the tutorial with the same gold and meat, however long they lingered.
void UIScenarioReturnToLobby::giveStartingPurse() {
  constexpr int kCandy = 100, kGold = 100, kMeat = 2000;
  constexpr int kWellDone = 99999998;

  UserProperty::Candy.Add(kCandy);
  UserProperty::Gold.SetValue(kGold);
  UserProperty::Meat.SetValue(kMeat);
  App::Instance()->UI->ShowSplash(Localize::Word(kWellDone));
  App::PlayUISound("Lobby_BuyGold");
}
