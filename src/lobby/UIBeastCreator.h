// The machine that summons beasts. A tap spends one of a stack that refills with time; it can also be dragged
// about the pen, and beasts keep out of its circle.
#pragma once

#include "data/Broadcaster.h"
#include "lobby/lanes/UIEventTrigger.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

class UIBeastCreator : public UIEventTrigger {
 public:
  enum class Phase { TouchReady, TouchDown, Drag };

  // The beasts' forbidden circle, whose centre lies a little below the machine's.
  static constexpr float Radius = 5.5f;
  static constexpr float PositionCorrectY = -1;
  // How far inside the fence a summoned beast lands.
  static constexpr float kSummonMargin = 3;

  Ref<engine::Animator> Animator;
  Ref<engine::Slider> Gauge;
  Ref<engine::Text> StackCount, MaxCount;

  static Broadcaster<>& OnSummonBeast() { return onSummonBeastMIC.Broadcaster(); }

  void Initialize();
  // Moves the machine, and remembers the place for the next start.
  void PutAt(Vec2 place);

  // Only a summon that may warn minds a full lobby. A forced one minds nothing and costs nothing.
  void SummonBeast(Vec2 spawnPos, bool showWarning, bool forceSummon);
  // The same as a tap, which moves the machine even when nothing comes of it.
  void RequestSummon(Vec2 spawnPos);

  void ReloadBeastStackCountUI();
  void ReloadMaxStackInfo();
  void ReloadCreateTimeInfo();
  void SetOverClockCreateTime();

  void OnPointerDownDelegate(const engine::PointerData& data) override;
  void OnPointerUpDelegate(const engine::PointerData& data) override;
  void OnPointerBeginDragDelegate(const engine::PointerData& data) override;
  void OnPointerDragDelegate(const engine::PointerData& data) override;

 private:
  engine::Routine CreatorUpdate();
  bool spendStack(bool showWarning);
  void SetMoveState();
  void SetLandState();
  static void SetUITextValue(Ref<engine::Text> text, int value);
  static void SetUISliderValue(Ref<engine::Slider> slider, float value);

  static inline Broadcaster<>::MIC onSummonBeastMIC;
  int cachedMaxStack = 0;
  float cachedCreateTime = 0;
  // On the screen.
  Vec2 firstTouchPos{0}, dragStartPos{0};
  Vec3 scale{1};
  Phase phase = Phase::TouchReady;
};
