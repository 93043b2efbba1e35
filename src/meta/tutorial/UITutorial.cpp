/*
 * Runs the tutorial as a chain of episodes. Initialize fills ScenarioBook and picks where to go on
 * from UserProperty::Tutorial. StartScenario readies one episode and starts PlayScenario, which
 * films it and then passes its NextEpisode to UIScenario::PlayNext. When that is LastEpisode, the
 * routine records it in UserProperty::Tutorial and destroys the tutorial.
 */
#include "meta/tutorial/UITutorial.h"

#include "battle/stage/SubScene_Battle.h"
#include "battle/stage/flow/GameHostBattle.h"
#include "core/App.h"
#include "data/UserProperty.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Canvas.h"
#include "lobby/Scene_World.h"
#include "meta/tutorial/LobbyLessons.h"
#include "meta/tutorial/MenuLessons.h"
#include "meta/tutorial/ScreenEpisodes.h"

using namespace engine;

void UITutorial::Initialize() {
  ScenarioBook = {{eTutorial::Intro, std::make_shared<UIScenarioIntro>()},
                  {eTutorial::LearnCreate, std::make_shared<UIScenarioLearnCreate>()},
                  {eTutorial::LearnUnion, std::make_shared<UIScenarioLearnUnion>()},
                  {eTutorial::BattleScreen, std::make_shared<UIScenarioBattleScreen>()},
                  {eTutorial::LearnSlot, std::make_shared<UIScenarioLearnSlot>()},
                  {eTutorial::MainMenu, std::make_shared<UIScenarioMainMenu>()},
                  {eTutorial::LearnBeastLevelUp, std::make_shared<UIScenarioLearnBeastLevelUp>()},
                  {eTutorial::ReturnToLobby, std::make_shared<UIScenarioReturnToLobby>()}};
  // The battle's canvas belongs to another scene, so it could not be bound.
  TouchPads.at(kBattlePad) = GameHost::Bind->Battle->Canvas->Host()->Get<Raycaster>();

  // A damaged save may name no episode. It goes on with the next there is, and never misses the closing
  // gifts.
  const auto episodes = ScenarioBook.Keys();
  // The search needs ascending keys, so keep the book listed in the order of eTutorial. A saved
  // number that falls between two keys gives the later one.
  const auto next = std::ranges::lower_bound(episodes, static_cast<eTutorial>(UserProperty::Tutorial));
  UIScenario::PlayNext(next == episodes.end() ? episodes.back() : *next);
}

void UITutorial::StartScenario(eTutorial step) {
  Scenario = ScenarioBook.At(step);
  Scenario->Ready();
  StartRoutine(PlayScenario());
}

Routine UITutorial::PlayScenario() {
  co_await NextFrame();
  co_await Scenario->Film();
  // Read after the film, so a value set while the episode plays still counts.
  if (Scenario->NextEpisode != eTutorial::LastEpisode) {
    UIScenario::PlayNext(Scenario->NextEpisode);
    co_return;
  }
  UserProperty::Tutorial = static_cast<int>(eTutorial::LastEpisode);
  App::Instance()->ClearBackKeyHolds();
  DestroyTutorial();
}

void UITutorial::DestroyTutorial() {
  // The mask's object gets a call of its own, made first because the mask is reached through this
  // component.
  Destroy(UpperScreenMask->Host());
  Destroy(Host());
}
