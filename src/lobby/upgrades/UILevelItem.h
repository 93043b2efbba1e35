// What every row of the upgrade screens has: a level, a price, a button that follows the wallet, and a pulse.
#pragma once

#include <cstdint>

#include "engine/Engine.h"

namespace engine {
class Button;
class Image;
class ParticleSystem;
class Slider;
class Text;
}  // namespace engine

class UIStringController;

class UILevelItem : public engine::Component {
 public:
  Ref<Object> Body;
  Ref<engine::Image> Icon;
  Ref<engine::Text> Level;
  Ref<UIStringController> ItemName;
  Ref<Object> MaxLevelMask;
  Ref<engine::Button> LevelUp;
  Ref<engine::Text> Cost;
  // How much of the price the wallet covers.
  Ref<engine::Slider> CostGauge;
  // What the next level adds.
  Ref<UIStringController> Next;
  // The video that is offered while the price is out of reach. A row may have none.
  Ref<engine::Button> AdBtn;
  Ref<engine::Text> AdText;

  // Otherwise the price is in gold.
  bool IsCandy = false;

  void SetButtonStateGold(double price);
  void SetButtonStateCandy(int64_t price);
  void SetEnableLevelButton();
  void SetDisableLevelButton();

  void RunLevelUpFX();
  // The place for a buzz, on devices that have one.
  void RequestLevelUpHaptic() {}

 protected:
  // Shows or hides the video's button. True when it has just appeared, and needs its caption.
  bool offerVideo(bool isOffered);
  void showGoldVideoCaption();
  // Gives a price's icon and text the look of this row's currency.
  void dressAsCurrency(Ref<engine::Image> icon, Ref<engine::Text> text) const;

  static void playCandyVideo(int64_t reward);
  // Its reward is the shop's gold buff.
  static void playGoldVideo();

 private:
  static Ref<engine::ParticleSystem> lvUpFX();
  static engine::Routine LevelUpFX(Ref<Object> body);

  engine::RoutineHandle lvUpFXCanceler;
};
