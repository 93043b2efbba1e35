/*
 * Takes the game from the loaded world scene to play, and then handles returns to the application.
 * The constructor starts loading the scene with its two sub-scenes; onSceneBound publishes the
 * binding and starts worldLoading, which sets everything up over many frames while raising the
 * curtain's progress. Two callbacks end the process: onLoadingFinished when the routine is done,
 * and onCurtainLifted when the curtain's effect completes. Only the latter sets CurrentScene to
 * World, and until then OnApplicationWakeUp does nothing. Time away is paid for through
 * SetOfflineGold from both places.
 */
#include "start/WorldPage.h"

#include "battle/stage/SubScene_Battle.h"
#include "battle/stage/flow/GameHostBattle.h"
#include "battle/stage/support/UISupportFires.h"
#include "core/LoadingCurtain.h"
#include "core/sound/SoundSystem.h"
#include "core/ui/UIService.h"
#include "core/ui/UITabMenu.h"
#include "data/GameData.h"
#include "data/Localize.h"
#include "data/UserProperty.h"
#include "data/Words.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Ui.h"
#include "lobby/LobbyRuler.h"
#include "lobby/SubScene_Lobby.h"
#include "lobby/UIBeastCreateSelector.h"
#include "lobby/UIBeastCreator.h"
#include "lobby/UIBeastTrash.h"
#include "lobby/equip/UIEquip.h"
#include "lobby/lanes/UIMutantMachine.h"
#include "meta/options/UIOptionWindow.h"
#include "meta/shop/CheckDependedIAP.h"
#include "meta/shop/UIShopPart.h"
#include "meta/tutorial/UITutorial.h"
#include "platform/AdManager.h"
#include "platform/store/GameService.h"
#include "start/GameHostStart.h"

using namespace engine;

namespace {

constexpr auto kBattleScene = "SubScene_Battle", kLobbyScene = "SubScene_Lobby";
// Any progress from 1 up lifts the curtain.
constexpr float kComplete = 2;

void ReportLoadingTime() {
  AdManager::Instance()->ReportEvent("startapp_loading", "end_time", static_cast<float>(Clock::Time()));
}

}  // namespace

WorldPage::WorldPage(Ref<App> app) : Page(app) {
  // Stays muted through the whole load, so that tabs opened by worldLoading make no sound;
  // onLoadingFinished turns it off.
  app->Sound->Fx->Mute = true;
  app->HoldBackKey();  // until the first playable frame, or the tutorial, clears it
  mainAsset.GetLoadObservableWithAddLevel({kBattleScene, kLobbyScene}, [this] { onSceneBound(); });
  Input::MultiTouch = false;
  app->UI->SetCameraFarClipRestore();
  app->UI->ClearBlackOutScreen();
}

void WorldPage::onSceneBound() {
  // A wide or tall window shows the pen's meadow, dimmed, beside the screen.
  Screen::Bars = {"PenGround", Color::Hex(0x7f8f81)};
  // The sub-scenes are found under the names that the constructor asked to load, so both places
  // must use the same constants.
  const auto lobby = mainAsset.SubSceneBindObj.At(kLobbyScene);
  const auto battle = mainAsset.SubSceneBindObj.At(kBattleScene);
  bind = mainAsset.Bind();
  bind->Lobby = lobby->Get<SubScene_Lobby>();
  bind->Battle = battle->Get<SubScene_Battle>();
  // Must precede initializeUIs: the loading steps, the services and the screen's measure all read
  // GameHost::Bind.
  GameHost::SetBind(bind);

  initializeUIs();
  for (const auto& root : {lobby, battle}) {
    root->SetActive(true);
    root->SetPosition(Vec3(0));
  }
}

void WorldPage::initializeUIs() {
  Clock::TimeScale = 1;
  app->UI->SetUIRatio();
  // Holds off input during the load; worldLoading dismisses it near the end.
  app->UI->CallBlocker(/*useIndicator=*/true);
  run(worldLoading(), [this] { onLoadingFinished(); });
  app->LoadingCurtain->OnLoadFXComplete.Add([this] { onCurtainLifted(); });
}

void WorldPage::setProgress(float progress) { app->LoadingCurtain->Process = progress; }

// Each step has a frame to itself, so that the percentage moves between the costly ones.
Routine WorldPage::worldLoading() {
  setProgress(0.05f);
  if (!UserProperty::IsOnTutorial()) bind->GameServiceChecker->CheckGameService();

  bind->Lobby->OptionWindow->Host()->SetActive(false);

  bind->Lobby->BeastTrash->Host()->SetActive(false);

  bind->Lobby->MutantMachine->SetActive(false);
  app->BattleCamera->SetEnabled(true);
  app->LobbyCamera->Clears = false;
  co_await NextFrame();

  setProgress(0.10f);
  // Sets the cameras and measures the screen, so it stays ahead of GameHost::Initialize.
  bind->Initialize();
  co_await NextFrame();

  setProgress(0.13f);
  // The wallets' handlers are subscribed from here on, so a later step that changes gold or candy
  // already reaches LobbyRuler.
  bindMainGUI();
  co_await Frames(2);

  setProgress(0.15f);
  GameHost::Initialize();
  co_await NextFrame();

  setProgress(0.28f);
  GameHost::LobbyRuler->LoadBeasts();
  GameHost::LobbyRuler->LateInitialize();
  co_await NextFrame();

  setProgress(0.54f);
  GameHost::InitializeBattle();
  co_await NextFrame();

  setProgress(0.68f);
  GameHost::InitializeSubscribes();
  co_await NextFrame();

  setProgress(0.70f);
  co_await NextFrame();

  // These tabs build their lists when first opened.
  for (int tab : {2, 3}) {
    // Gives 0.72 for tab 2 and 0.73 for tab 3, between the 0.70 before and the 0.82 after.
    setProgress(0.70f + tab * 0.01f);
    bind->Lobby->MainMenu->RequestActiveTab(tab);
    co_await Seconds(0.05f);
    co_await NextFrame();
  }
  setProgress(0.82f);
  bind->Lobby->MainMenu->RequestActiveTab(0);
  co_await NextFrame();

  setProgress(0.93f);
  bind->Lobby->ActiveLockButton();
  co_await NextFrame();

  app->UI->DismissBlocker();
  co_await NextFrame();
  GameHost::GameDB->ReloadBuffIcons();
  co_await NextFrame();

  GameHost::LobbyRuler->EquipMaster->ShowEquipGuide();
  app->LastLootGoldTime = App::CurrentTime();
  // The chosen ending is awaited, so onLoadingFinished runs after it and not beside it.
  co_await (UserProperty::IsOnTutorial() ? finishForTutorial() : finishForPlay());
}

Routine WorldPage::finishForTutorial() {
  ReportLoadingTime();
  // Stays below 1, so the curtain remains until the tutorial has been initialised.
  setProgress(0.99f);
  bind->Lobby->Tutorial->Initialize();
  co_await NextFrame();
  setProgress(kComplete);
  co_await NextFrame();
  AdManager::Instance()->ShowGameClubBtn(true);
}

Routine WorldPage::finishForPlay() {
  bind->Lobby->Tutorial->DestroyTutorial();
  co_await NextFrame();
  unlockFactor();
  co_await NextFrame();
  bind->Battle->UISupportFires->SetStateByLoad();
  co_await NextFrame();
  bind->Lobby->TutorialCreatorSelector->ShowTutorial();
  co_await NextFrame();
  // Comes after the unlocks and the support fires' state, so that the player doesn't see them
  // switch.
  setProgress(kComplete);
  ReportLoadingTime();
  AdManager::Instance()->ShowGameClubBtn(true);
  co_await NextFrame();
}

void WorldPage::bindMainGUI() {
  counters.Follow(bind->Gold(), bind->Candy(), bind->Meat());
  bind->Level()->SetText(std::to_string(UserProperty::AccountLevel));

  UserProperty::Candy.OnChange().Subscribe([](int64_t change) {
    // A negative change is spending; candy that comes in refreshes the display without this sound.
    if (change < 0) App::PlayUISound("Lobby_SpendCandy");
    GameHost::LobbyRuler->RequestReloadCandyUI();

    GameHost::OnChagedCandy();
  });
  UserProperty::Gold.OnChange().Subscribe([](double change) {
    if (change < 0) {
      App::PlayUISound("Lobby_SpendGold");
      // Spent gold becomes experience: a change of -250 adds 250. Income adds none here.
      GameHost::AddExp(-change);
    }
    GameHost::LobbyRuler->RequestReloadGoldUI();
  });

  // Prices and stats are written with the language's unit words.
  app->OnChangeLang().Subscribe([](eLang) {
    GameHost::LobbyRuler->RequestReloadGoldUI();
    GameHost::LobbyRuler->RequestReloadCandyUI();
  });

  bind->Lobby->Option->OnClick.Add([] {
    App::PlayUISound("Lobby_MenuClick");
    GameHost::Bind->Lobby->OptionWindow->OpenWindow();

    AdManager::Instance()->ShowInter();
  });
}

void WorldPage::unlockFactor() {
  for (const auto [upgrade, button] : UISupportFires::kUpgrades) {
    // At is asked for each upgrade in kUpgrades, so a new one there needs its level in
    // BattleFuncActiveDic as well.
    if (UserProperty::AccountLevel >= GameHost::GameDB->BattleFuncActiveDic.At(upgrade)) {
      bind->Battle->UISupportFires->SetActiveButtons(button, true, false);
    }
  }

  bind->Lobby->BeastTrash->Host()->SetActive(UserProperty::AccountLevel >= GameData::BeastDeleteUnlockLevel);

  // Only ever switches the machine on; worldLoading switched it off earlier.
  if (UserProperty::GetQuestKnownMutantCount() > 0) bind->Lobby->MutantMachine->SetActive(true);
}

void WorldPage::onLoadingFinished() {
  Call(app->OnLobbyPageStarted);
  app->Sound->Fx->Mute = false;
  // The stack is credited before its count is redrawn, and before any SetOfflineGold call made by
  // onCurtainLifted can save the current time.
  UserProperty::AddBeastStackForSleepTime();
  bind->Lobby->BeastCreator->ReloadBeastStackCountUI();
}

void WorldPage::onCurtainLifted() {
  // From here on OnApplicationWakeUp acts; a wake-up during the load is ignored.
  app->CurrentScene = eScene::World;
  app->Sound->Bgm->Change("BGM", 0);
  if (UserProperty::IsOnTutorial()) return;

  bind->IAPChecker->CheckIAPService(UIShopPart::ShowIAPSuccess);

  GameHost::LobbyRuler->ShowAccountLevelUpWindow();
  GameHost::LobbyRuler->ShowNewBeastWindow();
  SetOfflineGold();
  app->ClearBackKeyHolds();
}

void WorldPage::OnApplicationWakeUp() {
  if (app->CurrentScene != eScene::World) return;

  // The creator is credited here, and first, because paying the gold saves and so forgets the time away.
  UserProperty::AddBeastStackForSleepTime();
  bind->Lobby->BeastCreator->ReloadBeastStackCountUI();
  // The time away is paid for here; the battle's average of gold a minute goes on from now, or the hour
  // in which nothing was earned would count into its next minute.
  app->LastLootGoldTime = App::CurrentTime();
  SetOfflineGold();
}

void WorldPage::SetOfflineGold() {
  constexpr double kUnpaidMinutes = 5;
  constexpr int kTitle = 88000010, kMessage = 88000011;

  // With the window still open, another return to the application pays nothing and opens no second
  // window.
  if (isOfflineRewardWindowOpened || UserProperty::IsOnTutorial()) return;
  // The first five minutes are free: 65 minutes away pay for 60, while 5 or fewer leave zero or
  // less and end here.
  const double minutes = App::LeaveTime().TotalMinutes() - kUnpaidMinutes;
  if (minutes <= 0) return;
  const double gold = GameHost::GameDB->GetOfflineGold(minutes);
  if (gold <= 0) return;

  // Paid and saved before the window opens, so the window merely reports the sum and closing it by
  // either route changes no gold.
  UserProperty::Gold.Add(gold);
  UserProperty::SaveData(/*saveCurrentTime=*/true, /*uploadToCloud=*/false);

  // Given to both the button and the back key. A way of closing that skipped it would leave the
  // flag set and stop offline pay for as long as this page lives.
  const Action close = [this] { isOfflineRewardWindowOpened = false; };
  isOfflineRewardWindowOpened = true;
  app->UI->ShowPopupWindow({.Title = Localize::Word(kTitle),
                            .Content = Localize::Word(kMessage),
                            .RBttnText = Localize::Word(word::kOk),
                            .ShowGold = true,
                            .ResourceAmount = gold,
                            .LBActive = false,
                            .RBttnAction = close,
                            .BackAction = close});
}
