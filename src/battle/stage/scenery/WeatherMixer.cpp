/*
 * Gives the map a random sky, cloud and weather, once on creation and again whenever the time of
 * day changes. Creation records the effects' own colours first, and each refresh then hides all
 * effects and shows the drawn ones, tinted towards the ambient light. The subscription lasts until
 * OnDestroyed calls the canceler.
 */
#include "battle/stage/scenery/WeatherMixer.h"

#include "battle/stage/SubScene_Battle.h"
#include "battle/stage/flow/GameHostBattle.h"
#include "lobby/Scene_World.h"

namespace {

Ref<TimeColorChanger> Daylight() { return GameHost::Bind->Battle->TimeColorChanger; }

// One of `count` choices, of which the first comes a little more than half the time.
template <class Choice>
Choice DrawMostlyFirst(int count) {
  // The upper bound is left out and negatives become 0. For a count of 3 the draw is -3 to 2, so
  // four of six results give the first choice.
  return static_cast<Choice>(std::max(0, engine::Random::Range(-count, count)));
}

float BreedAt(const WeatherMixer::WeatherInfo& weather, TimeColorChanger::eDayTime dayTime) {
  if (dayTime == TimeColorChanger::eDayTime::DayBreak) return weather.DaybreakBreed;
  return dayTime == TimeColorChanger::eDayTime::NoonTime ? weather.NoonTimeBreed : weather.DuskBreed;
}

}  // namespace

void WeatherMixer::OnCreated() {
  skyDic = {{Sky::A, SkyA}, {Sky::B, SkyB}};
  // Without a third sky the count stays 2, so Sky::C cannot be drawn.
  if (SkyC) skyDic.Add(Sky::C, SkyC);

  cloudDefColorDic = {{Cloud::FoulA, ParticleColor(CloudyFoulA)},
                      {Cloud::FoulB, ParticleColor(CloudyFoulB)},
                      {Cloud::C, ParticleColor(CloudyC)},
                      {Cloud::D, ParticleColor(CloudyD)}};
  weatherDic = {{Weather::FoulA, WeatherFoulA}, {Weather::FoulB, WeatherFoulB}, {Weather::C, WeatherC},
                {Weather::D, WeatherD},         {Weather::E, WeatherE},         {Weather::F, WeatherF}};
  for (const auto& [weather, info] : weatherDic) weatherDefColorDic.Add(weather, ParticleColor(info.FX));

  const auto refresh = [self = Ref<WeatherMixer>(this)](eDayTime dayTime) {
    self->SetRefreshEnvironment(dayTime);
    self->SetFlareState(dayTime);
  };
  canceler = Daylight()->OnChangeTimeBroadcaster().Subscribe(refresh);
  // Sets up the time of day already in force, without waiting for the next change.
  refresh(Daylight()->CurrDayTime);
}

void WeatherMixer::SetRefreshEnvironment(eDayTime dayTime) {
  // No cloud and clear weather have no entries, hence one more of each.
  StateSky = DrawMostlyFirst<Sky>(skyDic.Count());
  StateWeather = DrawMostlyFirst<Weather>(weatherDic.Count() + 1);
  const bool isFoul = StateWeather == Weather::FoulA || StateWeather == Weather::FoulB;
  // The cast needs FoulA and FoulB to have the same numbers in Cloud and Weather. For other
  // weather, four entries give an even draw from 0 to 4, NoCloud included.
  StateCloud = static_cast<Cloud>(isFoul ? static_cast<int>(StateWeather)
                                         : engine::Random::Range(0, cloudDefColorDic.Count() + 1));

  for (const auto& [sky, renderer] : skyDic) renderer->Host()->SetActive(sky == StateSky);

  for (const auto& [cloud, effect] : cloudDefColorDic) effect.Hide();
  // NoCloud has no entry, so nothing is shown and all clouds stay hidden.
  if (const auto* effect = cloudDefColorDic.Find(StateCloud)) effect->Show(CloudAmbientColorBreed);

  for (const auto& [weather, effect] : weatherDefColorDic) effect.Hide();
  if (const auto* effect = weatherDefColorDic.Find(StateWeather)) {
    effect->Show(BreedAt(weatherDic.At(StateWeather), dayTime));
  }
}

void WeatherMixer::SetFlareState(eDayTime dayTime) {
  for (const FlareInfo& flare : SunInfo) {
    flare.Sun->SetActive(flare.Condition == FlareState::AlwaysOn || flare.ActiveTime == dayTime);
  }
}

WeatherMixer::ParticleColor::ParticleColor(Ref<engine::ParticleSystem> effect) : FX(effect) {
  for (const auto& system : effect->Host()->GetAllInChildren<engine::ParticleSystem>(engine::Search::All)) {
    ColorDic.Add(system, system->Main.color);
  }
}

void WeatherMixer::ParticleColor::Show(float breed) const {
  const Color ambient = Daylight()->AmbientLight();
  for (const auto& [system, color] : ColorDic) {
    // Blends from the recorded colours and not the current ones, so repeated refreshes do not add
    // up. A breed of 0 keeps the effect's own colour and 1 gives the ambient light.
    system->Main.color = {engine::Lerp(color.min, ambient, breed), engine::Lerp(color.max, ambient, breed)};
  }
  FX->Host()->SetActive(true);
  FX->Play();
}

// Hiding also stops and clears it.
void WeatherMixer::ParticleColor::Hide() const { FX->Host()->SetActive(false); }
