// What a frame costs. Run build/release/tumbrelix-bench; without a graphics card it measures software GL.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Figure.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

constexpr double kFrame = 1.0 / 60;
// In world units: the camera shows a strip 36 wide and 64 high, and Scatter spreads its objects
// over the same area.
constexpr Vec2 kView{36, 64};

// A camera and a root for one benchmark's objects.
class Stage {
 public:
  // The orthographic size is half the visible height, so 64 gives 32. The member initialisers run
  // before this body, so `root` already exists here.
  Stage() { Object::Create("Camera", root, {0, 0, -10})->Add<Camera>()->OrthographicSize = kView.y / 2; }
  ~Stage() {
    Destroy(root);
    // The stage dies as the benchmark function returns, so this clean-up step falls outside the
    // timed loop.
    Application::Step(kFrame);
  }

  Ref<Object> Scatter() {
    // Taking off a half centres the spread on the origin: values of 0.75 and 0.25 land at x 9 and
    // y -16.
    return Object::Create("Thing", root, Vec3(Vec2{random.Value() - 0.5f, random.Value() - 0.5f} * kView, 0));
  }

  Ref<Object> root = Object::Create("Stage");
  RandomSource random;
};

class Spinner : public Component {
 public:
  // The turn is a fixed 3 per update whatever the step's length, so each sprite's transform
  // changes in every frame.
  void OnUpdate() override { Host()->SetLocalRotation(Host()->LocalRotation() + 3); }
};

// Waits as an actor's state does: now for a frame, now for a while.
class Thinker : public Component {
 public:
  void OnEnabled() override { StartRoutine(think()); }

 private:
  // Thirty frames of 1/60 make half a second and the timed wait adds another, so a round takes
  // about one second of stepped time and uses both kinds of wait.
  Routine think() {
    for (;;) {
      for (int i = 0; i < 30; ++i) co_await NextFrame();
      co_await Seconds(0.5);
    }
  }
};

class Counter : public TextMesh {
 public:
  void OnUpdate() override {
    // Only a roll of 0 sets a new text, and in other frames the old one stays. A value of 12.34
    // reads "12.3K".
    if (Random::Range(0, 10) == 0) Text = fmt::format("{:.1f}K", Random::Range(1.0f, 999.0f));
  }
};

Controller breathing() {
  // Each track ends on the value it began with, so the loop closes without a jump.
  return MakeController(Clip{.loop = true,
                             .tracks = {{"Body", Channel::ScaleY, {{0, 1}, {0.5f, 1.1f}, {1, 1}}},
                                        {"Head", Channel::Rotation, {{0, 0}, {0.5f, 8}, {1, 0}}}},
                             .events = {{0.5f, "OnBreath"}}});
}

void addSprite(Ref<Object> object, const char* name, float width) {
  // The assignment sets the renderer's sprite and keeps the same pointer for measuring. The name
  // must be a known one, because the bounds are read at once.
  const Sprite* sprite = object->Add<SpriteRenderer>()->Sprite = Sprite::Get(name);
  // A sprite 5 wide that should be 2.5 wide gets the scale 0.5.
  object->SetLocalScale(width / sprite->Bounds.Size().x);
}

// Reading the picture back makes the time include all of the drawing.
void stepAndDraw(benchmark::State& state) {
  // One picture is taken before the loop, so that work done only for the first one stays out of
  // the time.
  Screen::Capture();
  for ([[maybe_unused]] auto iteration : state) {
    Application::Step(kFrame);
    benchmark::DoNotOptimize(Screen::Capture());
  }
  // Read once after the loop, so these are not averages over the iterations.
  state.counters["draw_calls"] = Screen::Counts().drawCalls;
  state.counters["quads"] = Screen::Counts().quads;
}

void Draw600MovingSprites(benchmark::State& state) {
  Stage stage;
  for (int i = 0; i < 600; ++i) {
    const auto object = stage.Scatter();
    addSprite(object, i % 2 ? "CoinGold" : "CoinCandy", 2.5f);
    object->Add<Spinner>();
  }
  stepAndDraw(state);
}
// Real time is the wall clock. CPU time alone would leave out the time spent waiting for the
// graphics card.
BENCHMARK(Draw600MovingSprites)->UseRealTime()->Unit(benchmark::kMillisecond);

// Two full-screen backdrops, 35 cut-outs, 30 changing numbers and some 300 particles.
void DrawBusyFrame(benchmark::State& state) {
  Stage stage;
  for (int i = 0; i < 2; ++i)
    addSprite(Object::Create("Backdrop", stage.root, {0, 0, 1}), "CoinGold", 2 * kView.y);
  const Controller controller = breathing();
  for (int species = 1; species <= 35; ++species) {
    // Species 1 gives "Beast_1000010" and 35 gives "Beast_1000350".
    const std::string name = fmt::format("Beast_1000{:02}0", species);
    const auto beast = stage.Scatter();
    Figure::Build(name, beast);
    // Dividing by the figure's own width makes every species 7 wide, so that none fills more of
    // the picture for its size.
    beast->SetLocalScale(7 / Figure::Bounds(name).Size().x);
    beast->Add<SortingGroup>();
    beast->Add<Animator>(controller);
  }
  for (int i = 0; i < 30; ++i) {
    const auto counter = stage.Scatter()->Add<Counter>();
    counter->Style = {.size = 1.6f, .outline = 0.2f};
    counter->Layer = SortingLayer::UI;
  }
  for (int i = 0; i < 10; ++i) {
    const Emitter fountain{.sprite = "CoinGold",
                           .loops = true,
                           .prewarms = true,
                           .rate = 30,
                           .speed = {3, 8},
                           .gravity = 9,
                           .spin = {-90, 90}};
    stage.Scatter()->Add<ParticleSystem>(fountain)->Layer = SortingLayer::Effect;
  }
  stepAndDraw(state);
}
BENCHMARK(DrawBusyFrame)->UseRealTime()->Unit(benchmark::kMillisecond);

void Step1000AnimatedObjectsWithRoutines(benchmark::State& state) {
  Stage stage;
  const Controller controller = breathing();
  for (int i = 0; i < 1000; ++i) {
    const auto object = stage.Scatter();
    Figure::Build("Beast_1000010", object);
    object->Add<Animator>(controller);
    object->Add<Thinker>();
  }
  // Nothing is captured here, so the time is that of stepping without reading a picture back.
  for ([[maybe_unused]] auto iteration : state) Application::Step(kFrame);
}
BENCHMARK(Step1000AnimatedObjectsWithRoutines)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
