// A frame-rate meter for any scene: put a CP_CheckFrameRate beside a text.
#pragma once

#include <functional>
#include <string>

#include "engine/Engine.h"

namespace engine {
class Text;
}

class CheckFrameRate : public engine::Component {
 public:
  using PrintFPS = std::function<void(const std::string& reading)>;

  // Game seconds between two readings.
  float timeInterval = 1;
  bool FPSOnConsole = false;

  void OnCreated() override;
  void OnUpdate() override;

 protected:
  // Whether the meter may run.
  virtual bool Initialize() { return true; }

  PrintFPS printPlace;

 private:
  float accum = 0, timeLeft = 0;
  int frames = 0;
  std::string fpsString;
};

class CP_CheckFrameRate : public CheckFrameRate {
 public:
  void PrintFPSOnScreen(const std::string& reading);
  // Silent, so that a meter left in a scene does not flood the log.
  static void PrintFPSOnConsole(const std::string& /*reading*/) {}

 private:
  bool Initialize() override;

  Ref<engine::Text> label;
};
