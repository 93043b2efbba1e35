// The row of one free gift.
#pragma once

#include "data/eCoolTime.h"
#include "engine/Engine.h"
#include "engine/ui/Controls.h"

class UIShopADPart;
class UIStringController;

class UIShopADPartItem : public engine::Component {
 public:
  // Both the title of a gift of candy and its toast.
  static constexpr int kCandyWord = 50730010;

  // The candy beside the title.
  Ref<Object> PropertyIconObj;
  Ref<UIStringController> Name;
  Ref<engine::Image> Icon;
  Ref<engine::Button> ADButton;
  Ref<engine::Slider> CoolGauge;
  Ref<engine::Text> RemainTime;
  // A full gauge of the first colour says the gift is ready; the second fills while it cools down.
  Color ReadyColor, CoolingColor;

  UIShopADPart* Master = nullptr;
  eCoolTime Type = eCoolTime::ADCandy;

  void Initialize(UIShopADPart* master, eCoolTime type);
  void ReloadInfo();
  // Keeps the row up to date for as long as it is shown and cooling down.
  void StartCountdown();
  int GetNameStrID() const;

  void OnEnabled() override;

 private:
  void InitializeTitle();
  void SetEnableADButton();
  void SetDisableADButton();
  engine::Routine countDown();

  engine::RoutineHandle countdown;
};
