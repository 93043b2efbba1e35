// The package's list of sprites and figures, read when the first of them is asked for.
#pragma once

#include <functional>
#include <future>
#include <map>
#include <string>
#include <vector>

#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/gl/Device.h"

namespace engine {

class AtlasPage {
 public:
  explicit AtlasPage(std::string file) : file(std::move(file)) {}

  // Frees the pages that nothing has drawn for that long, in real seconds: a whole game passes through far
  // more than it shows.
  static void FreeIdle(double idleSeconds);

  // Loads the page if it is not loaded, with the mipmaps that a quad reads whose texture coordinates move by
  // these columns for a pixel across and a pixel up. A page is loaded again, finer, when a quad needs more.
  gl::Texture Texture(const glm::mat2& uvPerPixel);
  // Its colours are premultiplied. Throws when the file is missing or damaged.
  Picture Decode() const;

  // Unpacks these pages whole on another thread, one after another, for a screen that will show them soon:
  // the end of each frame hands the driver the next one that is ready, and a frame that draws one first
  // waits for it.
  static void Prefetch(const std::vector<AtlasPage*>& pages);
  static void TakePrefetched();

 private:
  using Levels = std::vector<Picture>;

  void load(const glm::mat2& uvPerPixel);
  void upload(Levels levels, glm::ivec2 wholeSize, int toDrop);

  std::string file;
  gl::Texture texture = 0;
  glm::ivec2 size{0};
  int dropped = 0;  // the finest levels of mipmaps, left out
  double lastDrawn = 0;
  std::future<Levels> prefetched;
};

struct ArtIndex {
  struct Part {
    std::string name;
    int parent;  // an earlier part, or -1
    Vec2 position;
    int order;
    bool isHidden;
    const Sprite* sprite;
  };

  struct Cutout {
    Box bounds;
    std::vector<Part> parts;
  };

  // Throws, with a line fit for the player, when the index or a page is damaged.
  static const ArtIndex& Get();
  // Reads the index and decodes each page that is not yet known to be sound, as drawing would, from files
  // that `read` gives by name. Throws as Get() does.
  using Reader = std::function<std::string(const std::string&)>;
  static void Check(const Reader& read, const std::function<bool(const std::string&)>& isChecked);

  std::map<std::string, AtlasPage> pages;
  std::map<std::string, Sprite, std::less<>> sprites;
  std::map<std::string, Cutout, std::less<>> figures;
};

}  // namespace engine
