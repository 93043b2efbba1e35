// The supply box: its flight, its offer, and what each content pays.
#include <functional>
#include <optional>

#include "battle/actors/GaugeBar.h"
#include "battle/actors/Wreck.h"
#include "battle/stage/hud/UIBuffIcons.h"
#include "battle/stage/loot/BattleSupplyBoxGenerator.h"
#include "battle/stage/loot/SupplyBoxItems.h"
#include "core/App.h"
#include "core/ui/UIService.h"
#include "core/ui/UIWindowElement.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Graphic.h"
#include "platform/sdk/OutsideSdk.h"
#include "support/BattleTest.h"

namespace {

using engine::Clock;
using enum eSupplyBoxType;

// Takes the supply box from its flight through the touch and the offer to the video, and measures
// what reaches the wallets, the beasts, the wrecks and the game speed. The helpers build on one
// another: Offer flies a box in and touches it, and Watch or a refusal then answers the popup that
// this opened. Wallets and speed are global and carry over from one offer to the next, so the
// tests compare with values taken beforehand or set the starting point again.
class SupplyBoxTest : public BattleTest {
 protected:
  static Ref<BattleSupplyBox> Box() {
    return GameHost::Bind->Battle->ItemBoxParent->GetInChildren<BattleSupplyBox>();
  }
  static Ref<UIWindowElement> Popup() { return App::Instance()->UI->PopupWindow; }
  static bool IsOffering() { return Popup()->Host()->ActiveSelf(); }
  static BattleSupplyBox::Item Make(eSupplyBoxType type) {
    return GameHost::BattelSupplyBoxGenerator->MakeItem(type);
  }
  // Gold, meat and candy, in the order that the `wallet` index of the payment cases relies on. The
  // casts are needed because narrowing to double is not allowed inside the braces.
  static std::array<double, 3> Wallets() {
    return {UserProperty::Gold.Value(), static_cast<double>(UserProperty::Meat.Value()),
            static_cast<double>(UserProperty::Candy.Value())};
  }

  // Until it is in the middle of the view.
  void FlyIn(BattleSupplyBox::Item item, BattleSupplyBox::Item fallback = nullptr) {
    // It escapes to the left, and comes at the first wreck.
    engine::Random::Foretell({0, 0});
    // The foretold numbers have to be in place before the box makes its choices, or its course
    // would differ from run to run.
    Box()->prepareAppear(item, fallback);
    Play("frames 2");
    Until("the box",
          [] { return Box()->Host()->Position().x > App::Instance()->BattleCamera->Host()->Position().x; });
  }

  void Touch(Vec3 offset = Vec3(0)) {
    // The screen point is worked out at the moment of the touch, since box and camera both move.
    // The offset is in world units.
    engine::Input::Feed::Press(
        App::Instance()->BattleCamera->WorldToScreen(Box()->Host()->Position() + offset));
    engine::Input::Feed::Release();
    Play("frames 3");
  }

  void Offer(BattleSupplyBox::Item item, BattleSupplyBox::Item fallback = nullptr) {
    FlyIn(item, fallback);
    Touch();
    // A failed ASSERT leaves only this helper, and the calling test carries on.
    ASSERT_TRUE(IsOffering());
  }

  // And lets all that is dropped be collected.
  void Watch() { Play("tap Advert\n wait 9"); }

  // Turns the offer down in each way there is: the button, the back key, and a video left unfinished.
  void RefuseEachWay(const BattleSupplyBox::Item& item, const std::function<void(const char*)>& unchanged) {
    // The third way starts the video and breaks it off after a second, which must count as a
    // refusal too.
    for (const char* refusal : {"tap Buttons/Left", "key Escape", "tap Advert\n wait 1\n key Escape"}) {
      Offer(item);
      Play(refusal);
      // Leaves time for a reward that would arrive late to show itself before the check.
      Play("wait 4");
      unchanged(refusal);
      // An open offer slows the game to 0.01, so every refusal has to bring the speed back to 1.
      EXPECT_EQ(Clock::TimeScale, 1) << refusal;
    }
  }
};

// It drifts at the height of the tallest buildings' gauges, and passes behind them.
TEST_F(SupplyBoxTest, ItDriftsBehindTheWrecksGauges) {
  StartAt(3);
  FlyIn(Make(Gold));
  // Climbs from the renderer's own object through its parents, so parts at any depth of the box
  // are found.
  const auto isIn = [](const engine::Renderer& renderer, Ref<Object> root) {
    for (auto at = renderer.Host(); at; at = at->Parent()) {
      if (at == root) return true;
    }
    return false;
  };
  std::optional<size_t> lastOfTheBox, firstGauge;
  const auto order = engine::DrawOrder(*App::Instance()->BattleCamera);
  for (size_t i = 0; i < order.size(); ++i) {
    if (isIn(*order[i], Box()->Host())) lastOfTheBox = i;
    // The renderer must hang under a GaugeBar whose parent is a Wreck. This keeps the gauges of
    // beasts out of the comparison.
    const auto gauge = order[i]->Host()->Parent();
    if (!firstGauge && gauge && gauge->Get<GaugeBar>() && gauge->Parent()->Get<Wreck>()) firstGauge = i;
  }
  ASSERT_TRUE(lastOfTheBox && firstGauge);
  // What is drawn later covers what came before, so the last part of the box must precede the
  // first part of any wreck's gauge.
  EXPECT_LT(*lastOfTheBox, *firstGauge);
}

TEST_F(SupplyBoxTest, GoodsArePaidOnceAfterTheVideoAndNeverWithoutIt) {
  StartAt(5);
  // Gold offers scale with the stage, so their bounds are multiples of what a wreck pays for its
  // cracks here. The other goods have fixed bounds.
  const double crackGold = GameHost::BattleWreckGenerator->GetCrackTotalGoldByWreck();
  struct Case {
    eSupplyBoxType type;
    int wallet;
    double least, most;
    // Gold is split into equal coins, and the rest is lost.
    int rounding = 0;
  };
  for (const auto& [type, wallet, least, most, rounding] :
       {Case{Gold, 0, 5 * crackGold, 9 * crackGold, 7},
        {SuperGold, 0, 50 * crackGold, 50 * crackGold, 16},
        {Meat, 1, 150, 350},
        {Candy, 2, 9, 24},
        {Ads, 2, 51, 65}}) {
    SCOPED_TRACE(engine::EnumName(type));
    const auto item = Make(type);
    const double offered = item->GetAmount().Total();
    EXPECT_TRUE(least <= offered && offered <= most) << offered;

    const auto before = Wallets();
    RefuseEachWay(item, [&](const char* refusal) { EXPECT_EQ(Wallets(), before) << refusal; });
    Offer(item);
    Watch();
    // Looks at all three wallets, so a payment into the wrong one fails as well. For meat, the
    // second must grow by exactly the amount offered and the others by 0.
    for (int i = 0; i < 3; ++i)
      EXPECT_NEAR(Wallets()[i] - before[i], i == wallet ? offered : 0, i == wallet ? rounding : 0);
    EXPECT_EQ(Clock::TimeScale, 1);
  }
}

TEST_F(SupplyBoxTest, HealsTheMeteorAndTheSpeedUpTakeEffectOnceAfterTheVideoAndNeverWithoutIt) {
  StartAt(1, {1000010});
  const auto beast = Team().front();
  Until("the beast", [&] { return beast->Position().x > 0; });
  // It stands still, and the meteor falls around it, over the first wreck.
  beast->SetEnabled(false);
  beast->Host()->Translate({10, 0, 0});
  const auto data = UserProperty::BeastSlots.At(0);
  const float full = GameHost::GameDB->GetBeastMaxStamina(1000010);
  const auto stamina = [&] { return data->Stamina() / full; };
  const auto wreck = Wrecks().front();
  const auto icon = GameHost::Bind->Battle->BuffIconHandler->BuffIconObjs.at(
      static_cast<int>(eBuffIconType::SupplyBoxSpeedUp));
  struct Case {
    eSupplyBoxType type;
    std::function<float()> effect;
    float before, after, tolerance;
  };
  // SpeedUp has to come last: it leaves the game at 1.4, while the refusals of each case expect a
  // speed of 1. The plain heal adds a quarter of the maximum, from 0.1 to 0.35, and the super heal
  // fills it up.
  for (const auto& [type, effect, before, after, tolerance] :
       {Case{BeastHeal, stamina, 0.1f, 0.35f, 0.01f},
        {BeastSuperHeal, stamina, 0.1f, 1, 0.01f},
        {Meteo, [&] { return wreck->Stat.HPRate(); }, 1, 0.27f, 0.1f},
        {SpeedUp, [&] { return icon->ActiveSelf() ? 1.f : 0.f; }, 0, 1, 0}}) {
    SCOPED_TRACE(engine::EnumName(type));
    // Back to a tenth for each case, since the heal before has raised it. Without this the super
    // heal would start from 0.35 and its refusals would fail.
    data->SetStamina(full / 10);
    const auto item = Make(type);
    RefuseEachWay(item, [&](const char* refusal) { EXPECT_FLOAT_EQ(effect(), before) << refusal; });
    Offer(item);
    Watch();
    EXPECT_NEAR(effect(), after, tolerance);
  }

  beast->SetEnabled(true);
  // The speed and the icon are checked on five stages before each is cleared, and the fifth clear
  // ends both.
  for (int stage = 0; stage < 5; ++stage) {
    EXPECT_FLOAT_EQ(Clock::TimeScale, 1.4f) << stage;
    EXPECT_TRUE(icon->ActiveSelf()) << stage;
    ChangeStage(eBattleStageState::ForceClear);
    Play("wait 2");
  }
  EXPECT_EQ(Clock::TimeScale, 1);
  EXPECT_FALSE(icon->ActiveSelf());
}

TEST_F(SupplyBoxTest, TheOfferOutlastsTheBackgroundAndAStageChange) {
  // Past stage 100 the normal speed is 1.5, so a speed wrongly reset to 1 after the offer would be
  // noticed.
  StartAt(105);
  const auto item = Make(Ads);
  Offer(item);
  // The offer slows the game without pausing it, so neither the return from the background nor the
  // new stage may restore the speed while it is open.
  EXPECT_FALSE(App::Instance()->IsPaused());
  Play("away 5\n frames 2");
  EXPECT_EQ(Clock::TimeScale, 0.01f);
  ChangeStage(eBattleStageState::ForceClear);
  EXPECT_EQ(Clock::TimeScale, 0.01f);

  const auto before = Wallets();
  Watch();
  EXPECT_EQ(Wallets()[2] - before[2], item->GetAmount().amount);
  EXPECT_EQ(Clock::TimeScale, 1.5f) << "the speed that stage 100 earns";
}

TEST_F(SupplyBoxTest, TheOfferSpeaksThePlayersLanguage) {
  StartAt(5);
  struct Case {
    eSupplyBoxType type;
    const char *english, *chinese;
  };
  const Case cases[] = {{Gold, "Watch a video for gold", "观看广告获取金币"},
                        {Meat, "Watch a video for meat", "观看广告获取肉"},
                        {Ads, "Watch a video for candy", "观看广告获取蓝蛋"},
                        {BeastHeal, "Watch a video to heal your team", "观看广告获取治疗buff"},
                        {Meteo, "Watch a video for an air strike on the whole stage", "观看广告部署全图空袭"},
                        {SpeedUp, "Watch a video to speed up your beasts", "观看广告加快怪兽速度"}};
  for (const auto& [language, button] : {std::pair{eLang::EN, "Get it free"}, {eLang::ZhHans, "免费领取"}}) {
    // The language is switched before any offer is opened, so each popup is filled in the new one.
    App::Instance()->ChangeLanguage(language);
    for (const auto& [type, english, chinese] : cases) {
      SCOPED_TRACE(engine::EnumName(type));
      Offer(Make(type));
      EXPECT_EQ(Popup()->Content->GetText(),
                std::string("\n") + (language == eLang::EN ? english : chinese) + "\n");
      EXPECT_EQ(Popup()->AdttnText->GetText(), button);
      Play("key Escape\n wait 1");
    }
  }
}

TEST_F(SupplyBoxTest, WithoutNetworkOrVideoTheGameGoesOn) {
  StartAt(5);
  engine::Settings::Override({{"network", false}});
  Nimbra::OutsideSdk::Install(std::make_unique<Nimbra::OutsideSdk>());
  // With no network the advert item gives way to the second one, as the picture shows.
  Offer(Make(Ads), Make(SpeedUp));
  EXPECT_EQ(Popup()->Picture->Sprite->Name, "Icon_Supply_SpeedUp");
  Watch();
  EXPECT_FALSE(IsOffering());
  // The speed-up would have given 1.4 and an offer still open 0.01, so 1 means that the offer
  // ended without a reward.
  EXPECT_EQ(Clock::TimeScale, 1);
}

TEST_F(SupplyBoxTest, ItIgnoresTouchesThatAreNotMeantForItAndLeaves) {
  StartAt(5);
  FlyIn(Make(Gold));
  // Lands 3.5 units below the box, close by but outside it.
  Touch({0, -3.5f, 0});

  App::Instance()->RequestPauseGame();
  Touch();
  App::Instance()->RequestResumeGame();

  App::Instance()->UI->ShowGameExitWindow([] {});
  Touch();
  Play("key Escape\n wait 11");
  // None of the three touches may have opened or stopped the box: it is still flying after 11
  // seconds and reaches its end within 3 more.
  EXPECT_EQ(Box()->SupplyBoxState, eSupplyBoxState::Active);
  Play("wait 3");
  EXPECT_EQ(Box()->SupplyBoxState, eSupplyBoxState::ArrivedFinishPos);
}

}  // namespace
