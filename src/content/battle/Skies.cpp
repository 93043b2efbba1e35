/*
 * Fills a map's sky with gradients, heavenly bodies, suns, clouds and weather, and gives a
 * WeatherMixer the references to control them. BuildSky finds the theme's row in kSkies and passes
 * it, with a new mixer, to one builder each for suns, clouds and weather. The climate in that row
 * chooses the sprites, strengths and kinds of weather. Emitters are plain descriptions that small
 * helpers make and adjust, and Endless turns one into a looping system that waits to be played.
 */
#include "content/battle/Skies.h"

#include <fmt/format.h>

#include "battle/stage/scenery/WeatherMixer.h"
#include "content/battle/Field.h"

namespace content {
namespace {

using engine::Emitter;
using engine::ParticleSystem;
using engine::SortingLayer;
using engine::SpriteRenderer;

// The view at its widest, with some to spare.
constexpr Vec2 kView{56, 30};

// The values serve as drawing orders, from 0 for the sky to 4 for the clouds, so the list runs
// from back to front.
enum SkyOrder { kSky, kGlow, kHeaven, kSun, kClouds };

// Decides whether there are suns, how thick the clouds are and which six emitters make the
// weather. A new climate must be considered in each of those places.
enum Climate { kMild, kDry, kCold, kAirless, kAlien, kGloomy };

struct ThemeSky {
  int theme;
  Climate climate;
  // Of the clouds, and of what floats in the air.
  uint32_t cloud, mote;
};

constexpr ThemeSky kSkies[] = {
    {1000, kMild, 0xffffff, 0xfff6a8},    {2000, kDry, 0xfff4e0, 0xffe2a0},
    {3000, kCold, 0xffffff, 0xd8f4ff},    {4000, kAirless, 0xb9b4ee, 0xcfe6ff},
    {5000, kAlien, 0xffd2b8, 0xffc48a},   {6000, kAlien, 0xb0e8dc, 0x9dffd2},
    {7000, kAirless, 0xc0a8ff, 0x8ff0ff}, {8000, kAlien, 0xffe4f6, 0xffffff},
    {9000, kGloomy, 0xb0a4d4, 0xc4ff9a},  {0, kAlien, 0xb88a90, 0xffb04d},
};

bool IsOnEarth(Climate climate) { return climate == kMild || climate == kDry || climate == kCold; }

Ref<SpriteRenderer> Backdrop(Ref<Object> view, const std::string& sprite, Vec2 at, SkyOrder order) {
  auto renderer = Object::Create(sprite, view, {at, 0})->Add<SpriteRenderer>();
  renderer->Sprite = engine::Sprite::Get(sprite);
  renderer->Layer = SortingLayer::Background;
  renderer->Order = order;
  return renderer;
}

// A narrow gradient, stretched so far that its soft edges lie outside the view.
Ref<SpriteRenderer> Wash(Ref<Object> view, const std::string& sprite, SkyOrder order) {
  auto wash = Backdrop(view, sprite, {-kView.x, 0}, order);
  // The wash starts at -56 and is stretched to 112, twice the view's width. A sprite 4 wide gets a
  // scale of 28. Its height is left as drawn.
  wash->Host()->SetLocalScale({2 * kView.x / wash->Sprite->Bounds.Size().x, 1, 1});
  return wash;
}

Emitter Clouds(std::string sprite, float count, Color color) {
  constexpr float kLife = 60;
  // As many clouds are born during one lifetime as are to be seen at once: 16 clouds that live 60
  // seconds need one about every 3.75 seconds.
  return {.sprite = std::move(sprite),
          .rate = count / kLife,
          .offset = {12, 20},
          .area = {kView.x + 20, 12},
          .lifetime = kLife,
          .direction = 180,
          .speed = {0.25f, 0.6f},
          .size = {7, 12},
          .color = color,
          .fadeIn = 0.08f,
          .fadeOut = 0.08f};
}

// Comes in over the top of the view, and lives until it has crossed it.
Emitter Falling(std::string sprite, float rate, float direction, float speed, engine::Between<float> size) {
  // The direction is in degrees, with 0 to the right and 90 up. It must point downwards, between
  // 180 and 360, because the way is the view's height divided by the downward part of the heading.
  // For the rain's 258 the way is about 30.7 and the drift about 6.4 to the left.
  const Vec2 heading{std::cos(glm::radians(direction)), std::sin(glm::radians(direction))};
  const float way = kView.y / -heading.y, drift = way * heading.x;
  // The source is moved against the drift by half of it and widened by all of it, so that slanting
  // rain fills both lower corners. Rain at speed 34 lives 30.7 / 34, or about 0.9 seconds.
  return {.sprite = std::move(sprite),
          .rate = rate,
          .offset = {-drift / 2, kView.y},
          .area = {kView.x + std::abs(drift), 0},
          .lifetime = way / speed,
          .direction = direction,
          .speed = {0.9f * speed, 1.2f * speed},
          .size = size,
          .fadeOut = 0.1f};
}

Emitter Rain() {
  Emitter rain = Falling("Weather_FoulA", 70, 258, 34, {0.3f, 0.45f});
  rain.color = engine::kWhite.WithAlpha(0.7f);
  return rain;
}

Emitter Snow(float rate) {
  // A flake needs about 8.7 seconds for its way, so a rate of 30 keeps some 260 in the air. The
  // rate is what sets heavy snow apart from light.
  Emitter snow = Falling("Weather_FoulB", rate, 260, 3.5f, {0.35f, 0.8f});
  snow.sway = 0.6f;
  return snow;
}

Emitter Fluttering(std::string sprite, Color color = engine::kWhite) {
  Emitter flutter = Falling(std::move(sprite), 4, 230, 4.5f, {0.6f, 1});
  flutter.sway = 1;
  // Starts at a random angle and turns either way, so that the pieces do not move in step.
  flutter.rotation = {0, 360};
  flutter.spin = {-120, 120};
  flutter.color = color;
  return flutter;
}

// Glowing specks that float wherever the wind takes them.
Emitter Motes(Color color, float rate, float direction, float speed) {
  return {.sprite = "Weather_E",
          .rate = rate,
          .offset = {0, 12},
          .area = {kView.x, 24},
          .lifetime = {3, 5},
          .direction = {direction - 15, direction + 15},
          .speed = {speed / 2, speed},
          .sway = 0.4f,
          .size = {0.4f, 1},
          .color = color,
          .fadeIn = 0.3f};
}

Emitter ShootingStars(float rate) {
  return {.sprite = "Weather_F",
          .rate = rate,
          .offset = {8, 23},
          .area = {kView.x, 8},
          .lifetime = {0.6f, 0.9f},
          .direction = 210,
          .speed = {18, 24},
          .size = {2, 3.5f},
          .fadeIn = 0.2f,
          .fadeOut = 0.5f};
}

Ref<ParticleSystem> Endless(Ref<Object> view, std::string name, Emitter emitter, SortingLayer layer,
                            int order) {
  // Prewarmed, because clouds that live for a minute would otherwise take that long to fill the
  // sky.
  emitter.loops = emitter.prewarms = true;
  // All kinds of weather are built together, and playing on enable would start them all at once.
  emitter.playsOnEnable = false;
  auto system = Object::Create(std::move(name), view)->Add<ParticleSystem>(std::move(emitter));
  system->Layer = layer;
  system->Order = order;
  return system;
}

void BuildClouds(Ref<Object> view, const ThemeSky& sky, WeatherMixer& mixer) {
  // Gloomy themes count as rainy although they have no sun, which is why IsOnEarth alone does not
  // settle it.
  const bool hasRain = IsOnEarth(sky.climate) || sky.climate == kGloomy;
  const Color color = Color::Hex(sky.cloud, hasRain ? 0.9f : sky.climate == kAirless ? 0.12f : 0.45f);
  // The kind names the object in any case, but it picks the sprite only where there is rain.
  // Elsewhere all four use Cloud_D and differ in number alone.
  const auto clouds = [&](const std::string& kind, float count) {
    // Elsewhere there are only thin veils.
    Emitter emitter = Clouds(hasRain ? "Cloud_" + kind : "Cloud_D", count, color);
    return Endless(view, "Cloudy" + kind, std::move(emitter), SortingLayer::Background, kClouds);
  };
  mixer.CloudyFoulA = clouds("FoulA", 16);
  mixer.CloudyFoulB = clouds("FoulB", 14);
  mixer.CloudyC = clouds("C", 9);
  mixer.CloudyD = clouds("D", 9);
  // The ambient light reaches them as it does the whole map, and it would make the veils opaque.
  mixer.CloudAmbientColorBreed = hasRain ? 0.3f : 0.05f;
}

// Two kinds of foul weather and four of fair.
std::array<Emitter, 6> WeatherOf(const ThemeSky& sky) {
  const Color glow = Color::Hex(sky.mote);
  // Directions of 90 and 180 send the motes up and to the left.
  const Emitter rising = Motes(glow, 7, 90, 1.5f), drifting = Motes(glow, 7, 180, 3);
  const Emitter storm = Motes(glow, 30, 185, 14), stars = ShootingStars(0.7f);
  // Each climate must give its six in the order of the slots in BuildWeather. The last two are the
  // same in all of them: rising motes and a few shooting stars.
  switch (sky.climate) {
    case kMild:
      return {Rain(), Rain(), Fluttering("Weather_C"), Fluttering("Weather_D"), rising, stars};
    case kDry:
      return {Rain(), storm, drifting, Fluttering("Weather_D", glow), rising, stars};
    case kCold:
      return {Snow(30), Snow(18), Snow(5), drifting, rising, stars};
    case kGloomy:
      return {Rain(), storm, drifting, Fluttering("Weather_D", Color::Hex(0xffb070)), rising, stars};
    case kAlien:
      return {storm, Motes(glow, 22, 90, 3), drifting, ShootingStars(2), rising, stars};
    case kAirless:
      break;
  }
  return {ShootingStars(4), ShootingStars(2), drifting, stars, rising, stars};
}

void BuildWeather(Ref<Object> view, const ThemeSky& sky, WeatherMixer& mixer) {
  // The order must match the array from WeatherOf, as the two are paired by index alone.
  WeatherMixer::WeatherInfo* slots[] = {&mixer.WeatherFoulA, &mixer.WeatherFoulB, &mixer.WeatherC,
                                        &mixer.WeatherD,     &mixer.WeatherE,     &mixer.WeatherF};
  for (int i = 0; const Emitter& emitter : WeatherOf(sky)) {
    // Shooting stars fall behind the skyline, and everything else before the beasts.
    const std::string name = fmt::format("Weather{}", i);
    // Told apart by the sprite, which among these emitters only ShootingStars uses. This holds in
    // any slot, such as the first two of an airless sky.
    const auto system = emitter.sprite == "Weather_F"
                            ? Endless(view, name, emitter, SortingLayer::Background, kClouds)
                            : Endless(view, name, emitter, SortingLayer::Foreground, field::kWeatherOrder);
    *slots[i++] = {.FX = system, .DaybreakBreed = 0.2f, .NoonTimeBreed = 0, .DuskBreed = 0.3f};
  }
}

void BuildSuns(Ref<Object> view, const ThemeSky& sky, WeatherMixer& mixer) {
  using enum TimeColorChanger::eDayTime;
  struct Sun {
    TimeColorChanger::eDayTime time;
    std::string name;
    Vec2 at;
  };

  for (const auto& [time, name, at] :
       {Sun{DayBreak, "DayBreak", {-11, 12}}, {NoonTime, "NoonTime", {9, 15.5f}}, {Dusk, "Dusk", {12, 11}}}) {
    auto light = Object::Create(name, view);
    // The glow and the sun both hang under the light, so switching that one object shows or hides
    // a time of day whole.
    auto glow = Wash(light, "Glow_" + name, kGlow);
    if (IsOnEarth(sky.climate)) {
      Backdrop(light, "Sun_" + name, at, kSun);
    } else {
      // Without a sun to explain it, the glow is kept faint.
      glow->Color.a = 0.4f;
    }
    mixer.SunInfo.push_back({WeatherMixer::FlareState::DependStageTime, time, light});
  }
}

}  // namespace

void BuildSky(Ref<Object> view, int theme) {
  // Low enough for its moons to clear the wallets.
  constexpr Vec2 kHeavenCorner{-26, 6.5f};

  // Each theme that a map is made for needs a row in kSkies. Without one the search returns the
  // end of the table, which must not be dereferenced.
  const ThemeSky& sky = *std::ranges::find(kSkies, theme, &ThemeSky::theme);
  WeatherMixer& mixer = *view->Add<WeatherMixer>();
  mixer.SkyA = Wash(view, fmt::format("Sky_{}_A", theme), kSky);
  mixer.SkyB = Wash(view, fmt::format("Sky_{}_B", theme), kSky);
  mixer.SkyC = Wash(view, fmt::format("Sky_{}_C", theme), kSky);
  Backdrop(view, fmt::format("Heaven_{}", theme), kHeavenCorner, kHeaven);
  BuildSuns(view, sky, mixer);
  BuildClouds(view, sky, mixer);
  BuildWeather(view, sky, mixer);
}

}  // namespace content
