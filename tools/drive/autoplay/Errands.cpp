// The chores that are a tap or two.
#include "battle/stage/SubScene_Battle.h"
#include "battle/stage/ending/Ending.h"
#include "battle/stage/flow/GameHostBattle.h"
#include "battle/stage/support/UISupportFires.h"
#include "core/App.h"
#include "core/ui/UITabMenu.h"
#include "drive/Targets.h"
#include "drive/autoplay/Chores.h"
#include "drive/autoplay/Sight.h"
#include "engine/render/Camera.h"
#include "engine/ui/Ui.h"
#include "lobby/MainMenuTabs.h"
#include "lobby/Scene_World.h"
#include "meta/options/UIOptionWindow.h"
#include "meta/quests/UIRewardItem.h"
#include "meta/shop/UIShopGamePart.h"
#include "meta/shop/UIShopGamePartItem.h"

namespace drive {

using engine::Clock;

namespace {

// The quests, the book of beasts and the boss library share a screen.
std::vector<Ref<UIRewardItem>> RewardRows() {
  constexpr int kRewardsPlace = 4;
  const auto screen = Lobby().MainMenu->TabElements.at(kRewardsPlace).ActiveObjs.front();
  return screen->GetAllInChildren<UIRewardItem>(engine::Search::All);
}

}  // namespace

void ClaimRewards(Hands& hands) {
  constexpr int kMostClaims = 30;
  // Without the notice there is nothing to claim, and the visit to the rewards screen is saved.
  if (!IsUnlocked(kRewardsTab) || !Lobby().RewardNoticeMain->ActiveSelf()) return;

  for (const auto& row : RewardRows()) {
    // A row may have several rewards to give in turn, so it is looked at again after each tap. The
    // cap keeps one row from holding up the round.
    for (int claim = 0; claim < kMostClaims; ++claim) {
      if (!row->Host()->ActiveSelf() || !row->GetButton->Interactable || !hands.Tap(row->GetButton)) break;
    }
  }
}

// With gold if it can; with candy only once the merging has come to a stop.
void BuyMeat(Hands& hands) {
  constexpr int kMergesInStock = 60;
  if (!IsUnlocked(kShopTab)) return;

  const int merge = Rules().GetBeastUnionCost(UserProperty::BeastKnownMaxID);
  // The stock is measured in merges of the best known species. If one costs 10 meat, buying starts
  // below 600, and candy is considered only below 10. One call buys at most once.
  if (UserProperty::Meat.Value() >= kMergesInStock * merge) return;

  const UIShopGamePart& market = *Screens().ShopGamePart;
  const auto forGold = market.MeatGoldItemDic.begin()->second;
  const auto forCandy = market.MeatEggItemDic.begin()->second;
  if (UserProperty::Gold.Value() >= Rules().GetShopMeatGoldCost()) {
    hands.Tap(forGold->BuyButton);
  } else if (UserProperty::Meat.Value() < merge && UserProperty::Candy.Value() >= forCandy->Price) {
    hands.Tap(forCandy->BuyButton);
  }
}

void FireSupport(Hands& hands) {
  constexpr eCoolTime kCoolTimes[] = {eCoolTime::BattleAssistA, eCoolTime::BattleAssistB,
                                      eCoolTime::BattleAssistC};
  if (GameHost::IsStageChanging) return;

  // The index walks along with the cool times, so their order must be that of the buttons. A
  // button that cannot be tapped now is left for the next call.
  for (int index = 0; const eCoolTime coolTime : kCoolTimes) {
    const auto button = GameHost::Bind->Battle->UISupportFires->Buttons.at(index++);
    if (button->Host()->ActiveInHierarchy() && !UserProperty::IsUnderCoolTime(coolTime)) hands.Tap(button);
  }
}

// It asks for two taps: one on the creator, and one anywhere.
void WatchEnding(Hands& hands) {
  constexpr double kPatience = 300;

  // The wait belongs to the loop header, so it also follows the `continue` below and gives an
  // ending that is not there yet time to appear.
  for (const double start = Clock::RealTime(); IsEndingOn(); hands.Wait(1)) {
    if (Clock::RealTime() - start > kPatience) throw std::runtime_error("The ending does not end");
    const auto ending = App::Instance()->Ending;
    if (!ending) continue;
    const auto creator = ending->Host()->GetInChildren<engine::Button>();
    // If there is no button, or it cannot be reached, the tap goes to the middle of the screen,
    // which serves as the tap anywhere.
    hands.TapAt((creator ? Reach(creator->Host()) : std::nullopt).value_or(engine::kScreenSize / 2.f));
  }
}

void ChooseLowFrameRate(Hands& hands) {
  constexpr int kLowRate = 30;
  if (Clock::TargetFrameRate == kLowRate) return;

  const UIOptionWindow& options = *Lobby().OptionWindow;
  // The order matters: open the options, step the rate down, close them. Each Tap calls
  // CloseWindows first, but the options window is not among those that it closes, so it stays open
  // between the taps.
  for (const auto& button : {Lobby().Option, options.Frame.Left, options.Close}) {
    // This runs once, before the rounds begin, so no later round would make up for a missed tap.
    if (!hands.Tap(button)) throw std::runtime_error("Cannot reach " + PathOf(*button->Host()));
    hands.Wait(1);
  }
}

}  // namespace drive
