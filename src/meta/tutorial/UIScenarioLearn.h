// An episode in which the player acts, and the guides that show how.
#pragma once

#include "meta/tutorial/UIScenario.h"

namespace engine {
class Button;
class ParticleSystem;
class RectTransform;
}  // namespace engine

class BeastSpirit;

class UIScenarioLearn : public UIScenario {
 protected:
  static Ref<Object> Arrow();
  static Ref<Object> ArrowMoveT();
  static Ref<engine::ParticleSystem> ArrowMove();
  static Ref<engine::Button> Faker();
  static Ref<engine::RectTransform> Circle();
  static Ref<engine::Image> CircleImg();

  // Taps

  static void placeCircle(Vec2 position);
  // Fades the circle in where it stands, and then points at it and lets the fake button be tapped. A press
  // that comes down on the circle as it fades in ends the fade and goes to the button.
  static engine::Routine showTapGuide(Vec2 size, float arrowHeight);
  // The next tap takes the guide away and runs `action`.
  static void onFakeTap(Action action);
  static void hideTapGuide();
  // Turned over, the arrow stands as far under the circle as it would stand above, and points up.
  static void pointFromBelow(bool fromBelow);
  // Raised, the hand taps the upper corner of what it points at and leaves a caption under it readable.
  // Hiding the guide lowers it again.
  static void raiseHand(bool raised);

  // Drags

  static constexpr Vec2 kDragCircleSize{60, 60};
  // Rings the beast, unless the finger is down.
  static void markBeast(Ref<BeastSpirit> beast);
  // Sends the moving arrow from the marked beast to the target, once. It gives up when `isDone`.
  static engine::Routine showDragGuide(Ref<BeastSpirit> beast, Ref<Object> target,
                                       std::function<bool()> isDone);
  static void hideMovingArrow();
  // The hand presses on the beast, carries a ghost of it to the target and lets go there, stroke after
  // stroke, until it is stopped or either of them is gone.
  static engine::Routine carryHand(Ref<BeastSpirit> beast, Ref<Object> target);
  static void hideHand();

 private:
  // A finger has just come down on the fake button, enabled or not.
  static bool isPressedOnTheCircle();
  // Where the hand stands in a stroke, `share` of the way through it.
  static void poseHand(Ref<Object> beast, Ref<Object> target, int stroke, float share);
};
