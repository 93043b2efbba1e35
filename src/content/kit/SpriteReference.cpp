/*
 * Fills the stage with a fixed scene of turning coins under one orthographic camera. Each coin
 * gets a random place and angle from one seeded source, and a component that turns it in every
 * update.
 */
#include "content/kit/SpriteReference.h"

#include "content/kit/Kit.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"

namespace kit {
namespace {

constexpr int kSprites = 600;
constexpr float kWide = 3.2f;  // 48 pixels of a 540-pixel screen
constexpr float kTurnsASecond = 0.5f;

class Turner : public engine::Component {
 public:
  // The step is 360 * 0.5 = 180 degrees a second times the frame's delta, so the speed doesn't
  // depend on the frame rate.
  void OnUpdate() override {
    Host()->SetLocalRotation(Host()->LocalRotation() + 360 * kTurnsASecond * engine::Clock::Delta());
  }
};

}  // namespace

void BuildSpriteReference(Ref<Object> stage) {
  // It stands for what a general engine pays for the same sprites, which shades them all alike.
  engine::Screen::ShadeByNeed(false);
  auto camera = Object::Create("Camera", stage, {0, 0, -10})->Add<engine::Camera>();
  camera->OrthographicSize = 32;
  camera->Background = kPlum;
  // The fixed seed gives the same layout in every run, which keeps measurements comparable.
  engine::RandomSource random(7);
  for (int i = 0; i < kSprites; ++i) {
    const Vec3 at{(random.Value() - 0.5f) * 36, (random.Value() - 0.5f) * 64, 0};
    auto sprite = Object::Create("Sprite", stage, at);
    const auto* picture = sprite->Add<engine::SpriteRenderer>()->Sprite =
        engine::Sprite::Get(i % 2 ? "CoinGold" : "CoinCandy");
    // Dividing by the picture's own width makes both kinds of coin 3.2 units wide, whatever their
    // size in the atlas.
    sprite->SetLocalScale(kWide / picture->Bounds.Size().x);
    sprite->SetLocalRotation(random.Value() * 360);
    sprite->Add<Turner>();
  }
}

}  // namespace kit
