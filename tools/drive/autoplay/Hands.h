// How the automatic player touches the game: at a person's speed, and only what a finger can reach. Whatever
// cannot be reached just now answers false, and is left for the next round.
#pragma once

#include <vector>

#include "drive/Driver.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
}
class BeastSpirit;
class UITabMenu;

namespace drive {

class Hands {
 public:
  enum class Answer { Left, Right, Video };

  explicit Hands(Driver& driver);

  void Wait(double realSeconds) { driver.Wait(realSeconds); }
  void TapAt(Vec2 point);
  void PressBack();

  // Closes the windows, chooses the tabs and turns the wheel until the widget is in view.
  bool Show(Ref<Object> widget);
  bool ShowPen();
  // These two show their widgets first.
  bool Tap(Ref<engine::Button> button);
  bool Drag(Ref<Object> from, Ref<Object> to);

  // Carries a beast of the pen onto another beast, or onto a widget.
  bool Carry(Ref<BeastSpirit> beast, Ref<BeastSpirit> partner);
  bool Carry(Ref<BeastSpirit> beast, Ref<Object> widget);

  // Answers the popup that the last touch has brought up.
  bool Reply(Answer answer);
  // Takes the rewards that are announced, declines every question, and sits through a video.
  void CloseWindows();

 private:
  std::optional<Vec2> reach(Ref<Object> widget);
  Ref<engine::Button> tabThatShows(Ref<Object> page) const;
  bool scrollTo(Ref<Object> widget);
  bool pickUp(Ref<BeastSpirit> beast, Vec2& finger);
  void glide(Vec2 from, Vec2 to);
  void letGo();

  Driver& driver;
  std::vector<Ref<UITabMenu>> menus;
};

}  // namespace drive
