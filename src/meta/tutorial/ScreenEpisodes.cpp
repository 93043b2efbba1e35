/*
 * Stages the tutorial's screen changes, with animations and slides timed in real seconds. Each
 * Ready puts the lobby into its starting state, and Film then moves one edge of LobbyAreaRect
 * frame by frame or plays a clip. The slides ease towards their goal without quite reaching it, so
 * each finishes by setting the exact value. SetCreatorPos is called again as the edge moves, to
 * keep the creator in place.
 */
#include "meta/tutorial/ScreenEpisodes.h"

#include "core/App.h"
#include "core/GameHost.h"
#include "core/GameScreen.h"
#include "engine/animation/Animator.h"
#include "engine/ui/RectTransform.h"
#include "lobby/LobbyRuler.h"
#include "lobby/SubScene_Lobby.h"
#include "meta/tutorial/UITutorial.h"

using namespace engine;

namespace {

// One frame of an edge's slide, which hurries more the longer it has taken.
float Slide(float current, float target, float elapsed) {
  constexpr float kFirstSpeed = 5;
  // A frame of 0.02 s at 1 s elapsed covers 0.02 * (1 + 5) = 0.12, or 12% of the distance still
  // left.
  return Lerp(current, target, Clock::RealDelta() * (elapsed + kFirstSpeed));
}

}  // namespace

void UIScenarioIntro::Ready() {
  EpisodeTitle = eTutorial::Intro;
  NextEpisode = eTutorial::LearnCreate;
  BeforBattleInit();
  Master()->IntroAni->Host()->SetActive(true);
  SetCreatorPos();
}

Routine UIScenarioIntro::Film() {
  co_await RealSeconds(1);
  App::PlayUISound("Tutorial_StartTutorial");
  Master()->IntroAni->Play("Intro");
  co_await RealSeconds(1.1);
  Master()->IntroAni->Host()->SetActive(false);
}

void UIScenarioBattleScreen::Ready() {
  EpisodeTitle = eTutorial::BattleScreen;
  NextEpisode = eTutorial::LearnSlot;
  BeforBattleInit();
  SetCreatorPos();
  GameHost::LobbyRuler->RequestBeastTouchDisable();
}

Routine UIScenarioBattleScreen::Film() {
  constexpr float kSlideTime = 2, kFloorFollowsAfter = 1.5f;

  co_await RealSeconds(0.5);
  const float target = GameHost::GameScreen->LobbyHeightRate;
  const auto floor = Master()->FloorTutorial;
  App::PlayUISound("Tutorial_BattleScreenSlide");
  for (float elapsed = 0; elapsed < kSlideTime;) {
    elapsed += Clock::RealDelta();
    setLobbyTop(Slide(Bind()->LobbyAreaRect->AnchorMax().y, target, elapsed));
    if (elapsed > kFloorFollowsAfter) {
      floor->SetPosition(
          Lerp(floor->Position(), Bind()->FloorMesh->Position(), Clock::RealDelta() * elapsed));
    }
    SetCreatorPos();
    co_await NextFrame();
  }
  // Puts the edge exactly on its target, since the easing stops a little short.
  setLobbyTop(target);
  // Both floors switch in the same frame, so there is no frame without one.
  Bind()->Floor->SetActive(true);
  floor->SetActive(false);
  co_await NextFrame();

  Master()->UpperScreenMask->Play("TurnOn");
  App::PlayUISound("Tutorial_BattleScreenTurnOn");
  co_await RealSeconds(0.6);
}

void UIScenarioMainMenu::Ready() {
  EpisodeTitle = eTutorial::MainMenu;
  NextEpisode = eTutorial::LearnBeastLevelUp;
  BeforMainMenuInit();
  GameHost::LobbyRuler->RequestBeastTouchEnable();
}

Routine UIScenarioMainMenu::Film() {
  constexpr float kSlideTime = 1.5f;

  co_await RealSeconds(0.5);
  App::PlayUISound("Tutorial_ShowMainMenu");
  for (float elapsed = 0; elapsed < kSlideTime;) {
    elapsed += Clock::RealDelta();
    // The bottom edge rises from below the screen, where BeforMainMenuInit put it, to 0.
    setLobbyBottom(Slide(Bind()->LobbyAreaRect->AnchorMin().y, 0, elapsed));
    SetCreatorPos();
    co_await NextFrame();
  }
  setLobbyBottom(0);
  co_await NextFrame();

  // BeforMainMenuInit switched the pads off, and the player gets them back once the menu is in
  // place.
  EnableTouchPads();
  GameHost::LobbyRuler->RequestBeastTouchEnable();
}
