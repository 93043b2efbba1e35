// Asks whether a beast is to be changed into its mutant, and names the price.
#pragma once

#include "engine/Engine.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class UIStringController;

class UIMatantMachineWindow : public engine::Component {
 public:
  Ref<engine::Image> BeastIcon;
  // What it becomes: the mutant itself once the player knows it, and until then a mark that keeps the secret.
  Ref<engine::Image> MutantIcon;
  const engine::Sprite* UnknownMutant = nullptr;
  Ref<UIStringController> TargetName;
  Ref<engine::Text> Cost;
  Ref<engine::Button> CancelButton, ExecuteButton;
  Ref<Object> NoMoneyMask;

  // The back key cancels.
  void ShowPopup(int id, Action onCancel, Action onExecute);

 private:
  void Initialize();
  void closeWindow();

  bool isInitialized = false;
};
