// Draws a sky, clouds and weather for its map at every change of the time of day.
#pragma once

#include <vector>

#include "battle/stage/scenery/TimeColorChanger.h"
#include "engine/particles/ParticleSystem.h"

class WeatherMixer : public engine::Component {
 public:
  using eDayTime = TimeColorChanger::eDayTime;

  enum class Sky { A, B, C };
  enum class Cloud { NoCloud, FoulA, FoulB, C, D };
  enum class Weather { Clear, FoulA, FoulB, C, D, E, F };
  enum class FlareState { DependStageTime, AlwaysOn };

  struct FlareInfo {
    FlareState Condition;
    eDayTime ActiveTime;
    Ref<Object> Sun;
  };

  // A breed is how far colours are pulled towards the ambient light.
  struct WeatherInfo {
    Ref<engine::ParticleSystem> FX;
    float DaybreakBreed = 0, NoonTimeBreed = 0, DuskBreed = 0;
  };

  std::vector<FlareInfo> SunInfo;
  // The third may be missing.
  Ref<engine::SpriteRenderer> SkyA, SkyB, SkyC;
  Ref<engine::ParticleSystem> CloudyFoulA, CloudyFoulB, CloudyC, CloudyD;
  float CloudAmbientColorBreed = 0.75f;
  WeatherInfo WeatherFoulA, WeatherFoulB, WeatherC, WeatherD, WeatherE, WeatherF;

  Sky StateSky = Sky::A;
  Cloud StateCloud = Cloud::NoCloud;
  Weather StateWeather = Weather::Clear;

  void SetRefreshEnvironment(eDayTime dayTime);
  void SetFlareState(eDayTime dayTime);

  void OnCreated() override;
  void OnDestroyed() override { engine::Call(canceler); }

 private:
  // One effect, and the start colours with which its particle systems were made.
  struct ParticleColor {
    Ref<engine::ParticleSystem> FX;
    Dictionary<Ref<engine::ParticleSystem>, engine::Between<Color>> ColorDic;

    explicit ParticleColor(Ref<engine::ParticleSystem> effect);
    void Show(float breed) const;
    void Hide() const;
  };

  Dictionary<Sky, Ref<engine::SpriteRenderer>> skyDic;
  Dictionary<Weather, WeatherInfo> weatherDic;
  Dictionary<Cloud, ParticleColor> cloudDefColorDic;
  Dictionary<Weather, ParticleColor> weatherDefColorDic;
  Action canceler;
};
