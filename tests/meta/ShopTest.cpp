#include <cstdlib>

#include "core/App.h"
#include "core/ui/UIService.h"
#include "core/ui/UIStringController.h"
#include "core/ui/UIWindowElement.h"
#include "data/save/SaveText.h"
#include "engine/storage/Settings.h"
#include "engine/storage/Store.h"
#include "meta/shop/IAPSystem.h"
#include "meta/shop/LobbyIAP.h"
#include "meta/shop/PackIds.h"
#include "meta/shop/PackWindows.h"
#include "meta/shop/UIChangeInfoByCountry.h"
#include "meta/shop/UIShopADPart.h"
#include "meta/shop/UIShopADPartItem.h"
#include "meta/shop/UIShopGamePart.h"
#include "meta/shop/UIShopGamePartItem.h"
#include "meta/shop/UIShopIAPInitializeCheck.h"
#include "meta/shop/UIShopIAPPart.h"
#include "meta/shop/UIShopIAPPartItem.h"
#include "platform/sdk/ResultReceivers.h"
#include "support/Installation.h"
#include "support/LobbyPageTest.h"

namespace {

using U = UserProperty;
using engine::Settings;

class Shop : public LobbyPageTest {
 protected:
  Shop() {
    // The callback holds this object's address, so it must be gone before the log it writes to;
    // the destructor sees to that by putting an empty listener in its place.
    engine::Log::Listen([this](auto, std::string_view line) { log.emplace_back(line); });
  }
  ~Shop() override { engine::Log::Listen({}); }

  // How often the store's stand-in was told that.
  int Told(std::string_view piece) const {
    // Counts lines, not occurrences: a line that holds the piece twice still adds one. The prefix
    // keeps the game's own log lines out of the count.
    return std::ranges::count_if(log, [&](const auto& line) {
      return line.starts_with("[StandIn]") && line.find(piece) != line.npos;
    });
  }

  // What the game would find if it were killed now.
  static Json Stored() { return Json::parse(save::getDecryptData(engine::Store::Get(U::SAVE_KEY)).value()); }

  static bool ShowsPopup() { return App::Instance()->UI->PopupWindow->Host()->ActiveInHierarchy(); }
  static std::string PopupText() { return App::Instance()->UI->PopupWindow->Content->GetText(); }
  // A failed assertion here leaves only this helper; the calling test goes on. The two frames let
  // the tap on the button take effect before the caller looks at the wallet or at a following
  // popup.
  void ClosePopup() {
    ASSERT_TRUE(ShowsPopup());
    Game().Tap(drive::Locate(App::Instance()->UI->PopupWindow->RButton->Host()));
    Play("frames 2");
  }

 private:
  std::vector<std::string> log;
};

// Free gifts

class Gifts : public Shop {
 protected:
  static UIShopADPart& Part() { return *GameHost::LobbyRuler->ShopADPart; }
  static Ref<UIShopADPartItem> Row(eCoolTime type) { return Part().ItemDic.At(type); }
};

TEST_F(Gifts, AWatchedVideoPaysOnceAndIsSavedWithItsCoolTime) {
  Open({"Shop"}, {{"Property_Candy", 0}});
  EXPECT_FALSE(Shows("PacksTab"));

  // The card is closed after one second, before the video has run its course, so there is neither
  // a reward nor a cool time.
  Play("tap ADRecovery/Body/Watch\n wait 1\n tap StandInCard/Canvas/Panel/Close\n wait 4");
  EXPECT_EQ(U::Candy.Value(), 0);
  EXPECT_FALSE(U::IsUnderCoolTime(eCoolTime::ADRecovery));

  // Left alone, the same video pays. The save is read at once, which shows that the reward is
  // stored without a further step by the player.
  Play("tap ADRecovery/Body/Watch\n wait 3.5");
  EXPECT_EQ(Stored()["Property_Candy"], 200);
  EXPECT_EQ(Row(eCoolTime::ADRecovery)->RemainTime->GetText(), "19:59");
  // The gift is now cooling down, so this tap must change nothing: the candy stays at 200.
  Play("tap ADRecovery/Body/Watch\n wait 4");
  EXPECT_EQ(U::Candy.Value(), 200);

  // Wiping the finish time in memory first means that the value checked below can only come from
  // the stored data. 1195 is twenty minutes less the moment already gone at 19:59 and the 4
  // seconds waited since.
  U::CoolTimeFinishDic.Set(eCoolTime::ADRecovery, {});
  ASSERT_TRUE(U::LoadLocalData(""));
  EXPECT_NEAR(U::GetRemainCoolTime(eCoolTime::ADRecovery).TotalSeconds(), 1195, 1);
}

TEST_F(Gifts, ABuffLastsItsCoolTimeAndIsNotWornDownByOtherVideos) {
  Open({"Shop"});
  Play("tap ADSpeedBuff/Body/Watch\n wait 3.5");
  EXPECT_FLOAT_EQ(engine::Clock::TimeScale, 1.5f);

  Play("wait 10");
  const double before = U::GetRemainCoolTime(eCoolTime::ADSpeedBuff).TotalSeconds();
  // Watching takes over three seconds, yet the buff's remaining time may differ from the earlier
  // reading by half a second at most: time spent on a video is not taken from a running buff.
  Play("tap ADCandy/Body/Watch\n wait 3.2");
  EXPECT_NEAR(U::GetRemainCoolTime(eCoolTime::ADSpeedBuff).TotalSeconds(), before, 0.5);
  EXPECT_NEAR(U::GetRemainCoolTime(eCoolTime::ADCandy).TotalSeconds(), 600, 0.5);

  // The absence outlasts the 600 seconds of the candy gift but not the cool time of the speed
  // buff, so one row is ready while the other still waits.
  Play("away 600\n wait 1");
  EXPECT_TRUE(Row(eCoolTime::ADCandy)->ADButton->Interactable);
  EXPECT_EQ(Row(eCoolTime::ADCandy)->RemainTime->GetText(), "Ready!");
  EXPECT_FALSE(Row(eCoolTime::ADSpeedBuff)->ADButton->Interactable);
  // The gauge fills as the cool time passes. The ten seconds waited, the 600 away and a second or
  // two around them have brought it just past the middle.
  EXPECT_NEAR(Row(eCoolTime::ADSpeedBuff)->CoolGauge->Value(), 0.51, 0.01);
  // A full gauge of its own colour tells a ready gift from one that is cooling down.
  EXPECT_EQ(Row(eCoolTime::ADCandy)->CoolGauge->Image->Color, Row(eCoolTime::ADCandy)->ReadyColor);
  EXPECT_EQ(Row(eCoolTime::ADSpeedBuff)->CoolGauge->Image->Color, Row(eCoolTime::ADSpeedBuff)->CoolingColor);
  EXPECT_NE(Row(eCoolTime::ADCandy)->ReadyColor, Row(eCoolTime::ADCandy)->CoolingColor);
}

TEST_F(Gifts, OnlyTheTestChannelMayWatchAgainAtOnce) {
  Open({"Shop"});
  // The permissive channel stands between two strict ones, so the last round also proves that a
  // button left open by channel 6 is shut again.
  for (auto [channel, mayWatch] : {std::pair{1, false}, {6, true}, {15, false}}) {
    Settings::Override({{"channel", channel}});
    // The reward handler is called directly, with no video played, and the button is read straight
    // after it.
    Part().OnSuccessRewardAD(eCoolTime::ADCandy);
    EXPECT_EQ(Row(eCoolTime::ADCandy)->ADButton->Interactable, mayWatch) << channel;
  }
}

TEST_F(Gifts, OfTheFailuresOnlySoldOutPaysAndOnlyWhenItsPopupCloses) {
  using enum eRewardVideoResult;
  Open({"Shop"}, {{"Property_Candy", 0}});
  // The paying case has to stay last: the wallet is expected to be empty before each popup closes,
  // and the 100 candy would break that check in a later round.
  for (auto [result, candy] : {std::pair{UNKNOWN, 0}, {FAIL_LOAD, 0}, {SOLD_OUT, 100}}) {
    // No video was really started, so the start time that goes with the result is supplied by
    // hand.
    Part().ADStartTime = App::CurrentTime();
    Part().OnCompleteRewardAD(result);
    EXPECT_EQ(U::Candy.Value(), 0);
    ASSERT_TRUE(ShowsPopup());
    Play("key Escape\n frames 2");
    EXPECT_EQ(U::Candy.Value(), candy);
  }
}

TEST(Restart, AVideosCoolTimeAndAPurchaseOutliveTheGame) {
  Installation game;
  // Only the first run gets these options. The second is given nothing but a clock, so whatever it
  // finds was left on the installation by the first.
  const std::string options =
      game.Settings({{"channel", 15}}) +
      game.Load({{"Property_Tutorial", 2000}, {"Score_AccountLevel", 19}, {"Property_Candy", 0}});
  // The pack brings 4300 candy, as the payment test below shows, and the video the other 100,
  // which makes 4400.
  game.Play(
      "world\n tap ShopTab\n wait 0.5\n tap GiftsTab\n wait 0.5\n tap ADCandy/Body/Watch\n wait 4\n"
      "tap PacksTab\n wait 2\n reveal com.tmx.candy.price5000/Body/Buy\n tap "
      "com.tmx.candy.price5000/Body/Buy\n"
      "wait 0.5\n tap StandInCard/Canvas/Panel/Buttons/Pay\n wait 0.5\n expect /Property_Candy == 4400",
      options + "--now 2026-06-01T12:00:00Z");
  // Five minutes of the ten have passed, so the row shows 05:0 and some digit; leaving the last
  // one out allows for the seconds the script itself takes. Watching again must not add to the
  // 4400.
  game.Play(
      "world\n expect /IAP_Times == 1\n expect /Property_Candy == 4400\n tap ShopTab\n wait 0.5\n"
      "tap GiftsTab\n wait 0.5\n see 05:0\n tap ADCandy/Body/Watch\n wait 4\n expect /Property_Candy == 4400",
      "--now 2026-06-01T12:05:00Z");
}

// The market

class Market : public Shop {};

TEST_F(Market, MeatMovesToItsNextPriceAndButtonsFollowTheWallet) {
  Open({"Shop", "Market"}, {{"Property_Candy", 214}, {"Property_Meat", 0}, {"Property_Gold", 0}});
  const auto forCandy = Lobby().ShopGameMeatEggItem;
  // The first portion costs 100 of the 214 candy. That leaves 114 against a next price of 115, a
  // single candy short, which is what the shut button and the gauge of 114/115 express.
  Play("tap MeatForCandy/Body/Buy");
  EXPECT_EQ(U::Meat.Value(), 1500);
  EXPECT_EQ(forCandy->Cost->GetText(), "115");
  EXPECT_EQ(TextOf("MeatForCandy/Body/Name"), "1,800 meat");
  EXPECT_FALSE(forCandy->BuyButton->Interactable);
  EXPECT_FLOAT_EQ(forCandy->CostGauge->Value(), 114.f / 115);
  Play("wait 0.3");
  ClosePopup();
  // One more candy meets the price exactly. The button has to open from the change in the wallet
  // alone, as no frame is played in between.
  U::Candy.Add(1);
  EXPECT_TRUE(forCandy->BuyButton->Interactable);

  const auto forGold = Lobby().ShopGameMeatGoldItem;
  EXPECT_FALSE(forGold->BuyButton->Interactable);
  // Adding just the price makes the purchase possible and lets the gold end at zero. The meat
  // grows by 1000, from 1500 to 2500.
  U::Gold.Add(forGold->MeatCost);
  Play("tap MeatForGold/Body/Buy\n wait 0.3");
  EXPECT_EQ(U::Meat.Value(), 2500);
  EXPECT_EQ(U::Gold.Value(), 0);
  EXPECT_TRUE(ShowsPopup());
}

TEST_F(Market, HoldingBuysMeatForGoldAgainAndAgainWithoutAPopup) {
  // So much gold keeps the wallet from being what ends the repeated purchases.
  Open({"Shop", "Market"}, {{"Property_Gold", 1e12}});
  const int before = U::BuyGoodsCountMeatGold;
  // The finger is never lifted here. A tap on this button ends in a popup, as the test above
  // shows, while a hold buys three times in 1.3 seconds and shows none.
  Play("press MeatForGold/Body/Buy\n wait 1.3");
  EXPECT_EQ(U::BuyGoodsCountMeatGold - before, 3);
  EXPECT_FALSE(ShowsPopup());
}

TEST_F(Market, SpeedUpsAddTheirDaysUntilTheStockIsFull) {
  Open({"Shop", "Market"}, {{"Property_Candy", 50000}});
  const auto week = GameHost::LobbyRuler->ShopGamePart->SpeedItemDic.At("speedbuff.candy7");
  EXPECT_EQ(week->Host()->SiblingIndex(), 1);

  // Each round checks that the stock is still open, then adds seven days to what is left: 7, 14
  // and so on up to 35, after which the mask covers the item.
  for (int weeks = 1; weeks <= 5; ++weeks) {
    EXPECT_FALSE(week->MaxMask->ActiveSelf());
    Play("tap speedbuff.candy7/Body/Buy\n wait 0.3");
    ClosePopup();
    EXPECT_NEAR(U::GetRemainShopSpeedBuffTime().TotalDays(), 7 * weeks, 0.01);
  }
  EXPECT_FLOAT_EQ(engine::Clock::TimeScale, 1.5f);
  EXPECT_TRUE(week->MaxMask->ActiveSelf());
  // With the stock full, the one-day item must refuse too. The five weeks took 40000 of the 50000
  // candy, and the 10000 left show that this tap cost nothing.
  Play("tap speedbuff.candy1/Body/Buy");
  EXPECT_EQ(U::Candy.Value(), 10000);
}

// Paid goods

class Paid : public Shop {
 protected:
  static constexpr auto kPay = "tap StandInCard/Canvas/Panel/Buttons/Pay\n frames 2";

  Paid() { Settings::Override({{"channel", 15}}); }

  static UIShopIAPPart& Part() { return *GameHost::LobbyRuler->ShopIAPPart; }
  // Passes a successful payment straight to the receiver of the SDK's results, with no card on the
  // screen, and returns whether the game accepted it.
  static bool Receive(const std::string& storeId) {
    return Nimbra::NimbraSdkPayResult().OnPayResult(true, storeId, "order", "", "");
  }
  void Buy(const std::string& id) {
    TapInList(id + "/Body/Buy");
    Play(kPay);
  }
};

TEST_F(Paid, APaymentIsGrantedSavedAndAcknowledgedOnceAndACancelledOneIsNot) {
  Open({"Shop"}, {{"Property_Candy", 0}});
  Play("wait 1.5");
  // The day of the first payment is fixed by that payment: the second one, made on day 9, must
  // still report day 5 while the number of payments goes from 1 to 2.
  U::LoginDays = 5;

  // Cancelling must leave no trace: no candy, no delivery told to the store and no popup.
  TapInList("com.tmx.candy.price5000/Body/Buy");
  Play("tap StandInCard/Canvas/Panel/Buttons/Cancel\n frames 2");
  EXPECT_EQ(U::Candy.Value(), 0);
  EXPECT_EQ(Told("Delivered"), 0);
  EXPECT_FALSE(ShowsPopup());

  Buy("com.tmx.candy.price5000");
  EXPECT_EQ(Stored()["Property_Candy"], 4300);
  EXPECT_EQ(Told("Delivered"), 1);
  EXPECT_EQ(Told(R"("reason":"forty","total_pay_time":1,"first_pay_day":5)"), 1);
  // A candy purchase is not recorded among the packages, for that would make it a thing to be
  // bought only once.
  EXPECT_TRUE(U::PurchasedPackages.empty());

  // The piece of gear comes after the popup, and is saved too.
  EXPECT_TRUE(U::EquipList.empty());
  // Closing the popup is what hands over the gear, so the list is empty before this call and holds
  // one piece, already saved, after it.
  ClosePopup();
  EXPECT_EQ(U::EquipList.size(), 1u);
  EXPECT_EQ(Stored()["Equip_EquipList"].size(), 1u);

  U::LoginDays = 9;
  Buy("com.tmx.candy.price2000");
  EXPECT_EQ(Told(R"("reason":"twenty","total_pay_time":2,"first_pay_day":5)"), 1);
}

TEST_F(Paid, OneTimePacksLeaveTheListAndTheirHeaderGoesWithTheLast) {
  const std::string pack = "com.tmx.pack.onetime.first.price";
  // Two of the four one-time packs are owned from the start, so their rows are hidden at the first
  // visit and the loop has just the other two to buy.
  Open({"Shop"},
       {{"Score_AccountLevel", 19}, {"Property_PurchasedPackage", {pack + "10000", pack + "30000"}}});
  Play("wait 1.5");
  EXPECT_FALSE(Part().ItemDic.At(pack + "10000")->Host()->ActiveSelf());
  EXPECT_FALSE(Part().ItemDic.At(packs::kTopGrowth)->Host()->ActiveSelf());

  for (const std::string& id : {pack + "5000", pack + "50000"}) {
    // The header is looked at before each purchase, so it is proved to stay while one pack is left
    // and to go only after the second.
    EXPECT_TRUE(Part().MarginList[1]->Host()->ActiveSelf());
    Buy(id);
    ClosePopup();
    EXPECT_FALSE(Part().ItemDic.At(id)->Host()->ActiveSelf());
  }
  EXPECT_FALSE(Part().MarginList[1]->Host()->ActiveSelf());
  EXPECT_EQ(Stored()["Property_PurchasedPackage"].size(), 4u);
  EXPECT_TRUE(U::EquipList.empty());
}

TEST_F(Paid, APaymentNeedsNoPageButItNeedsAPlayerAndAKnownProduct) {
  // No save has been loaded yet, so there is no player to receive the goods and the payment is
  // turned down.
  EXPECT_FALSE(Receive("com.lumenfold.quillory.diamonds20"));

  Open({}, {{"Property_Candy", 0}});
  // A fresh system takes the place of the one in use, so nothing a shop page may have set up
  // earlier can help the payments below.
  App::Instance()->IAPSystem = std::make_shared<Pellowick::Service::IAPSystem>();
  // The card is paid for an id that is not in the catalogue; neither the purchase count nor the
  // deliveries may move.
  AdManager::Instance()->RequestIAP("com.lumenfold.quillory.nothing");
  Play(kPay);
  EXPECT_EQ(U::IAPTimes, 0);
  EXPECT_EQ(Told("Delivered"), 0);

  EXPECT_TRUE(Receive("com.lumenfold.quillory.firstgift.39"));
  EXPECT_EQ(U::Candy.Value(), 10000);
}

TEST_F(Paid, TheGoodsComeBackAfterAnOfflineOrInterruptedVisitAndAreListedOnce) {
  constexpr auto kRevisit = "tap MarketTab\n tap PacksTab\n wait 1.5";
  constexpr auto kFirstRow = "com.tmx.pack.onetime.first.price5000/Body/Buy";

  Open({"Shop"});
  // The first visit is cut short at this point: the page has not finished its setup when the loop
  // leaves it and comes back.
  ASSERT_FALSE(Part().IsInitialized);
  // Alternating makes the goods vanish and return twice. Three headers at the end prove that the
  // second return did not append the list again.
  for (bool isOnline : {false, true, false, true}) {
    Settings::Override({{"network", isOnline}});
    Play(kRevisit);
    EXPECT_EQ(Shows(kFirstRow), isOnline);
  }
  EXPECT_EQ(Part().MarginList.size(), 3u);
}

TEST_F(Paid, TheCatalogueAgreesWithTheShopTableAndRefusesOtherIds) {
  Open({});
  auto& store = *App::Instance()->IAPSystem;
  ASSERT_EQ(store.Products().Count(), 16);
  for (const auto& [id, product] : store.Products()) {
    // Addresses are compared, so the lookup has to give the catalogue's own entry and not an equal
    // copy.
    EXPECT_EQ(store.FindByStoreId(product.newId), &product) << id;
    EXPECT_EQ(store.ChangeIAPId(id), id == packs::kFirstGift ? "" : product.newId);
    if (id == packs::kFirstGift) continue;
    const ShopDB& row = GameHost::GameDB->ShopDic.At(id);
    // One comparison covers all four values. The table keeps the price as a number, so 648 becomes
    // ￥648 before it is set against the store's text.
    EXPECT_EQ(std::tuple(row.CandyCount, row.BonusCount, row.GoldCount, "￥" + std::to_string(row.Price)),
              std::tuple(product.CandyCount, product.BonusCount, product.GoldCount, product.LocalizedPrice));
  }

  // Being optional, it tells a refusal from no answer at all. No frame is played before the check,
  // so the refusal must come before the call returns.
  std::optional<bool> wasRequested;
  store.BuyProduct("com.tmx.nothing", [&](bool answer) { wasRequested = answer; }, {});
  EXPECT_EQ(wasRequested, false);
  EXPECT_FALSE(Shows("StandInCard"));
}

TEST_F(Paid, TestModeListsItsOwnPrices) {
  Open({});
  // The mode is switched on before the shop tab is opened, as the rows read below get their prices
  // during that visit.
  Object::FindAll<UIShopIAPInitializeCheck>(engine::Search::All).at(0)->isTestMode = true;
  Play("tap ShopTab\n wait 1.5");
  EXPECT_EQ(Part().ItemDic.At("com.tmx.candy.price100000")->Cost->GetText(), "$ 99.99");
  EXPECT_EQ(Part().ItemDic.At(packs::kTopGrowth)->Cost->GetText(), "");
}

TEST_F(Paid, TheFirstGiftClosesItsWindow) {
  Open({}, {{"Property_Candy", 0}, {"Property_Gold", 0}});
  EXPECT_FALSE(Lobby().lobbyIAP->firstIAPBtn->Host()->ActiveSelf());
  // The button is hidden at this point and cannot be tapped, so its click is raised directly to
  // open the window.
  Lobby().lobbyIAP->firstIAPBtn->OnClick.Raise();
  Play("frames 2");
  EXPECT_EQ(Lobby().firstIAPWindow->goldNum->GetText(), "10000");

  Play("tap FirstGift/Panel/Buy");
  Play(kPay);
  EXPECT_EQ(U::Candy.Value(), 5000);
  EXPECT_EQ(U::Gold.Value(), 10000);
  EXPECT_EQ(Stored()["EnableFirstIAP"], 0);
  EXPECT_FALSE(Lobby().firstIAPWindow->Host()->ActiveSelf());
}

TEST_F(Paid, GrowthPacksComeInOrderAndTheTopOneBringsItsBeastEveryTime) {
  Open({});
  const auto window = Lobby().growthIAPWindow;
  window->Host()->SetActive(true);
  Play("frames 2");
  // The window is headed by the one pack on offer.
  const auto title = window->packName->Host()->Get<engine::Text>();
  EXPECT_EQ(title->GetText(), "Growth pack I");
  EXPECT_EQ(window->description->GetText(), "Big growth pack I");

  for (const std::string next : {"II", "III", "IV", "V"}) {
    EXPECT_FALSE(window->beastReward->ActiveSelf());
    Play("tap GrowthPack/Panel/Buy");
    Play(kPay);
    ClosePopup();
    EXPECT_EQ(PopupText(), "Growth pack " + next + " is now on offer!");
    ClosePopup();
    EXPECT_EQ(window->description->GetText(), "Big growth pack " + next);
    EXPECT_EQ(title->GetText(), "Growth pack " + next);
  }
  EXPECT_TRUE(window->beastReward->ActiveSelf());

  // The same top pack is paid for twice, and each payment must add a beast, giving one and then
  // two. A single popup follows, as there is no further pack to announce.
  for (size_t beasts : {1, 2}) {
    ASSERT_TRUE(Receive("com.lumenfold.quillory.growgift5"));
    ASSERT_EQ(Stored()["Beast_BeastLobby"].size(), beasts);
    EXPECT_EQ(U::BeastInLobby.back()->ID, 1000350);
    EXPECT_EQ(Stored()["Beast_BeastLobby"].back()["IsLock"], true);
    ClosePopup();
    EXPECT_FALSE(ShowsPopup());
    EXPECT_EQ(Stored()["Beast_BeastFirmKnown"]["1000350"], true);
  }
  // Only the four lower packs are recorded. The top one is not, which fits its staying on offer at
  // its price.
  EXPECT_EQ(U::PurchasedGrowthPackages.size(), 4u);
  EXPECT_EQ(window->price->GetText(), "￥648");
}

TEST_F(Paid, AKoreanDeviceGetsItsWithdrawalNoticeInAnyGameLanguage) {
  Open({});
  // The device's locale is set before the page opens, and the game's language is changed only
  // afterwards; the notice has to follow the first and ignore the second.
  setenv("LC_ALL", "ko_KR.UTF-8", 1);
  Play("tap ShopTab\n wait 1.5");
  App::Instance()->ChangeLanguage(eLang::FR);
  const auto notice = Find<UIChangeInfoByCountry>("SmallPrint");
  EXPECT_TRUE(notice->InfoText->GetText().starts_with("구매 후 7일이"));
  EXPECT_EQ(notice->InfoBttnText->GetText(), "상세정보");
}

}  // namespace
