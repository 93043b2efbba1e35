#include "engine/render/Screen.h"

#include <fmt/format.h>
#include <malloc.h>
#include <stb/stb_image_write.h>

#include <stdexcept>
#include <thread>
#include <utility>

#include "engine/animation/Animator.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/render/ArtIndex.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"
#include "engine/render/gl/Batcher.h"
#include "engine/render/gl/Device.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

constexpr int kChannels = 4;

gl::Batcher& batcher() {
  static gl::Batcher batcher;
  return batcher;
}

void drawCamera(const Camera& camera, const Box& screen, const std::vector<Renderer*>& order) {
  const Box pixels{glm::round(screen.min + camera.Viewport.min * screen.Size()),
                   glm::round(screen.min + camera.Viewport.max * screen.Size())};
  // A viewport may reach past the screen, but never onto the black bars.
  const Box shown{glm::max(pixels.min, screen.min), glm::min(pixels.max, screen.max)};
  if (shown.Size().x <= 0 || shown.Size().y <= 0) return;

  const Color colour = camera.Background;
  batcher().BeginView(
      &camera, gl::PixelRect::Of(shown),
      camera.Clears ? std::optional(glm::vec4(colour.r, colour.g, colour.b, 1)) : std::nullopt);
  const Box world = camera.WorldBox();
  const auto inWorld = [&](Vec2 pixel) {
    return world.min + (pixel - pixels.min) / pixels.Size() * world.Size();
  };
  const Box view{inWorld(shown.min), inWorld(shown.max)};
  for (Renderer* renderer : order) {
    Painter painter(batcher(), view, shown);
    const auto clip = renderer->Masked ? RectMask::ClipOf(*renderer->Host()) : std::nullopt;
    if (renderer->Masked && !clip) continue;
    if (clip) painter.PushClip(*clip);
    Guarded("drawing", [&] { renderer->Draw(painter); });
    if (clip) painter.PopClip();
  }
  batcher().EndView();
}

// Each bar is a view of its own, which keeps a picture of itself while the sprite and the window stay.
void drawBars(Vec2 surface, const Box& screen) {
  static const char kNames[4] = {};
  const Sprite* sprite = Screen::Bars.sprite.empty() ? nullptr : Sprite::Find(Screen::Bars.sprite);
  if (!sprite || sprite->DrawnSize.x <= 0 || sprite->DrawnSize.y <= 0) return;

  const Box bars[] = {{{0, 0}, {screen.min.x, surface.y}},
                      {{screen.max.x, 0}, surface},
                      {{0, 0}, {surface.x, screen.min.y}},
                      {{0, screen.max.y}, surface}};
  // The sprite keeps its shape and covers the surface.
  const float scale = std::max(surface.x / sprite->DrawnSize.x, surface.y / sprite->DrawnSize.y);
  const Vec2 half = sprite->DrawnSize * scale / 2.0f, middle = surface / 2.0f;
  const Box cover{middle - half, middle + half};
  for (int side = 0; side < 4; ++side) {
    const Box& bar = bars[side];
    if (bar.Size().x < 1 || bar.Size().y < 1) continue;
    batcher().BeginView(&kNames[side], gl::PixelRect::Of(bar), glm::vec4(0, 0, 0, 1));
    Painter painter(batcher(), bar, bar);
    Guarded("drawing the bars", [&] { painter.DrawSprite(sprite, {}, cover, Screen::Bars.tint); });
    batcher().EndView();
  }
}

// Whether the frame drawn last freed what was unpacked ahead, and the context is to go once it is shown.
bool isRestDue = false;

// A page that nothing drew for a while is freed, and when a scene has gone, what only it drew goes with it,
// as does what was unpacked whole for it ahead. A while is longer than what comes back now and then takes to
// come back, as the curtain does at every stage: a full page read again stops the frame for four.
void freeIdlePages() {
  constexpr double kIdle = 60;
  static size_t scenes = 0;
  const size_t loaded = Scenes::Loaded().size();
  const bool sceneWent = loaded < std::exchange(scenes, loaded);
  // The software driver keeps what the frames before drew from until it reuses their memory, which may be
  // seconds later: the pages unpacked ahead, the largest, go with the context, once this frame is shown.
  if (sceneWent && AtlasPage::FreeUnpackedAhead()) isRestDue = true;
  AtlasPage::FreeIdle(sceneWent ? 0.5 / Clock::TargetFrameRate : kIdle);
}

// What the heap holds free goes back to the system once a second. The software driver frees what the frames
// before drew from some frames after the game has let go of it, and what it and the game make and free from
// frame to frame leaves gaps in the heap, which the heap would keep: some 2 MB in the late battle.
void giveBackFreed() {
  constexpr double kEvery = 1;
  static double last = 0;
  if (Clock::RealTime() - last < kEvery) return;
  last = Clock::RealTime();
  malloc_trim(0);
}

}  // namespace

Color Picture::At(int x, int y) const {
  const uint8_t* pixel = &Rgba.at((size_t(y) * Width + x) * kChannels);
  return Color::Hex(pixel[0] << 16 | pixel[1] << 8 | pixel[2]);
}

Picture Screen::Capture(int width, int height) {
  gl::BeginOffscreen({width, height});
  Draw({width, height});
  return {width, height, gl::ReadPixels()};
}

void Screen::SaveScreenshot(const std::filesystem::path& file, int width, int height) {
  if (!stbi_write_png(file.c_str(), width, height, kChannels, Capture(width, height).Rgba.data(), 0)) {
    throw std::runtime_error(fmt::format("cannot write {}", file.string()));
  }
}

DrawCounts Screen::Counts() {
  const gl::Batcher::Switches switches = batcher().SwitchesMade();
  return {batcher().DrawCalls(), batcher().Quads(), batcher().QuadsKept(), batcher().PixelsCovered(),
          switches.programs,     switches.textures, switches.clips};
}

Box Screen::Letterbox(Vec2 surfaceSize) {
  const Vec2 room = surfaceSize / kScreenSize;
  const Vec2 size = glm::max(glm::round(kScreenSize * std::min(room.x, room.y)), 1.0f);
  const Vec2 corner = glm::floor((surfaceSize - size) / 2.0f);
  return {corner, corner + size};
}

void Screen::Draw(glm::ivec2 surfaceSize) {
  Animator::PoseAll();
  batcher().Begin(surfaceSize);
  const Box screen = Letterbox(surfaceSize);
  drawBars(surfaceSize, screen);
  std::vector<const Camera*> cameras;
  for (const Ref<Camera>& camera : Camera::All()) cameras.push_back(&*camera);
  const auto orders = DrawOrders(cameras);
  for (size_t i = 0; i < cameras.size(); ++i) drawCamera(*cameras[i], screen, orders[i]);
  batcher().End();
  freeIdlePages();
  giveBackFreed();
  // The window's first picture comes as soon as it can.
  static bool isFirst = true;
  if (!std::exchange(isFirst, false)) AtlasPage::TakePrefetched();
}

void Screen::Shown() {
  if (std::exchange(isRestDue, false)) Rest();
}

void Screen::ShadeByNeed(bool isOn) { gl::Batcher::ShadesByNeed = isOn; }

void Screen::Prefetch(std::span<const std::string_view> names) {
  const ArtIndex& art = ArtIndex::Get();
  std::vector<AtlasPage*> pages;
  for (std::string_view name : names) {
    if (const auto figure = art.figures.find(name); figure != art.figures.end()) {
      for (const auto& part : figure->second.parts) {
        if (part.sprite) pages.push_back(part.sprite->Page);
      }
    } else {
      pages.push_back(Sprite::Get(name)->Page);
    }
  }
  AtlasPage::Prefetch(pages);
}

void Screen::WaitUntil(std::chrono::steady_clock::time_point until) {
  AtlasPage::TakeAheadUntil(until);
  // So that no later frame waits for the driver to ready a program, as it does the first time a call of its
  // kind is drawn. The pages of the screen to come are handed over first: the title's start button waits for
  // them, and where the driver has nothing in its cache on the disk yet, each kind takes it tens of ms.
  if (!AtlasPage::IsTakingAhead()) gl::Prepare(until);
  std::this_thread::sleep_until(until);
}

void Screen::Rest() {
  AtlasPage::PauseAhead();
  AtlasPage::FreeIdle(0);
  batcher().Forget();
  Painter::ForgetGlyphs();
  gl::LetGo();
}

}  // namespace engine
