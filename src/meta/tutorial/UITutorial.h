// A new player's first minutes: a chain of episodes, each of which stages the lobby and waits for the player.
// This component holds their props and plays one after the other.
#pragma once

#include <array>
#include <memory>

#include "data/eTutorial.h"
#include "engine/Engine.h"
#include "engine/base/Dictionary.h"

namespace engine {
class Animator;
class Button;
class Image;
class ParticleSystem;
class Raycaster;
class RectTransform;
class SpriteRenderer;
}  // namespace engine

class UIBeastLockTutorialWindow;
class UIScenario;
class UITutorialLockGauge;

class UITutorial : public engine::Component {
 public:
  enum Pad { kSlotsPad, kBattlePad, kLobbyPad, kPadCount };

  // The switches of the lane slots, the battle and the rest of the lobby. Faker and the windows have their
  // own.
  std::array<Ref<engine::Raycaster>, kPadCount> TouchPads;

  // Arrow points down at the circle. ArrowMove travels along a drag, and its x axis is its nose.
  Ref<Object> Arrow, ArrowHold;
  Ref<engine::ParticleSystem> ArrowMove;
  // Presses where a drag begins, carries DragGhost, a ghost of the beast, along it and lets go at its end.
  // Its origin is the fingertip.
  Ref<Object> DragHand;
  Ref<engine::SpriteRenderer> DragGhost;
  Ref<engine::RectTransform> Circle;
  Ref<engine::Image> CircleImg;
  // Covers the circle, and is tapped in place of what the circle marks.
  Ref<engine::Button> Faker;

  Ref<engine::Animator> UpperScreenMask;
  Ref<Object> FloorTutorial;
  Ref<engine::Animator> IntroAni;
  Ref<UITutorialLockGauge> LockGauge;
  Ref<UIBeastLockTutorialWindow> LockDescriptWindow;
  Ref<engine::Button> BeastCreator;

  // Each set-up runs once a session, before whichever of its episodes comes first.
  bool FlagInitBeforeBattle = false, FlagInitBeforeMainMenu = false;
  bool FlagInitBeforeLevelUp = false, FlagInitReturnToLobby = false;

  std::shared_ptr<UIScenario> Scenario;

  // Goes on from the episode that the player's state names.
  void Initialize();
  void StartScenario(eTutorial step);
  void DestroyTutorial();

 private:
  engine::Routine PlayScenario();

  Dictionary<eTutorial, std::shared_ptr<UIScenario>> ScenarioBook;
};
