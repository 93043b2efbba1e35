// The time of day, which moves on at every stage change.
#pragma once

#include <array>
#include <vector>

#include "data/Broadcaster.h"
#include "engine/Engine.h"
#include "engine/base/Dictionary.h"

class TimeColorChanger : public engine::Component {
 public:
  enum class eDayTime { DayBreak, NoonTime, Dusk };

  struct TimeColorSet {
    eDayTime Time;
    Color AmbientColor, BeastAddColor, WreckAddColor;
  };

  // For GetCurrentPawnAddColor.
  static constexpr int kAmbient = 0, kBeast = 1, kWreck = 2;

  std::vector<TimeColorSet> ColorSet;
  // The ambient light falls on this object and all below it.
  Ref<Object> LitScenery;

  eDayTime CurrDayTime = eDayTime::NoonTime;

  void Initiailize();
  void PrepareTimeColor();
  void ListenToStageChangeEvent();

  Color GetCurrentPawnAddColor(int index) const { return TimeColorDic.At(CurrDayTime).at(index); }
  Color AmbientLight() const { return GetCurrentPawnAddColor(kAmbient); }
  Broadcaster<eDayTime>& OnChangeTimeBroadcaster() { return onChangeTimeMIC.Broadcaster(); }

 private:
  Broadcaster<eDayTime>::MIC onChangeTimeMIC;
  Dictionary<eDayTime, std::array<Color, 3>> TimeColorDic;
};
