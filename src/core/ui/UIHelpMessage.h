// Tips. More of them come into the draw as the account level rises.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Image;
}

class UIStringController;

// Shows one tip each time it is switched on.
class UIHelpMessage : public engine::Component {
 public:
  Ref<UIStringController> HelpString;

  int GetHelpText();

  void OnEnabled() override { ShowMsg(); }

 protected:
  virtual void ShowMsg();

 private:
  void addTips(int first, int count);

  std::vector<int> helpTextID;
  bool isAddEquipHelp = false, isAddInventHelp = false;
};

// Fades in, scrolls a tip across, fades out, rests, and does so again for ever.
class UIHelpMessageBanner : public UIHelpMessage {
 public:
  Ref<engine::Image> ParentImg;
  Ref<Object> ParentObj;
  // The sentence sets out from the first mark, and is over when its end has passed the second.
  Ref<Object> StartGuide, EndGuide;
  Ref<Object> SentenceGuide, SentenceEndGuide;

  void OnDisabled() override { rewind(); }

 protected:
  void ShowMsg() override;

 private:
  void Initialize();
  void ShowByLang();
  void rewind();
  engine::Routine runBanner();

  bool isInitialized = false;
};
