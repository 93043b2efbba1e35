// The package's list of sprites and figures, read when the first of them is asked for.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/BandQueue.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/gl/Device.h"

namespace engine {

class AtlasPage {
 public:
  explicit AtlasPage(std::string file) : file(std::move(file)) {}

  // What a quad samples: a texture, and where the page's texture coordinates fall on it.
  struct Sampled {
    gl::Texture texture = 0;
    glm::vec2 scale{1}, offset{0};
    glm::vec2 On(glm::vec2 pageUv) const { return pageUv * scale + offset; }
  };

  // Frees the pages that nothing has drawn for that long, in real seconds: a whole game passes through far
  // more than it shows.
  static void FreeIdle(double idleSeconds);

  // Loads the page if it is not loaded, for a quad of the sprite whose texture coordinates move by these
  // columns for a pixel across and a pixel up. A page is kept without its finest mipmap, which most quads
  // never read; the sprites of the quads that read it are copied at full detail, with a margin, to a second
  // texture of at most half the page's area, and the page is loaded again in full once they would overfill
  // it. Without a sprite, a quad that reads the finest mipmap has the page loaded in full.
  Sampled Texture(const glm::mat2& uvPerPixel, const Sprite* sprite);
  // Off, a page is loaded again in full whenever a quad reads its finest mipmap.
  static inline bool KeepsFinerApart = true;
  // Its colours are premultiplied. Throws when the file is missing or damaged.
  Picture Decode() const;

  // Loads these pages whole, for a screen that will show them soon: another thread unpacks them one after
  // another and makes their mipmaps, handing them over a band of rows at a time, a few bands ahead at most,
  // and the end of each frame copies the bands that are ready into the page's texture, so that none is ever
  // whole in memory beside the driver's copy. A frame that draws one first waits for the rest of it when its
  // bands are coming, and otherwise loads it itself.
  static void Prefetch(const std::vector<AtlasPage*>& pages);
  static void TakePrefetched();
  // Until then, copies the bands of the pages whose textures are made as they come, as the main thread waits
  // for its next frame.
  static void TakeAheadUntil(std::chrono::steady_clock::time_point until);
  // Whether pages loaded whole ahead are still to be handed over.
  static bool IsTakingAhead();
  // Gives up the pages half handed over, as the driver is let go: they are unpacked again after.
  static void PauseAhead();
  // Frees the pages that were loaded whole ahead, and gives up those still to come, once the screen that they
  // were loaded for has gone: whatever draws them next loads them as if they had never been, without the
  // mipmaps that it does not read. Tells whether any were freed.
  static bool FreeUnpackedAhead();

 private:
  // The sprites that quads read at the page's full detail, while the page is kept without it.
  struct Finer {
    // A texture that copies are laid out on, lowest first: the top of what is placed so far runs from its
    // left edge to its right.
    struct Sheet {
      gl::Texture texture = 0;
      glm::ivec2 size{0};
      struct Run {
        int x, width, top;
      };
      std::vector<Run> skyline;
    };
    struct Copy {
      const Sprite* sprite;
      glm::ivec2 low,
          extent;        // on the page, in texels, reaching beyond its edges where the sprite lies on them
      glm::ivec2 place;  // on the sheet
    };
    std::vector<Sheet> sheets;
    std::map<const Sprite*, Sampled> sprites;
    // Those too large for a sheet that quads read at the finest level alone, each copied to a texture of its
    // own size, without mipmaps.
    std::map<const Sprite*, Sampled> alone;
  };

  void load(const glm::mat2& uvPerPixel, bool mayDrop);
  static void takeBand(BandQueue::Band& band);
  static void startStreams();
  void giveUpStream();
  // The sprite's place on a sheet of `finer`, copied there now if it is not there; nothing when it does not
  // fit, on a new sheet where that may be made.
  std::optional<Sampled> finerFor(const Sprite& sprite, bool mayMakeSheet = true);
  // Where the sprite is copied alone, for quads that read the finest level only.
  Sampled aloneFor(const Sprite& sprite);
  // The texels of the page that a copy of the sprite takes.
  Finer::Copy copyOf(const Sprite& sprite) const;
  static bool place(Finer::Sheet& into, Finer::Copy& copy);
  // The sides that the texture of copies may take next, the smallest first: powers of two, no larger in area
  // than half the page.
  std::vector<glm::ivec2> finerSizes() const;
  // Reads the copy's texels from the page, those beyond its edges as the sampler would take them.
  Picture read(const Finer::Copy& copy) const;
  // Reads it from the page onto the sheet, where it is placed.
  void copyFiner(const Finer::Sheet& sheet, const Finer::Copy& copy);
  void freeFiner();
  // Draws the page white from now on, for a page found damaged.
  void whiten();
  void free();

  std::string file;
  gl::Texture texture = 0;
  glm::ivec2 size{0};
  int dropped = 0;              // the finest levels of mipmaps, left out
  bool isToComeAhead = false;   // to be loaded whole ahead
  bool isAhead = false;         // loaded whole ahead, whether its finest mipmap is read or not
  uint64_t streamed = 0;        // the bands that it comes in from the thread that unpacks it ahead
  gl::Texture streaming = 0;    // what they are copied into, until the last is in
  bool isStreamFailed = false;  // it could not be unpacked ahead, and is loaded as if it had not been
  bool isUnread = false;        // only its copies are made: its texture stands white, kept without
                                // `dropped` levels once a quad reads it
  double lastDrawn = 0;
  Finer finer;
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
