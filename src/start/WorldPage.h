// Loads the world step by step behind the curtain, and then stays for the rest of the run: it relays the
// wallets' changes and pays for time away.
#pragma once

#include "core/assets/SceneAsset.h"
#include "core/pages/Page.h"
#include "core/pages/WalletCounters.h"
#include "lobby/Scene_World.h"

class WorldPage : public App::Page {
 public:
  explicit WorldPage(Ref<App> app);

  void OnApplicationFocusOut() override {}
  void OnApplicationWakeUp() override;

 private:
  void onSceneBound();
  void initializeUIs();
  engine::Routine worldLoading();
  engine::Routine finishForTutorial();
  engine::Routine finishForPlay();
  void setProgress(float progress);
  void bindMainGUI();
  void unlockFactor();
  void onLoadingFinished();
  void onCurtainLifted();
  void SetOfflineGold();

  SceneAsset<Scene_World> mainAsset{"Scene_World"};
  Ref<Scene_World> bind;
  WalletCounters counters;
  bool isOfflineRewardWindowOpened = false;
};
