// What a developer's tool hands to App::EditorMain, to have the application without its title page.
#pragma once

#include <string>

#include "data/Broadcaster.h"

class EditorApp {
 public:
  enum class Types { Default };

  Types Type = Types::Default;

  static EditorApp Default() { return {}; }

  Broadcaster<>& OnReady() { return onReadyMIC.Broadcaster(); }
  // Carries the name of the tool's scene.
  Broadcaster<std::string>& OnReadyTool() { return onReadyToolMIC.Broadcaster(); }

  void Start() { onReadyMIC.Say(); }
  void StartTool(std::string scene) { onReadyToolMIC.Say(std::move(scene)); }

 private:
  Broadcaster<>::MIC onReadyMIC;
  Broadcaster<std::string>::MIC onReadyToolMIC;
};
