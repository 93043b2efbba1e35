// The lobby's two switches that summon and merge by themselves, once they have been bought.
#pragma once

#include <optional>
#include <utility>

#include "data/eLobbyStatus.h"
#include "engine/Engine.h"

namespace engine {
class Button;
class Image;
class Slider;
class Text;
}  // namespace engine

class BeastSpirit;
class UIStringController;

class UIAutoFunc : public engine::Component {
 public:
  Ref<engine::Button> ActiveButton;
  Ref<engine::Slider> Process;
  Ref<engine::Image> SliderImg;
  Color ActiveColor;
  // Says for a moment what came of the last turn.
  Ref<engine::Text> StateText;
  Ref<UIStringController> StateString;

  void Initialze();
  // Shows the switch and starts its cycle, which runs from then on.
  void StartAuto();
  void ShowStateText();
  void EnableAuto();
  void DisableAuto();

 protected:
  // `isOn` is the player's saved flag for that function.
  UIAutoFunc(eLobbyStatus function, bool& isOn) : function(function), isOn(isOn) {}

  virtual void act() = 0;
  void showResult(int stringID);

 private:
  static constexpr float ticTime = 0.1f;

  engine::Routine AutoAction();
  engine::Routine ShowResultText();
  void showSwitch();

  eLobbyStatus function;
  bool& isOn;
  engine::RoutineHandle cycle, resultText;
};

class UIAutoCreator : public UIAutoFunc {
 public:
  UIAutoCreator();

 private:
  void act() override;
};

class UIAutoUnion : public UIAutoFunc {
 public:
  using Pair = std::pair<Ref<BeastSpirit>, Ref<BeastSpirit>>;

  UIAutoUnion();

  // Merges the lowest pair. The overclock's merges are free.
  void ExecuteAutoUnion(bool showWarning, bool isOverClock);
  static std::optional<Pair> FindUnionableSpirits();

 private:
  void act() override { ExecuteAutoUnion(true, false); }

  static Ref<BeastSpirit> GetAnySpirit(int findID);
  // A species, its mutant, the next species.
  static int GetNextBeastID(int current) { return current % 10 == 0 ? current + 1 : current + 9; }
};
