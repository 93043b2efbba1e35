// The battle's row of buff icons, and the gauges that count them down.
#pragma once

#include <array>

#include "battle/stage/eBuffIconType.h"
#include "data/eSpeedUpAcquirePath.h"
#include "engine/scene/Component.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

// Its slider fills as the buff is used up.
class UIBuffRemain : public engine::Component {
 public:
  Ref<engine::Slider> Slider;

  Action OnComplete;

  virtual void StartBuffRemainCount(float duration) = 0;
  virtual void StopBuffRemainCount() = 0;
  virtual void ListenToStageChangeEvent() {}

 protected:
  // Shows how much is used, and completes when all is.
  void show(float used, float whole);

  bool isActive = false;
};

// Counts stages.
class UIBuffRemainStage : public UIBuffRemain {
 public:
  void StartBuffRemainCount(float duration) override;
  void StopBuffRemainCount() override { isActive = false; }
  void ListenToStageChangeEvent() override;

 private:
  int curCount = 0, durationStageCount = 0;
};

// Counts game seconds.
class UIBuffRemainTime : public UIBuffRemain {
 public:
  void StartBuffRemainCount(float seconds) override;
  void StopBuffRemainCount() override { isActive = false; }
  // Not a routine, which would die while the ending hides the battle.
  void OnUpdate() override;

 private:
  float elapsedTime = 0, duration = 0;
};

class UIBuffIconsHandler : public engine::Component {
 public:
  // By eBuffIconType. Each holds a gauge, but for the gold buff's, which shows while the buff runs.
  std::array<Ref<Object>, static_cast<int>(eBuffIconType::MaxValue)> BuffIconObjs;

  void ActiveBuffIcon(eBuffIconType type, float duration = 0);
  void InActiveBuffIcon(eBuffIconType type);
  bool GetBuffIconActiveState(eBuffIconType type) const;
  static bool IsGoldBuffIcon(eBuffIconType type) { return type == eBuffIconType::Ads_RewardGoldBuff; }
  void ListenToStageChangeEvent();

  void OnCreated() override;
  void OnUpdate() override;

 private:
  Ref<Object> iconOf(eBuffIconType type) const { return BuffIconObjs.at(static_cast<int>(type)); }
  Ref<UIBuffRemain> gaugeOf(eBuffIconType type) const;
};

class UIBuffSpeedUpRate : public engine::Component {
 public:
  Ref<engine::Text> Text;

  void SetSpeedText(const std::string& rate);
};

// One icon for all lasting speed-ups, which counts them: "x2", "x3".
class UISpeedUpBuffIconHandler : public engine::Component {
 public:
  // It carries a UIBuffSpeedUpRate.
  Ref<Object> SpeedUpBuffIconObj;

  void ActiveBuffIcon(eSpeedUpAcquirePath path) { set(path, true); }
  void InActiveBuffIcon(eSpeedUpAcquirePath path) { set(path, false); }
  bool GetBuffIconActiveState(eSpeedUpAcquirePath path) const {
    return activeBuffState.at(static_cast<int>(path));
  }

  void OnCreated() override;

 private:
  void set(eSpeedUpAcquirePath path, bool isOn);

  std::array<bool, 3> activeBuffState{};
};
