// The cooker. Its one button starts a cook, offers to finish or stop it, and takes the result out. A cook is
// a cool time of the player's, so it goes on behind other tabs and while the game is closed.
#pragma once

#include "engine/Engine.h"

namespace engine {
class Button;
class Slider;
class Text;
}  // namespace engine

class UIEquip;
class UIStringController;

class UIEquipMicrowaveButton : public engine::Component {
 public:
  enum class MachineState { Ready, Cooking, Finished, UnableCook };

  Ref<engine::Button> Button;
  Color ColorReady, ColorHide;
  Ref<UIStringController> StateText;
  Ref<engine::Text> TimeText;
  Ref<engine::Slider> Process;
  Ref<engine::Text> Cost;
  Ref<Object> CostObj;
  // The close mask keeps the finger off the plates.
  Ref<Object> CloseMask, DoingMask, FinishedMask;

  // The candy that finishes the cook at once.
  int QuickCost = 0;
  MachineState CurrentState = MachineState::UnableCook;
  UIEquip* EquipMaster = nullptr;

  void Initialize(UIEquip& master);
  void ReloadInfo();
  // Also completes a cook whose time has run out.
  void CheckState();
  // Also refreshes the countdown, the price and the bar.
  bool IsFinishedCook();
  // Tells the player when a plate is empty.
  bool IsEnableCookItems() const;
  // Some of the plates' levels would go to waste.
  bool IsOverMaxLevelCookItems() const;

 private:
  using Self = UIEquipMicrowaveButton;

  void onClick();
  void startCook();
  void finishNow();
  void stopCook();
  void cookComplete();
  void forgetCook();
  void SetCancelCoolTime();
  void startCountdown();
  engine::Routine CookingTime();

  void ShowStartCookPopup();
  void ShowQuickCookPopup();
  void ShowUnableQuickCookPopup();
  void ShowStopCookPopup();
  // Holds the button until the returned answer, which runs `answer` only if the cook is still on by then.
  Action whileCooking(void (Self::*answer)() = nullptr);

  // The countdown runs, or is about to.
  bool isCooking = false;
  engine::RoutineHandle cookCancel;
};
