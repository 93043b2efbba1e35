// Small components that tie a widget to its animation, its colour and its coming and going.
#pragma once

#include <string>

#include "engine/Engine.h"

namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine

// Lets an action follow a button's animation: the state "Play", whose clip sends "OnFinishAnimation".
class UIAnimationEvent : public engine::Component {
 public:
  Ref<engine::Animator> Anim;
  Action OnFinish;

  void Play();
  void OnFinishAnimation();

  void OnMessage(const engine::Message& message) override;
  // Hiding it cuts the animation short, but its owner is still waiting for the end.
  void OnDisabled() override { OnFinishAnimation(); }

 private:
  bool isPlaying = false;
};

// Keeps the animator beside it at real speed, whatever the game's speed is or becomes.
class UIAnimationSpeedController : public engine::Component {
 public:
  void Initialize();

  void OnEnabled() override { Initialize(); }
};

// The same for every particle system at or below it.
class UIFXSpeedController : public engine::Component {
 public:
  void Initialize();

  void OnEnabled() override { Initialize(); }
};

class UIApplyColor : public engine::Component {
 public:
  Ref<engine::Image> Target;
  Color ApplyColor;

  void ChangeColor();
};

// Tells whoever registered when its object is shown and hidden.
class UIGOActiveActor : public engine::Component {
 public:
  void RegistActor(Action enabled, Action disabled);

  void OnEnabled() override { onEnable.Raise(); }
  void OnDisabled() override { onDisable.Raise(); }

 private:
  engine::Event<> onEnable, onDisable;
};

// Sets a trigger at the start and whenever a text changes.
class AnimTriggerWhenStateChanged : public engine::Component {
 public:
  Ref<engine::Text> targetText;
  Ref<engine::Animator> targetAnimator;
  std::string triggerName = "Trigger";

  // Stops watching.
  void OnDestory() { cancler.Stop(); }

  void OnStart() override;
  void OnDestroyed() override { OnDestory(); }

 private:
  engine::NotCloned<engine::RoutineHandle> cancler;
};
