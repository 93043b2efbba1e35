// Put these on panels, and analytics hear which one the player is looking at.
#pragma once

#include <vector>

#include "platform/AdManager.h"

// Reports its panel each time it is shown.
class PanelTag : public engine::Component {
 public:
  explicit PanelTag(AdManager::SceneName sceneName) : _sceneName(sceneName) {}

  void SetData(AdManager::SceneName sceneName) { _sceneName = sceneName; }

  void OnEnabled() override { AdManager::Instance()->SetCurrentScene(_sceneName); }

 private:
  AdManager::SceneName _sceneName;
};

// Tags each of a screen's pages or, when it lists none, reports the screen itself.
class PanelReport : public engine::Component {
 public:
  struct Panel {
    Ref<Object> trans;
    AdManager::SceneName sceneName;
  };

  AdManager::SceneName sceneName = AdManager::SceneName::none;
  std::vector<Panel> allPanels;

  void OnStart() override {
    for (const Panel& panel : allPanels) {
      if (auto tag = panel.trans->Get<PanelTag>()) {
        tag->SetData(panel.sceneName);
      } else {
        panel.trans->Add<PanelTag>(panel.sceneName);
      }
    }
  }

  void OnEnabled() override {
    if (allPanels.empty()) AdManager::Instance()->SetCurrentScene(sceneName);
  }
};
