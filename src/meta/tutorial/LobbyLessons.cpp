/*
 * Plays three hands-on lessons, each of which waits for the player to do the thing itself. Ready
 * names the episode and its successor, switches the touch pads off and clears old click handlers,
 * and Film then runs as a coroutine. The summoning lesson counts taps on the fake button, while
 * the two drag lessons poll the lobby's state (hasMerged, isOver) and repeat their guide until it
 * changes. In those two, carryHand runs as a second routine beside the arrow, and Film has to stop
 * it.
 */
#include "meta/tutorial/LobbyLessons.h"

#include "core/App.h"
#include "core/GameHost.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Ui.h"
#include "lobby/BeastSpirit.h"
#include "lobby/LobbyRuler.h"
#include "lobby/SubScene_Lobby.h"
#include "lobby/UIBeastCreator.h"
#include "lobby/lanes/UIBeastLaneSlot.h"
#include "lobby/lanes/UINewBeastWindow.h"
#include "meta/tutorial/UITutorial.h"

using namespace engine;

namespace {

LobbyRuler& Ruler() { return *GameHost::LobbyRuler; }

}  // namespace

// Summoning

void UIScenarioLearnCreate::Ready() {
  EpisodeTitle = eTutorial::LearnCreate;
  NextEpisode = eTutorial::LearnUnion;
  BeforBattleInit();
  Faker()->OnClick.Clear();
  SetCreatorPos();
}

Routine UIScenarioLearnCreate::AppearGuide() {
  return showTapGuide(Master()->BeastCreator->Rect()->Size() * 1.2f, /*arrowHeight=*/1.5f);
}

// The beasts land in a row above the creator.
Routine UIScenarioLearnCreate::Film() {
  constexpr int kSummons = 3;
  constexpr float kSpacing = 6, kRowHeight = 8, kScatter = 3;

  co_await RealSeconds(0.2);
  const Vec2 creator = Vec2(Master()->BeastCreator->Host()->Position()) - Vec2(0, 0.5f);
  placeCircle(creator);

  for (int count = 0; count < kSummons; ++count) {
    // The handler goes in before the guide appears, because showTapGuide may replay an early press
    // as soon as it enables the button.
    onFakeTap([this, creator] {
      // With taps at 0, 1 and 2 the x positions are -6, 0 and 6, so the spot must be worked out
      // before taps goes up.
      const Vec2 spot{kSpacing * (taps - 1), creator.y + kRowHeight + kScatter * Random::Value()};
      ++taps;
      Bind()->BeastCreator->RequestSummon(spot);
    });
    co_await AppearGuide();
    // Round 0 ends when taps reaches 1, and round 2 when it reaches 3.
    co_await WaitUntil([this, count] { return taps > count; });
  }
  Ruler().RequestBeastTouchDisable();
  co_await RealSeconds(0.7);
}

// Merging

void UIScenarioLearnUnion::Ready() {
  EpisodeTitle = eTutorial::LearnUnion;
  NextEpisode = eTutorial::BattleScreen;
  BeforBattleInit();
  Faker()->OnClick.Clear();
}

// Three beasts were summoned, so two or fewer means that a merge has happened. While this is false
// there are at least three, which keeps indexes 0 and 1 valid for the guide.
bool UIScenarioLearnUnion::hasMerged() { return Ruler().Babies.size() <= 2; }

Routine UIScenarioLearnUnion::AppearGuide() {
  constexpr float kShortestArrow = 1.5f;

  const auto beast = Ruler().Babies[0];
  const auto twin = Ruler().Babies[1]->Host();
  Circle()->SetSize(kDragCircleSize);
  markBeast(beast);
  if (glm::distance(Vec2(Circle()->Host()->Position()), Vec2(twin->Position())) < kShortestArrow) co_return;
  co_await showDragGuide(beast, twin, hasMerged);
}

// Only the first beast can be picked up, and the others stand back a little so that it reads as the one.
// Each guide tells them again, since the last to land wakes up in its own colours.
Routine UIScenarioLearnUnion::Film() {
  constexpr Color kStandingBack{0.36f, 0.36f, 0.36f, 1};

  co_await NextFrame();
  if (!Ruler().Babies.empty()) Ruler().Babies[0]->Coll2D()->SetEnabled(true);
  App::PlayUISound("Tutorial_ShowGuideArrow");
  RoutineHandle hand;
  if (!hasMerged()) hand = Master()->StartRoutine(carryHand(Ruler().Babies[0], Ruler().Babies[1]->Host()));
  while (!hasMerged()) {
    for (size_t i = 1; i < Ruler().Babies.size(); ++i) Ruler().Babies[i]->SetSpriteColor(kStandingBack);
    co_await AppearGuide();
    hideMovingArrow();
  }
  // A stopped routine does not reach its own hideHand, so the hand is put away here.
  hand.Stop();
  hideHand();
  for (const auto& baby : Ruler().Babies) baby->SetSpriteColor(BeastSpirit::kPlainColor);
  Circle()->Host()->SetActive(false);

  co_await NextFrame();
  // If the merge has opened the new-beast window, the lesson holds until the player closes it.
  co_await WaitUntil([] { return !Bind()->NewBeast->IsWindowOpen; });
  Ruler().RequestBeastTouchDisable();
}

// The first lane slot

void UIScenarioLearnSlot::Ready() {
  EpisodeTitle = eTutorial::LearnSlot;
  NextEpisode = eTutorial::MainMenu;
  BeforMainMenuInit();
  Faker()->OnClick.Clear();
  Ruler().RequestBeastTouchDisable();
}

// Without the beast that the guide points at there is nothing to teach.
bool UIScenarioLearnSlot::isOver() {
  // The guide uses index 1, so at least two beasts must be in the pen.
  return Bind()->LaneSlots.At(0)->IsAssigned() || Ruler().Babies.size() < 2;
}

Routine UIScenarioLearnSlot::AppearGuide() {
  return showDragGuide(Ruler().Babies[1], Bind()->LaneSlots.At(0)->Host(), isOver);
}

Routine UIScenarioLearnSlot::Film() {
  co_await NextFrame();
  EnableTouchPads();
  // This must follow EnableTouchPads, which switches on the whole set, the lobby's pad included.
  Master()->TouchPads[UITutorial::kLobbyPad]->SetEnabled(false);
  Ruler().RequestBeastTouchEnable();
  Circle()->SetSize(kDragCircleSize);
  App::PlayUISound("Tutorial_ShowGuideArrow");

  RoutineHandle hand;
  // The check comes first because carryHand reads the beast at once, and index 1 may not exist.
  if (!isOver()) hand = Master()->StartRoutine(carryHand(Ruler().Babies[1], Bind()->LaneSlots.At(0)->Host()));
  while (!isOver()) {
    co_await AppearGuide();
    hideMovingArrow();
  }
  hand.Stop();
  hideHand();
  Circle()->Host()->SetActive(false);
  co_await RealSeconds(1);
}
