// The base of tests that look at pixels. Its camera shows 9 x 16 units around the origin, and it packs a
// little art of its own, so that redrawing the game's changes no test.
#pragma once

#include <fmt/format.h>

#include <string>

#include "engine/package/Package.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "pack/Packer.h"
#include "support/EngineTest.h"

// The constructor writes the SVG sources, packs them and overlays the result, after which Show
// finds sprites by name and ColourAt reads them back from a captured frame.
class DrawingTest : public EngineTest {
 protected:
  // A shot is therefore 180 x 320 pixels.
  static constexpr int kPixelsPerUnit = 20;
  static constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

  DrawingTest() {
    const auto art = folder.Path() / "assets/art";
    engine::Files::Write(art / "style.css", "");
    // In Frame the slice 4,8,4,4 follows the edges of the blue rectangle: 4 from the left, 8 from
    // the top and 4 from the other two sides. The border is thus all red and the centre all blue,
    // and a wrong cut shows as the wrong colour.
    engine::Files::Write(art / "test/sheet.svg", R"(<svg xmlns="http://www.w3.org/2000/svg">
        <g data-sprite="Square" data-size="20,20"><rect width="20" height="20" fill="#fff"/></g>
        <g data-sprite="Rust" data-size="20,20"><rect width="20" height="20" fill="#c84000"/></g>
        <g data-sprite="TopLeft" data-size="40,40"><rect width="20" height="20" fill="#f00"/></g>
        <g data-sprite="Frame" data-size="20,20" data-slice="4,8,4,4">
          <rect width="20" height="20" fill="#f00"/><rect x="4" y="8" width="12" height="8" fill="#00f"/></g>
        <g data-sprite="Dots" data-size="40,40"><rect width="6" height="6" fill="#0f0"/>
          <rect x="28" y="30" width="12" height="10" fill="#fff" opacity="0.5"/></g>
        <g data-sprite="Wash" data-size="4,20"><rect width="4" height="5" fill="#f00"/>
          <rect y="5" width="4" height="7" fill="#0f0" opacity="0.6"/><rect y="12" width="4" height="8" fill="#00f"/></g>
        <g data-sprite="Stripes" data-size="20,20" data-density="1">)" +
                                                     stripes() + "</g></svg>");
    // Arm is nested in Body, so it follows Body's movement. Its pivot, 20,20, is the middle of the
    // bar's left end, so a turn swings the bar around that end.
    engine::Files::Write(art / "test/Doll.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 40"
        data-figure="" data-pivot="20,40"><g data-part="Body" data-pivot="20,30">
          <g data-part="Arm" data-pivot="20,20"><rect x="20" y="16" width="20" height="8" fill="#0f0"/></g>
          <rect x="15" y="15" width="10" height="25" fill="#f00"/></g></svg>)");
    engine::Files::Write(art / "elsewhere/Stranger.svg", R"(<svg xmlns="http://www.w3.org/2000/svg"
        viewBox="0 0 20 20"><rect width="20" height="20" fill="#fff"/></svg>)");
    // Has to follow all the writes above, as it packs what the folder holds at that moment.
    pack::Pack({art.parent_path(), folder.Path() / "package"});
    engine::Package::SetOverlay(folder.Path() / "package");
    // Half the height in world units: 8 up and 8 down make the 16 that Shot and ColourAt count on.
    // Change them together.
    camera->OrthographicSize = 8;
  }

  // The 9 to 16 shape gives the camera its width of 9 units.
  static engine::Picture Shot() { return engine::Screen::Capture(9 * kPixelsPerUnit, 16 * kPixelsPerUnit); }

  // "ff0000", which reads well in a failure.
  static std::string ColourAt(Vec2 world, const engine::Picture& shot = Shot()) {
    // World y points up and pixel y down, hence the minus; adding half the view moves the origin
    // to the top left corner. The point (1, 2) becomes (5.5, 6) and then pixel (110, 120). The
    // right and bottom edges themselves, x = 4.5 and y = -8, fall one pixel outside the shot.
    const Vec2 pixel = (Vec2(world.x, -world.y) + Vec2(4.5f, 8)) * float(kPixelsPerUnit);
    const Color colour = shot.At(int(pixel.x), int(pixel.y));
    // Rounds, so that a channel stored as 200 / 255 reads as c8 even if float error leaves it just
    // under 200.
    return fmt::format("{:02x}{:02x}{:02x}", engine::RoundToInt(colour.r * 255),
                       engine::RoundToInt(colour.g * 255), engine::RoundToInt(colour.b * 255));
  }

  static Ref<engine::SpriteRenderer> Show(const char* sprite, Color colour = {}, Vec3 at = Vec3(0),
                                          Ref<Object> parent = nullptr) {
    const auto renderer = Object::Create(sprite, parent, at)->Add<engine::SpriteRenderer>();
    // The name must be one that the constructor packed, such as "Square"; it names the object as
    // well.
    renderer->Sprite = engine::Sprite::Get(sprite);
    renderer->Color = colour;
    return renderer;
  }

  // Columns a texel wide, red and blue by turns.
  static std::string stripes() {
    std::string columns;
    // Column 0 is red and column 19 blue, and together they fill the 20 x 20 sprite exactly.
    for (int x = 0; x < 20; ++x) {
      columns += fmt::format(R"(<rect x="{}" width="1" height="20" fill="{}"/>)", x, x % 2 ? "#00f" : "#f00");
    }
    return columns;
  }

  // Member initialisers run before the constructor's body, which is why the body can already set
  // the camera's size.
  Ref<engine::Camera> camera = Object::Create("Camera", nullptr, {0, 0, -10})->Add<engine::Camera>();
};
