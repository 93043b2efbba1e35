// A row with a reward to collect: of a quest, of the book of beasts or of the boss library.
#pragma once

#include "engine/Engine.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class UIStringController;

class UIRewardItem : public engine::Component {
 public:
  Ref<UIStringController> Name;
  Ref<engine::Button> GetButton;
  Ref<engine::Text> Reward;

  virtual void SetEnableButton();
  virtual void SetDisableButton();

 protected:
  // For after a claim. The three screens share the main menu's notice, so each must say again whether it has
  // anything left.
  static void reloadRewardScreens(Ref<Object> ownNotice);
};
