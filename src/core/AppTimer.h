// Long measurements of game time. A timer registers once and is ticked every frame while its watch runs.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

enum class eAppTimerState { Start, Stop, Resume, Reset, Expire };

class IAppWatch {
 public:
  eAppTimerState state = eAppTimerState::Stop;
  float elapsedTime = 0;

  virtual ~IAppWatch() = default;

  // These two keep the elapsed time.
  virtual void Start() = 0;
  virtual void Stop() = 0;
  // Counts on from a saved time, after one frame's rest.
  virtual void Resume(float fResumeTime) = 0;
  // Stops and clears.
  virtual void Reset() = 0;
  // The timer is never ticked again.
  virtual void Expire() = 0;
  virtual void SetState(eAppTimerState newState) = 0;
};

class AppStopWatch final : public IAppWatch {
 public:
  void Start() override { state = eAppTimerState::Start; }
  void Stop() override { state = eAppTimerState::Stop; }
  void Resume(float fResumeTime) override;
  void Reset() override;
  void Expire() override { state = eAppTimerState::Expire; }
  void SetState(eAppTimerState newState) override { state = newState; }
};

// Takes the frame's step and the watch's elapsed time.
using TimerEventHandler = engine::Event<float, float>::Listener;

// A timer leaves the list when it is destroyed, and its copy starts unregistered.
class ITimer {
 public:
  // Empty until AppTimer::CreateStopWatch.
  std::unique_ptr<IAppWatch> Watch;
  // For displays that follow the time. The timer raises it from OnTimer.
  engine::Event<float, float> TimeAttackUpdater;

  virtual void OnTimer(float fCurrent, float fElapsed) = 0;

 protected:
  ITimer() = default;
  ITimer(const ITimer&) {}
  virtual ~ITimer();
};

class AppTimer : public engine::Component {
 public:
  // Gives the timer a stopped watch and registers it.
  static void CreateStopWatch(ITimer& timer);

  void OnUpdate() override;

 private:
  friend class ITimer;

  // In the order of registration. A timer that has gone leaves a gap until the next walk ends.
  static std::vector<ITimer*>& timers();
};
