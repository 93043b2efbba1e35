// The consent of a player in the EU. It is asked before the title, and may be withdrawn from the options.
// Refusing it ends the game.
#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Button;
class CanvasScaler;
class Image;
}  // namespace engine

class UIAgreementEU : public engine::Component {
 public:
  Ref<engine::Button> Agree, Disagree, Close, LearnMore;
  Ref<engine::Image> CloseIcon;
  Ref<engine::CanvasScaler> Scaler;
  Ref<Object> AgreeWindowObj, QuitAlertWindowObj, QuitFinalWindowObj;
  Ref<engine::Button> QuitLearnMore, QuitYes, QuitNo, QuitConfirm;

  // Made by the start-up, not by the options.
  bool IsFirstWindow() const;

  static void SendToLearnMore();
  void CloseAgreeWindow();

  void OnCreated() override;
  void OnEnabled() override;
  void OnUpdate() override;
  void OnDisabled() override;

 private:
  enum class Panel { Consent, Alert, Final };

  void askToQuit();
  void stay();
  void withdraw();

  Panel panel = Panel::Consent;
  bool allowBack = false;
};
