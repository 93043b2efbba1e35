/*
 * Draws the guides that ask for a tap or a drag, all built on props owned by UITutorial. For a
 * tap, the caller places the circle, showTapGuide fades it in and enables the fake button, and
 * onFakeTap runs the action once and clears the guide. For a drag, showDragGuide sends an arrow
 * from beast to target once per call, while carryHand loops a hand with a ghost of the beast in a
 * routine of its own. The props are shared, so a lesson must hide what it showed before the next
 * one begins.
 */
#include "meta/tutorial/UIScenarioLearn.h"

#include "core/App.h"
#include "core/assets/BeastElements.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Pointer.h"
#include "lobby/BeastSpirit.h"
#include "meta/tutorial/UITutorial.h"

using namespace engine;

namespace {

// Keeps the object's z, so that moving a prop does not change its depth.
void MoveInPlane(Ref<Object> object, Vec2 position) { object->SetPosition({position, object->Position().z}); }

// Where a finger takes hold of a beast, or drops one on a slot: the spot that the circle rings.
Vec2 GripOf(Ref<Object> object) {
  constexpr Vec2 kRaised{0, 0.2f};
  if (const auto beast = object->Get<BeastSpirit>()) return beast->Coll2D()->Bounds().Center() + kRaised;
  return object->Position();
}

}  // namespace

Ref<Object> UIScenarioLearn::Arrow() { return Master()->Arrow; }
Ref<Object> UIScenarioLearn::ArrowMoveT() { return ArrowMove()->Host(); }
Ref<ParticleSystem> UIScenarioLearn::ArrowMove() { return Master()->ArrowMove; }
Ref<Button> UIScenarioLearn::Faker() { return Master()->Faker; }
Ref<RectTransform> UIScenarioLearn::Circle() { return Master()->Circle; }
Ref<Image> UIScenarioLearn::CircleImg() { return Master()->CircleImg; }

void UIScenarioLearn::placeCircle(Vec2 position) { MoveInPlane(Circle()->Host(), position); }

Routine UIScenarioLearn::showTapGuide(Vec2 size, float arrowHeight) {
  Circle()->SetSize(size);
  // A player who taps again at once, before the circle is back, means the same thing as one who waits.
  co_await FadeInTarget(CircleImg(), isPressedOnTheCircle);
  App::PlayUISound("Tutorial_ShowGuideArrow");
  // The scale is 1 or -1, set by pointFromBelow, so a height of 1 puts the arrow 1 above the
  // circle or 1 below it. Call pointFromBelow first.
  const float side = Arrow()->LocalScale().y;
  MoveInPlane(Arrow(), Vec2(Circle()->Host()->Position()) + Vec2(0, arrowHeight * side));
  Arrow()->SetActive(true);
  Faker()->SetEnabled(true);
  // A press that cut the fade short came while the button was still off, so it is sent again now.
  // No frame passes in between, and TouchBegan can still report it.
  if (isPressedOnTheCircle()) PointerRouter::PressAgain();
}

bool UIScenarioLearn::isPressedOnTheCircle() {
  return Input::TouchBegan() && PointerRouter::Pick(Input::TouchPosition()) == Faker()->Host();
}

void UIScenarioLearn::onFakeTap(Action action) {
  Once(Faker()->OnClick, [action = std::move(action)] {
    // Hiding comes first because it clears the click handlers, and would wipe out one that the
    // action adds.
    hideTapGuide();
    action();
  });
}

void UIScenarioLearn::hideTapGuide() {
  Faker()->SetEnabled(false);
  Faker()->OnClick.Clear();
  Arrow()->SetActive(false);
  raiseHand(false);
  Circle()->Host()->SetActive(false);
}

void UIScenarioLearn::pointFromBelow(bool fromBelow) {
  Arrow()->SetLocalScale({1, fromBelow ? -1.f : 1.f, 1});
}

void UIScenarioLearn::raiseHand(bool raised) {
  constexpr float kLowered = -24, kRaised = 12;
  const auto hand = Arrow()->Find("Hand");
  hand->SetLocalPosition({hand->LocalPosition().x, raised ? kRaised : kLowered, hand->LocalPosition().z});
}

void UIScenarioLearn::markBeast(Ref<BeastSpirit> beast) {
  placeCircle(GripOf(beast->Host()));
  // The circle goes away while a finger is down, so it does not cover the drag.
  Circle()->Host()->SetActive(!Input::TouchHeld());
}

Routine UIScenarioLearn::showDragGuide(Ref<BeastSpirit> beast, Ref<Object> target,
                                       std::function<bool()> isDone) {
  constexpr float kHeadStart = 1.75f, kSpeed = 3, kArrived = 0.9f, kRest = 0.25f;

  const auto arrow = ArrowMoveT();
  // Both positions are read afresh on each call, so the arrow follows a target that moves.
  const auto gap = [&] { return Vec2(target->Position()) - Vec2(arrow->Position()); };
  const auto advance = [&](Vec2 step) {
    arrow->Translate({step, 0});
    arrow->SetRotation(AngleOf(gap()));
  };

  markBeast(beast);
  MoveInPlane(arrow, Circle()->Host()->Position());
  // The arrow starts 1.75 ahead of the beast, clear of the circle's centre.
  advance(Normalized(gap()) * kHeadStart);
  arrow->SetActive(true);
  ArrowMove()->Play();

  while (glm::length(gap()) > kArrived) {
    co_await NextFrame();
    // A merge takes both beasts away.
    if (isDone() || !beast || !target) co_return;
    markBeast(beast);
    // A 0.02 s frame closes 6% of the gap. The clamp keeps a frame longer than a third of a second
    // from overshooting the target.
    advance(gap() * Clamp01(Clock::RealDelta() * kSpeed));
  }
  co_await RealSeconds(kRest);
}

void UIScenarioLearn::hideMovingArrow() {
  ArrowMove()->Stop();
  // Stop ends new particles, and Clear removes those still on screen before the next run.
  ArrowMove()->Clear();
  ArrowMoveT()->SetActive(false);
}

Routine UIScenarioLearn::carryHand(Ref<BeastSpirit> beast, Ref<Object> target) {
  // It shows, presses, holds, carries and lets go, in that order, and then stays away a moment.
  constexpr std::array<double, 5> kStrokes{0.2, 0.2, 0.25, 1.1, 0.3};
  constexpr double kAway = 0.45;
  constexpr float kGhostSize = 6;

  const auto ghost = Master()->DragGhost;
  ghost->Sprite = App::Instance()->BeastElements->GetLobbyBeastIconSprite(beast->ID());
  const Vec2 drawn = ghost->Sprite->Bounds.Size();
  // Scales the longer side to 6 units: a 2 by 3 sprite gets a scale of 2 and shows as 4 by 6.
  ghost->Host()->SetLocalScale(kGhostSize / std::max(drawn.x, drawn.y));
  const auto alive = [&] { return beast && target; };

  while (alive()) {
    // Posed before it is shown, so the hand does not flash at the place where it last let go.
    poseHand(beast->Host(), target, 0, 0);
    Master()->DragHand->SetActive(true);
    // Either object may vanish during a wait, so alive() is tested again before each pose.
    for (int stroke = 0; stroke < int(kStrokes.size()) && alive(); ++stroke) {
      for (double elapsed = 0; elapsed < kStrokes[stroke] && alive(); elapsed += Clock::RealDelta()) {
        poseHand(beast->Host(), target, stroke, static_cast<float>(elapsed / kStrokes[stroke]));
        co_await NextFrame();
      }
    }
    hideHand();
    co_await RealSeconds(kAway);
  }
  hideHand();
}

void UIScenarioLearn::poseHand(Ref<Object> beast, Ref<Object> target, int stroke, float share) {
  // The order must match kStrokes in carryHand, which passes its index as the stroke.
  enum { kShow, kPress, kHold, kCarry, kLetGo };
  constexpr float kPressed = 0.82f, kGhostAlpha = 0.85f;

  Vec2 at = GripOf(beast);
  // The ghost is fully carried from the hold onwards; pressing and letting go then override this
  // with a partial value.
  float press = 0, carried = stroke > kPress ? 1 : 0;
  if (stroke == kPress) press = carried = share;
  if (stroke == kHold) press = 1;
  if (stroke == kCarry) press = 1, at = Lerp(at, GripOf(target), glm::smoothstep(0.f, 1.f, share));
  // A quarter of the way through letting go, press and carried are 0.75: the hand's scale is 0.865
  // and the ghost's alpha about 0.64.
  if (stroke == kLetGo) press = carried = 1 - share, at = GripOf(target);

  MoveInPlane(Master()->DragHand, at);
  Master()->DragHand->Find("Hand")->SetLocalScale(Lerp(1.f, kPressed, press));
  Master()->DragGhost->Color = {1, 1, 1, kGhostAlpha * carried};
}

void UIScenarioLearn::hideHand() { Master()->DragHand->SetActive(false); }
