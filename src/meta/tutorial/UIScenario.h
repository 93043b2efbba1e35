// One episode of the tutorial. Ready() stages the screen at once, and Film() then plays to its end.
#pragma once

#include "data/eTutorial.h"
#include "engine/Engine.h"

namespace engine {
class Image;
}

class SubScene_Lobby;
class UITutorial;

class UIScenario {
 public:
  virtual ~UIScenario() = default;

  // Ready() sets both.
  eTutorial EpisodeTitle = eTutorial::Intro, NextEpisode = eTutorial::LastEpisode;

  virtual void Ready() {}
  virtual engine::Routine Film();

  // Notes the progress in the player's state, and starts that episode.
  static void PlayNext(eTutorial next);

 protected:
  static Ref<SubScene_Lobby> Bind();
  static Ref<UITutorial> Master();

  static void DisableTouchPads() { setTouchPads(false); }
  static void EnableTouchPads() { setTouchPads(true); }
  // Keeps the creator in the middle of the pen, whatever the lobby's edges do.
  static void SetCreatorPos();
  // It is whole at once when `cutShort` holds.
  static engine::Routine FadeInTarget(Ref<engine::Image> image, std::function<bool()> cutShort = {});

  // A game may resume at any episode, so each begins with the one of these that suits it. They all switch the
  // touch pads off.
  static void BeforBattleInit();
  static void BeforMainMenuInit();
  static void BeforLevelUpInit();
  static void BeforReturnToLobbyInit();

  // The lobby's edges, as shares of the screen's height.
  static void setLobbyTop(float share);
  static void setLobbyBottom(float share);

  // The two beasts that a new player has in the level list.
  static constexpr int kFirstBeast = 1000010, kSecondBeast = 1000020;
  static void setLevelUpEnabled(int beastID, bool enabled);

 private:
  static void setTouchPads(bool enabled);
  static void hideGuides();
  static void hideAllProps();
};
