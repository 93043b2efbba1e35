// The row of icons of the beasts that are on their way back from the battle.
#pragma once

#include "core/ObjectPool.h"
#include "engine/Engine.h"

namespace engine {
class Animator;
class Image;
}  // namespace engine

class BeastElements;

class UILaneESCElement : public engine::Component {
 public:
  Ref<engine::Image> Icon;
};

class UILaneESCPool : public engine::Component {
 public:
  Ref<UILaneESCElement> Sample;

  void Initialize();
  // The newest icon is the last of the row.
  Ref<UILaneESCElement> Pop(int beastID);
  void Push(Ref<UILaneESCElement> target);

 private:
  BeastElements* db = nullptr;
  ObjectPool<Ref<UILaneESCElement>> pool;
};

// Puts the row in or out at once when its view comes back.
class UILaneESCAnimation : public engine::Component {
 public:
  Ref<engine::Animator> ESCAnim;

  void OnEnabled() override;
};
