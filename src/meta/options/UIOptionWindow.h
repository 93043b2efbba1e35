// The options. A change takes effect at once and reaches the settings file when the window is left.
#pragma once

#include "data/eLang.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class RectTransform;
class Slider;
class Text;
}  // namespace engine

class UIStringController;

class UIOptionWindow : public engine::Component {
 public:
  // Left turns it off or down, right on or up.
  struct Switch {
    Ref<engine::Button> Left, Right;
    Ref<UIStringController> Text;
  };

  Ref<engine::RectTransform> WindowRect;
  Ref<engine::Button> Background, Close;
  Color ColorEnable, ColorDisable;
  Ref<engine::Slider> BGM, SFX;
  Ref<engine::Button> ChangeLangLeft, ChangeLangRight;
  Ref<engine::Text> LangText;
  Switch Frame, PreventSleep, PushNotice, AllowHaptic;
  Ref<Object> AllowHapticObj, RestorePurchaseObj;
  Ref<engine::Button> RestorePurchase, AgreementEU, MoreGameBtn;
  Ref<UIStringController> CloudName, CloudLoginMaskText;
  Ref<engine::Button> CloudUpload, CloudDownload;
  Color CloudUploadEnableColor, CloudDownloadEnableColor;
  Ref<Object> CloudLoginMask;

  void OpenWindow();

  static void ShowIOSRestoreFail();
  static void ShowIOSRestoreNoItem();

  void OnApplicationPause(bool paused) override;

 private:
  void Initialize();
  void wireSwitch(const Switch& row, std::function<void(bool)> set);
  void SetVisualStates();
  void showSwitch(const Switch& row, bool isOn, int onWord, int offWord);
  void tint(Ref<engine::Button> button, bool enabled, Color enabledColor);
  void stepLanguage(int step);
  void changeLang(eLang lang);
  void closeWindow();
  void allowClosing(bool allowed);

  bool isInitialized = false;
};

// Beside a text: the end of the player's id.
class UIOptionUserID : public engine::Component {
 public:
  void OnCreated() override;
};
