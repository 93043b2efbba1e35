// Plays the intro once the player's state has loaded, and hands over to the world at the start button.
#pragma once

#include "core/assets/SceneAsset.h"
#include "core/pages/Page.h"
#include "core/pages/Scene_Title.h"

class TitlePage : public App::Page {
 public:
  explicit TitlePage(Ref<App> app);

  void OnApplicationFocusOut() override {}
  void OnApplicationWakeUp() override {}
  virtual void LetsGameBegin();

 private:
  void bindMainGUI();
  engine::Routine gameInfoInit();
  engine::Routine StartIntroAnimation();
  void onStartButton();

  SceneAsset<Scene_Title> mainAsset{"Scene_Title"};
  Ref<Scene_Title> bind;
};

class TitlePage_Mobile : public TitlePage {
 public:
  using TitlePage::TitlePage;
};
