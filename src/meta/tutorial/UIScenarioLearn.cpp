#include "meta/tutorial/UIScenarioLearn.h"

#include "core/App.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Controls.h"
#include "lobby/BeastSpirit.h"
#include "meta/tutorial/UITutorial.h"

using namespace engine;

namespace {

void MoveInPlane(Ref<Object> object, Vec2 position) { object->SetPosition({position, object->Position().z}); }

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
  co_await FadeInTarget(CircleImg());
  App::PlayUISound("Tutorial_ShowGuideArrow");
  const float side = Arrow()->LocalScale().y;
  MoveInPlane(Arrow(), Vec2(Circle()->Host()->Position()) + Vec2(0, arrowHeight * side));
  Arrow()->SetActive(true);
  Faker()->SetEnabled(true);
}

void UIScenarioLearn::onFakeTap(Action action) {
  Once(Faker()->OnClick, [action = std::move(action)] {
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
  constexpr Vec2 kRaised{0, 0.2f};
  placeCircle(beast->Coll2D()->Bounds().Center() + kRaised);
  Circle()->Host()->SetActive(!Input::TouchHeld());
}

Routine UIScenarioLearn::showDragGuide(Ref<BeastSpirit> beast, Ref<Object> target,
                                       std::function<bool()> isDone) {
  constexpr float kHeadStart = 1.75f, kSpeed = 3, kArrived = 0.9f, kRest = 0.25f;

  const auto arrow = ArrowMoveT();
  const auto gap = [&] { return Vec2(target->Position()) - Vec2(arrow->Position()); };
  const auto advance = [&](Vec2 step) {
    arrow->Translate({step, 0});
    arrow->SetRotation(AngleOf(gap()));
  };

  markBeast(beast);
  MoveInPlane(arrow, Circle()->Host()->Position());
  advance(Normalized(gap()) * kHeadStart);
  arrow->SetActive(true);
  ArrowMove()->Play();

  while (glm::length(gap()) > kArrived) {
    co_await NextFrame();
    // A merge takes both beasts away.
    if (isDone() || !beast || !target) co_return;
    markBeast(beast);
    advance(gap() * Clamp01(Clock::RealDelta() * kSpeed));
  }
  co_await RealSeconds(kRest);
}

void UIScenarioLearn::hideMovingArrow() {
  ArrowMove()->Stop();
  ArrowMove()->Clear();
  ArrowMoveT()->SetActive(false);
}
