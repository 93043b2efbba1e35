// A modal panel that explains one thing.
#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Button;
}

class UIStringController;

class UIHelpWindow : public engine::Component {
 public:
  Ref<UIStringController> Subject, Content;
  Ref<engine::Button> Background, Okay;

  virtual void ShowWindow(int subjectID, int contentID, Action afterFadeIn = {});

 protected:
  void open(bool backKeyRestoresTouch, Action afterFadeIn);

 private:
  void Initialize();
  void closeWindow(bool beastTouch);
  void enableButtons(bool enabled);

  bool isInitialized = false;
};

// Keeps its own texts. The equipment page hides the beasts, so it leaves their touch alone when it opens.
class UIEquipHelpWindow : public UIHelpWindow {
 public:
  void ShowWindow(int subjectID, int contentID, Action afterFadeIn = {}) override;
};

// Beside a button.
class UIEquipHelpButton : public engine::Component {
 public:
  static constexpr int kSubject = 1901100, kContent = 1901102;

  Ref<UIEquipHelpWindow> HelpWindow;
  Ref<engine::Button> SelfButton;

  void OnCreated() override;
};
