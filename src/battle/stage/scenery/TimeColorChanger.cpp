/*
 * Steps the time of day at a stage change, applies the colours stored for it and then tells the
 * subscribers, who can already read the new light.
 */
#include "battle/stage/scenery/TimeColorChanger.h"

#include "battle/stage/flow/GameHostBattle.h"

void TimeColorChanger::Initiailize() {
  CurrDayTime = eDayTime::NoonTime;
  for (const TimeColorSet& set : ColorSet) {
    TimeColorDic.Add(set.Time, {set.AmbientColor, set.BeastAddColor, set.WreckAddColor});
  }
}

void TimeColorChanger::PrepareTimeColor() {
  LitScenery->Tint = AmbientLight();
  GameHost::SetAllBeastsAddColor(GetCurrentPawnAddColor(kBeast));
}

void TimeColorChanger::ListenToStageChangeEvent() {
  const int next = static_cast<int>(CurrDayTime) + 1;
  // With three sets, Dusk is 2, so next is 3 and the day starts over.
  CurrDayTime = next < std::ssize(ColorSet) ? static_cast<eDayTime>(next) : eDayTime::DayBreak;
  PrepareTimeColor();
  onChangeTimeMIC.Say(CurrDayTime);
}
