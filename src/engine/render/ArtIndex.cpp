#include "engine/render/ArtIndex.h"

#include <fmt/format.h>
#include <malloc.h>
#include <sys/mman.h>
#define ZSTD_STATIC_LINKING_ONLY
#include <zstd.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <thread>

#include "engine/base/Clock.h"
#include "engine/package/Package.h"
#include "engine/render/BandQueue.h"

namespace engine {
namespace {

using nlohmann::json;

Box boxOf(const json& edges) {
  const auto [left, bottom, right, top] = edges.get<std::array<float, 4>>();
  return {{left, bottom}, {right, top}};
}

Sprite readSprite(const std::string& name, const json& entry, AtlasPage& page) {
  const Box bounds = boxOf(entry.at("bounds")), ink = boxOf(entry.at("ink")),
            border = boxOf(entry.at("slice"));
  return {.Name = name,
          .Bounds = bounds,
          .Border = {border.min, border.max},
          .DrawnSize = bounds.Size() * entry.at("unit").get<float>(),
          .Ink = {(ink.min - bounds.min) / bounds.Size(), (ink.max - bounds.min) / bounds.Size()},
          .Uv = boxOf(entry.at("uv")),
          .Page = &page};
}

// Rectangles of whole texels, from the sprite's bottom left, into shares of its ink.
void readOutline(const json& entry, Sprite& sprite) {
  if (!entry.contains("texels")) return;
  const auto [width, height] = entry.at("texels").get<std::array<int, 2>>();
  if (width <= 0 || height <= 0) throw std::invalid_argument("a sprite has no texels");
  sprite.Texels = {width, height};
  const auto shareOf = [&](const std::vector<int>& edges, size_t i) {
    // Divided, so that a rectangle's edge at the ink's lies on it exactly.
    const Box rectangle{Vec2(edges[i], edges[i + 1]) / sprite.Texels,
                        Vec2(edges[i + 2], edges[i + 3]) / sprite.Texels};
    return Box{glm::clamp(rectangle.min, 0.0f, 1.0f), glm::clamp(rectangle.max, 0.0f, 1.0f)};
  };
  if (entry.contains("solid")) {
    const auto edges = entry.at("solid").get<std::vector<int>>();
    if (edges.size() % 4 != 0) throw std::invalid_argument("a solid is cut short");
    // Held as long as the game runs, for some 2,600 sprites: grown a rectangle at a time, a list would keep
    // room for up to as many again.
    sprite.Solid.reserve(edges.size() / 4);
    for (size_t i = 0; i < edges.size(); i += 4) sprite.Solid.push_back(shareOf(edges, i));
  }
  if (!entry.contains("outline")) return;
  sprite.Outline.reserve(entry.at("outline").size());
  for (const json& level : entry.at("outline")) {
    const auto edges = level.get<std::vector<int>>();
    if (edges.size() % 4 != 0) throw std::invalid_argument("an outline is cut short");
    std::vector<Box>& rectangles = sprite.Outline.emplace_back();
    rectangles.reserve(edges.size() / 4);
    for (size_t i = 0; i < edges.size(); i += 4) rectangles.push_back(shareOf(edges, i));
  }
}

void readRows(const json& entry, Sprite& sprite) {
  if (!entry.contains("rows") || sprite.Texels == Vec2(0)) return;
  const auto numbers = entry.at("rows").get<std::vector<int>>();
  if (numbers.size() % 5 != 0) throw std::invalid_argument("the rows are cut short");
  sprite.Rows.reserve(numbers.size() / 5);
  for (size_t i = 0; i < numbers.size(); i += 5) {
    const glm::vec4 colour(numbers[i + 1], numbers[i + 2], numbers[i + 3], numbers[i + 4]);
    const bool follows = sprite.Rows.empty() ? numbers[i] == 0 : numbers[i] > sprite.Rows.back().y;
    if (!follows) throw std::invalid_argument("the rows are out of order");
    sprite.Rows.push_back({numbers[i], colour / 255.0f});
  }
  if (sprite.Rows.empty() || sprite.Rows.back().y >= sprite.Texels.y)
    throw std::invalid_argument("no such row");
}

ArtIndex::Part readPart(const json& entry, const ArtIndex& index) {
  const std::string sprite = entry.at("sprite");
  const auto [x, y] = entry.at("position").get<std::array<float, 2>>();
  return {.name = entry.at("name"),
          .parent = entry.at("parent"),
          .position = {x, y},
          .order = entry.at("order"),
          .isHidden = entry.at("hidden"),
          .sprite = sprite.empty() ? nullptr : &index.sprites.at(sprite)};
}

constexpr char kIndexFile[] = "art/index.json";

std::runtime_error damaged(const std::string& name) {
  return std::runtime_error(fmt::format("the asset package's {} is damaged", name));
}

ArtIndex readIndexOf(const std::string& text) try {
  const json source = json::parse(text);
  ArtIndex index;
  for (const auto& [name, entry] : source.at("sprites").items()) {
    const std::string file = entry.at("page");
    Sprite& sprite =
        index.sprites
            .emplace(name, readSprite(name, entry, index.pages.try_emplace(file, file).first->second))
            .first->second;
    readOutline(entry, sprite);
    readRows(entry, sprite);
  }
  for (const auto& [name, entry] : source.at("figures").items()) {
    ArtIndex::Cutout& figure = index.figures[name];
    figure.bounds = boxOf(entry.at("bounds"));
    figure.parts.reserve(entry.at("parts").size());
    for (const json& part : entry.at("parts")) figure.parts.push_back(readPart(part, index));
  }
  return index;
} catch (const std::exception&) {
  throw damaged(kIndexFile);
}

ArtIndex readIndex() { return readIndexOf(Package::Read(kIndexFile)); }

constexpr int kChannels = 4;

// A page that is seen only small leaves out its finest mipmaps. It is never made coarser while it is kept, so
// that it is loaded at most twice.
constexpr int kMostDropped = 1;
// The mipmaps of a sheet of copies that hold what the page's own do, texel for texel.
constexpr int kFaithfulLevels = 4;
int levelsToDrop(const glm::mat2& uvPerPixel, glm::ivec2 size) {
  // The sampler measures the steps on each axis; the largest share is the least that it might see.
  const glm::mat2 texels = glm::mat2(size.x, 0, 0, size.y) * uvPerPixel;
  const float texelsPerPixel =
      std::max({std::abs(texels[0].x), std::abs(texels[0].y), std::abs(texels[1].x), std::abs(texels[1].y)});
  return std::min(gl::LevelsNeverRead(texelsPerPixel), kMostDropped);
}

// The coarsest mipmap that a quad might read, erring coarse.
int coarsestRead(const glm::mat2& uvPerPixel, glm::ivec2 size) {
  // The sampler's step is never longer than the sum of its parts; LevelsNeverRead keeps its margin the
  // other way, so that twice that margin is given back.
  const glm::mat2 texels = glm::mat2(size.x, 0, 0, size.y) * uvPerPixel;
  const float longest =
      std::max(std::abs(texels[0].x) + std::abs(texels[0].y), std::abs(texels[1].x) + std::abs(texels[1].y));
  constexpr float kMargins = 1.08f;  // a little over 2 to the power of 0.1
  return gl::LevelsNeverRead(longest * kMargins);
}

// Each texel is the mean of four, which is right for premultiplied colours. A side of 1 stays 1.
Picture halve(const Picture& picture) {
  const int width = std::max(picture.Width / 2, 1), height = std::max(picture.Height / 2, 1);
  const size_t across = picture.Width > 1 ? kChannels : 0,
               down = picture.Height > 1 ? picture.Width * kChannels : 0;
  Picture half{width, height, std::vector<uint8_t>(size_t(width) * height * kChannels)};
  uint8_t* to = half.Rgba.data();
  for (int y = 0; y < height; ++y) {
    const uint8_t* row = &picture.Rgba[size_t(y) * (down ? 2 : 1) * picture.Width * kChannels];
    for (int x = 0; x < width; ++x) {
      const uint8_t* from = row + size_t(x) * (across ? 2 : 1) * kChannels;
      for (int channel = 0; channel < kChannels; ++channel, ++from) {
        *to++ = uint8_t((from[0] + from[across] + from[down] + from[across + down] + 2) / 4);
      }
    }
  }
  return half;
}

// Fills the texels of a piece of a level that lie beyond the level's edges, `low` being the piece's corner on
// the level, with those at the edge, as the sampler clamps them. Some of the piece lies on the level.
void clampEdges(Picture& piece, glm::ivec2 low, glm::ivec2 level) {
  const glm::ivec2 first = glm::max(-low, 0), last = glm::min(level - low, {piece.Width, piece.Height}) - 1;
  const size_t row = size_t(piece.Width) * kChannels;
  const auto texel = [&](int x, int y) { return &piece.Rgba[y * row + size_t(x) * kChannels]; };
  for (int y = first.y; y <= last.y; ++y) {
    for (int x = 0; x < first.x; ++x) std::memcpy(texel(x, y), texel(first.x, y), kChannels);
    for (int x = last.x + 1; x < piece.Width; ++x) std::memcpy(texel(x, y), texel(last.x, y), kChannels);
  }
  for (int y = 0; y < first.y; ++y) std::memcpy(texel(0, y), texel(0, first.y), row);
  for (int y = last.y + 1; y < piece.Height; ++y) std::memcpy(texel(0, y), texel(0, last.y), row);
}

// A page file holds its width and height, then RGBA bytes under Zstandard.
class PageFile {
 public:
  explicit PageFile(const std::string& file) : PageFile(file, Package::Read(file)) {}
  PageFile(std::string file, std::string contents) : name(std::move(file)), bytes(std::move(contents)) {
    constexpr uint32_t kLargestSide = 4096;
    uint32_t sides[2] = {};
    if (bytes.size() > sizeof sides) std::memcpy(sides, bytes.data(), sizeof sides);
    if (std::min(sides[0], sides[1]) == 0 || std::max(sides[0], sides[1]) > kLargestSide) throw damaged(name);
    size = {int(sides[0]), int(sides[1])};
  }

  glm::ivec2 Size() const { return size; }

  Picture Decode() const {
    std::vector<uint8_t> rgba(size_t(size.x) * size.y * kChannels);
    if (ZSTD_decompress(rgba.data(), rgba.size(), packed().data(), packed().size()) != rgba.size())
      throw damaged(name);
    return {size.x, size.y, std::move(rgba)};
  }

  // Hands over its rows one at a time, top first, never holding the whole page: all of them, or those from
  // `first` up to `rows`. The frames that hold only rows above `first` are passed over unread.
  void Stream(const std::function<void(const uint8_t* row)>& take, int rows = -1, int first = 0) const {
    // Its window, a few megabytes, is mapped apart, as it may be unpacked on another thread.
    const ZSTD_customMem apart{[](void*, size_t bytes) { return MapApart(bytes); },
                               [](void*, void* memory) { UnmapApart(memory); }, nullptr};
    const std::unique_ptr<ZSTD_DCtx, decltype(&ZSTD_freeDCtx)> context(ZSTD_createDCtx_advanced(apart),
                                                                       ZSTD_freeDCtx);
    if (!context) throw std::bad_alloc();
    std::vector<uint8_t> row(size_t(size.x) * kChannels);
    ZSTD_inBuffer in{packed().data(), packed().size(), 0};
    int y = 0;
    // A frame that does not tell its size, or holds part of a row, is unpacked.
    for (;;) {
      const char* at = packed().data() + in.pos;
      const size_t left = in.size - in.pos, frame = ZSTD_findFrameCompressedSize(at, left);
      const unsigned long long bytes = ZSTD_getFrameContentSize(at, left);
      if (ZSTD_isError(frame) || bytes == ZSTD_CONTENTSIZE_UNKNOWN || bytes == ZSTD_CONTENTSIZE_ERROR ||
          bytes % row.size() != 0 || y + int(bytes / row.size()) > first)
        break;
      in.pos += frame;
      y += int(bytes / row.size());
    }
    size_t hint = 1;
    const bool isWhole = (rows < 0 || rows >= size.y) && first <= 0;
    for (; y < (isWhole ? size.y : rows); ++y) {
      ZSTD_outBuffer out{row.data(), row.size(), 0};
      while (out.pos < out.size) {
        const size_t before = in.pos + out.pos;
        hint = ZSTD_decompressStream(context.get(), &out, &in);
        if (ZSTD_isError(hint) || in.pos + out.pos == before) throw damaged(name);
      }
      if (y >= first) take(row.data());
    }
    if (!isWhole) return;
    // The frame may end with a checksum.
    for (ZSTD_outBuffer none{nullptr, 0, 0}; hint != 0;) {
      const size_t before = in.pos;
      hint = ZSTD_decompressStream(context.get(), &none, &in);
      if (ZSTD_isError(hint) || in.pos == before) throw damaged(name);
    }
    if (in.pos != in.size) throw damaged(name);
  }

  // Decodes the whole page a piece at a time, keeping nothing.
  void Check() const {
    const std::unique_ptr<ZSTD_DCtx, decltype(&ZSTD_freeDCtx)> context(ZSTD_createDCtx(), ZSTD_freeDCtx);
    std::vector<char> piece(ZSTD_DStreamOutSize());
    const size_t expected = size_t(size.x) * size.y * kChannels;
    size_t decoded = 0, hint = 1;
    // Frame after frame, to the end of the last.
    for (ZSTD_inBuffer in{packed().data(), packed().size(), 0}; hint != 0 || in.pos != in.size;) {
      ZSTD_outBuffer out{piece.data(), piece.size(), 0};
      const size_t before = in.pos;
      hint = ZSTD_decompressStream(context.get(), &out, &in);
      decoded += out.pos;
      if (ZSTD_isError(hint) || decoded > expected || (in.pos == before && out.pos == 0)) throw damaged(name);
    }
    if (decoded != expected) throw damaged(name);
  }

 private:
  // Past the sides; found anew, so that the page may be moved.
  std::string_view packed() const { return std::string_view(bytes).substr(2 * sizeof(uint32_t)); }

  std::string name, bytes;
  glm::ivec2 size;
};

// Textures that quads still waiting to be drawn may read: they go once the frame is drawn.
std::vector<gl::Texture>& retired() {
  static std::vector<gl::Texture> textures;
  return textures;
}

std::vector<AtlasPage*>& loadedPages() {
  static std::vector<AtlasPage*> pages;
  return pages;
}

// Those being unpacked ahead, in order.
std::vector<AtlasPage*>& prefetching() {
  static std::vector<AtlasPage*> pages;
  return pages;
}

// Makes the mipmaps of a page from its rows as they come, each pair of rows of a level halved into a row of
// the next, and hands the rows of the levels that are kept on a band at a time: no level is ever whole in
// memory, beside the driver's own copy.
class Pyramid {
 public:
  // Takes the level (counted from the finest kept), the first row and the band's rows, which it may keep.
  // The band's room, once it is taken, is for the next of the same level.
  using Sink = std::function<void(int level, int y, int rows, Rows& rgba)>;

  Pyramid(glm::ivec2 size, int toDrop, Sink sink) : toDrop(toDrop), sink(std::move(sink)) {
    for (glm::ivec2 level = size;; level = glm::max(level / 2, 1)) {
      levels.push_back({level});
      if (level == glm::ivec2(1)) break;
    }
  }

  void Take(const uint8_t* row) { take(0, row); }

 private:
  struct Level {
    glm::ivec2 size;
    int rows = 0;               // taken so far
    Rows band;                  // rows not yet handed over
    std::vector<uint8_t> pair;  // rows not yet halved
  };

  void take(size_t index, const uint8_t* row) {
    constexpr size_t kBand = 256 << 10;
    Level& level = levels[index];
    const size_t width = size_t(level.size.x) * kChannels;
    ++level.rows;
    if (int(index) >= toDrop) {
      if (level.band.empty()) level.band.reserve(std::min(kBand + width, width * level.size.y));
      level.band.insert(level.band.end(), row, row + width);
      if (level.band.size() >= kBand || level.rows == level.size.y) {
        const int rows = int(level.band.size() / width);
        sink(int(index) - toDrop, level.rows - rows, rows, level.band);
        level.band.clear();
      }
    }
    if (index + 1 == levels.size()) return;
    level.pair.insert(level.pair.end(), row, row + width);
    const int rows = int(level.pair.size() / width);
    if (rows < std::min(level.size.y, 2)) return;
    Picture two{level.size.x, rows, std::move(level.pair)};
    const Picture half = halve(two);
    level.pair = std::move(two.Rgba);
    level.pair.clear();
    take(index + 1, half.Rgba.data());
  }

  int toDrop;
  Sink sink;
  std::vector<Level> levels;
};

// Unpacks the pages loaded ahead on a thread of its own, one after another in the order that they were
// asked for, and hands each over a band of rows at a time, every mipmap made: a few bands wait at most, so
// that no page is ever whole in memory beside the driver's copy. Closed at exit.
class Unpacker {
 public:
  ~Unpacker() {
    {
      std::lock_guard lock(mutex);
      closing = true;
    }
    wake.notify_all();
    Bands.Close();
    if (thread.joinable()) thread.join();
  }

  // The name that its bands come under.
  uint64_t Start(PageFile page) {
    std::lock_guard lock(mutex);
    if (!thread.joinable()) thread = std::thread([this] { run(); });
    jobs.emplace_back(++last, std::move(page));
    wake.notify_all();
    return last;
  }

  // The page's bands that wait are dropped, and no more of it is unpacked.
  void GiveUp(uint64_t page) {
    Bands.GiveUp(page);
    std::lock_guard lock(mutex);
    std::erase_if(jobs, [page](const auto& job) { return job.first == page; });
  }

  BandQueue Bands{4};

 private:
  struct Stopped {};

  void run() {
    for (;;) {
      std::unique_lock lock(mutex);
      if (jobs.empty()) Bands.DropSpares();
      wake.wait(lock, [&] { return closing || !jobs.empty(); });
      if (closing) return;
      auto [id, page] = std::move(jobs.front());
      jobs.pop_front();
      lock.unlock();
      try {
        Pyramid pyramid(page.Size(), 0, [this, id](int level, int y, int rows, Rows& rgba) {
          const size_t bytes = rgba.capacity();
          if (!Bands.Put({.picture = id, .level = level, .y = y, .rows = rows, .rgba = std::move(rgba)}))
            throw Stopped();
          rgba = Bands.Spare(bytes);
        });
        page.Stream([&](const uint8_t* row) { pyramid.Take(row); });
        Bands.Put({.picture = id, .isLast = true});
      } catch (const Stopped&) {
        // Given up.
      } catch (const std::exception&) {
        Bands.Put({.picture = id, .isFailed = true});
      }
    }
  }

 public:
  static Unpacker& Get() {
    static Unpacker unpacker;
    return unpacker;
  }

 private:
  std::mutex mutex;
  std::condition_variable wake;
  std::deque<std::pair<uint64_t, PageFile>> jobs;
  uint64_t last = 0;
  bool closing = false;
  std::thread thread;
};

}  // namespace

void AtlasPage::FreeIdle(double idleSeconds) {
  std::erase_if(loadedPages(), [idleSeconds](AtlasPage* page) {
    if (Clock::RealTime() - page->lastDrawn < idleSeconds) return false;
    page->free();
    return true;
  });
  // Between frames, nothing waits to read them.
  for (gl::Texture texture : std::exchange(retired(), {})) gl::FreeTexture(texture);
}

void AtlasPage::free() {
  freeFiner();
  gl::FreeTexture(std::exchange(texture, 0));
  isAhead = false;
  isUnread = false;
}

bool AtlasPage::FreeUnpackedAhead() {
  if (!KeepsFinerApart) return false;
  // Those still to come are not loaded now, even half handed over.
  for (AtlasPage* page : std::exchange(prefetching(), {})) {
    page->giveUpStream();
    page->isToComeAhead = false;
  }
  return std::erase_if(loadedPages(), [](AtlasPage* page) {
           if (!page->isAhead) return false;
           page->free();
           return true;
         }) > 0;
}

void AtlasPage::freeFiner() {
  for (const Finer::Sheet& sheet : finer.sheets) retired().push_back(sheet.texture);
  for (const auto& [sprite, alone] : finer.alone) retired().push_back(alone.texture);
  finer = {};
}

AtlasPage::Sampled AtlasPage::Texture(const glm::mat2& uvPerPixel, const Sprite* sprite) {
  lastDrawn = Clock::RealTime();
  const bool isFirst = !texture;
  if (isFirst) {
    loadedPages().push_back(this);
    texture = gl::WhiteTexture();  // a bad page is reported once, not in every frame
  }
  try {
    const bool mayKeepApart = sprite && KeepsFinerApart;
    if (isFirst) {
      // A page whose first quad reads its finest mipmap is not read itself until a quad reads it coarser:
      // the quads that read it finest are drawn from copies, read from the file, and for some pages, such
      // as the stage curtain's, those are all that is drawn.
      if (mayKeepApart && !streamed && !isToComeAhead) {
        size = PageFile(file).Size();
        if (levelsToDrop(uvPerPixel, size) < kMostDropped) dropped = kMostDropped, isUnread = true;
      }
      if (!isUnread) load(uvPerPixel, mayKeepApart);
    }
    if (isUnread && levelsToDrop(uvPerPixel, size) >= dropped) {
      // A quad that reads the coarser mipmaps that a copy holds as the page does is drawn from a copy too,
      // where the sheets have room for it: no sheet is made for it.
      if (coarsestRead(uvPerPixel, size) < kFaithfulLevels - 1 && sprite) {
        if (const auto copy = finerFor(*sprite, false)) return *copy;
      }
      load(uvPerPixel, true);
    }
    if (dropped > 0 && levelsToDrop(uvPerPixel, size) < dropped) {
      if (sprite && KeepsFinerApart) {
        const bool isFinestOnly = gl::ReadsFinestOnly(uvPerPixel, size);
        if (const auto alone = finer.alone.find(sprite); alone != finer.alone.end()) {
          if (isFinestOnly) return alone->second;
        } else if (const auto copy = finerFor(*sprite)) {
          return *copy;
        } else if (isFinestOnly) {
          return aloneFor(*sprite);
        }
      }
      freeFiner();
      load(uvPerPixel, false);
    }
  } catch (const std::exception& error) {
    Package::OnDamaged().Raise(error.what());
    throw;
  }
  return {texture};
}

std::optional<AtlasPage::Sampled> AtlasPage::finerFor(const Sprite& sprite, bool mayMakeSheet) {
  if (const auto known = finer.sprites.find(&sprite); known != finer.sprites.end()) return known->second;

  // A copy goes on the first sheet with room for it, and stays there: none is read twice, and no sheet is
  // given up while quads waiting to be drawn read it. When none has room, a new sheet is made, of the
  // smallest shape that holds the copy and is no smaller than the last where that can be, within half the
  // page's area for all of them together.
  Finer::Copy copy = copyOf(sprite);
  const Finer::Sheet* on = nullptr;
  for (Finer::Sheet& sheet : finer.sheets) {
    if (place(sheet, copy)) {
      on = &sheet;
      break;
    }
  }
  if (!on) {
    if (!mayMakeSheet) return std::nullopt;
    int room = size.x * size.y / 2;
    for (const Finer::Sheet& sheet : finer.sheets) room -= sheet.size.x * sheet.size.y;
    const int last = finer.sheets.empty() ? 0 : finer.sheets.back().size.x * finer.sheets.back().size.y;
    std::optional<Finer::Sheet> made;
    for (const bool isLarger : {true, false}) {
      for (const glm::ivec2 side : finerSizes()) {
        const int area = side.x * side.y;
        if (area > room || (isLarger && area < last)) continue;
        if (Finer::Sheet sheet{.size = side}; place(sheet, copy)) {
          made = std::move(sheet);
          break;
        }
      }
      if (made) break;
    }
    if (!made) return std::nullopt;
    made->texture = gl::AllotMipmaps(made->size);
    on = &finer.sheets.emplace_back(std::move(*made));
  }
  try {
    copyFiner(*on, copy);
  } catch (const std::exception&) {
    whiten();
    throw;
  }
  return finer.sprites.at(&sprite);
}

AtlasPage::Finer::Copy AtlasPage::copyOf(const Sprite& sprite) const {
  // A copy keeps to a grid of kStep texels, with as much again all round the sprite: each mipmap that a quad
  // drawn from it can read then holds what the page's own would, texel for texel, as far as filtering reaches
  // beyond the sprite, and beyond the page's edge as the sampler clamps it there. The sheet's coarser
  // mipmaps are never read.
  constexpr int kStep = 8;
  const glm::vec2 whole(size);
  const glm::vec2 from = glm::min(sprite.Uv.min, sprite.Uv.max) * whole,
                  to = glm::max(sprite.Uv.min, sprite.Uv.max) * whole;
  const glm::ivec2 low = glm::ivec2(glm::floor(from / float(kStep))) * kStep - kStep;
  const glm::ivec2 high = glm::ivec2(glm::ceil(to / float(kStep))) * kStep + kStep;
  return {&sprite, low, high - low, {0, 0}};
}

Picture AtlasPage::read(const Finer::Copy& copy) const {
  Picture picture{copy.extent.x, copy.extent.y,
                  std::vector<uint8_t>(size_t(copy.extent.x) * copy.extent.y * kChannels)};
  const int left = std::max(copy.low.x, 0), right = std::min(copy.low.x + copy.extent.x, size.x);
  int y = std::max(copy.low.y, 0);
  PageFile(file).Stream(
      [&](const uint8_t* row) {
        std::memcpy(&picture.Rgba[(size_t(y - copy.low.y) * copy.extent.x + (left - copy.low.x)) * kChannels],
                    row + size_t(left) * kChannels, size_t(right - left) * kChannels);
        ++y;
      },
      std::min(copy.low.y + copy.extent.y, size.y), y);
  clampEdges(picture, copy.low, size);
  return picture;
}

AtlasPage::Sampled AtlasPage::aloneFor(const Sprite& sprite) {
  const Finer::Copy copy = copyOf(sprite);
  Picture picture;
  try {
    picture = read(copy);
  } catch (const std::exception&) {
    whiten();
    throw;
  }
  const glm::vec2 extent(copy.extent);
  return finer.alone[&sprite] = {gl::MakeTexture(copy.extent, picture.Rgba.data()), glm::vec2(size) / extent,
                                 -glm::vec2(copy.low) / extent};
}

void AtlasPage::whiten() {
  // A page that turns out damaged is drawn white, and not read again.
  freeFiner();
  dropped = 0;
  // The white that stands for a page not read yet is every page's.
  if (std::exchange(isUnread, false)) return;
  constexpr uint8_t kWhite[] = {255, 255, 255, 255};
  const gl::Level white{{1, 1}, kWhite};
  gl::MakeTexture({&white, 1}, texture);
}

bool AtlasPage::place(Finer::Sheet& into, Finer::Copy& copy) {
  // Where it would lie lowest, then furthest left, on what is placed already.
  auto& runs = into.skyline;
  if (runs.empty()) runs.push_back({0, into.size.x, 0});
  const glm::ivec2 extent = copy.extent;
  size_t best = runs.size();
  int bestTop = into.size.y - extent.y + 1;
  for (size_t first = 0; first < runs.size() && runs[first].x + extent.x <= into.size.x; ++first) {
    int top = 0;
    for (size_t run = first; run < runs.size() && runs[run].x < runs[first].x + extent.x; ++run)
      top = std::max(top, runs[run].top);
    if (top < bestTop) best = first, bestTop = top;
  }
  if (best == runs.size()) return false;
  const int x = runs[best].x, right = x + extent.x;
  copy.place = {x, bestTop};
  // The runs that it covers give way to one of its own; one that it covers in part keeps the rest.
  auto end = runs.begin() + long(best);
  while (end != runs.end() && end->x + end->width <= right) ++end;
  if (end != runs.end() && end->x < right) {
    end->width -= right - end->x;
    end->x = right;
  }
  const auto at = runs.erase(runs.begin() + long(best), end);
  runs.insert(at, {x, extent.x, bestTop + extent.y});
  return true;
}

std::vector<glm::ivec2> AtlasPage::finerSizes() const {
  std::vector<glm::ivec2> sides;
  const glm::ivec2 least = glm::max(size / 8, 8);
  for (int width = least.x; width <= size.x; width *= 2) {
    for (int height = least.y; height <= size.y; height *= 2) {
      if (2 * width * height <= size.x * size.y) sides.push_back({width, height});
    }
  }
  // Of the same area, the squarer first.
  std::ranges::stable_sort(sides, std::less{}, [](glm::ivec2 side) {
    return std::pair(side.x * side.y, std::max(side.x, side.y));
  });
  return sides;
}

void AtlasPage::copyFiner(const Finer::Sheet& sheet, const Finer::Copy& copy) {
  Picture picture = read(copy);
  glm::ivec2 low = copy.low, level = size;
  for (int each = 0; each < kFaithfulLevels; ++each) {
    gl::UpdateLevel(sheet.texture, each,
                    {copy.place.x >> each, copy.place.y >> each, picture.Width, picture.Height},
                    picture.Rgba.data());
    if (each + 1 == kFaithfulLevels) break;
    picture = halve(picture);
    low /= 2;
    level = glm::max(level / 2, 1);
    clampEdges(picture, low, level);
  }
  const glm::vec2 sheetSize(sheet.size);
  finer.sprites[copy.sprite] = {sheet.texture, glm::vec2(size) / sheetSize,
                                glm::vec2(copy.place - copy.low) / sheetSize};
}

void AtlasPage::load(const glm::mat2& uvPerPixel, bool mayDrop) {
  if (streamed) {
    // Its bands come now: the frame waits for the rest of them, the next page's bands being unpacked
    // meanwhile.
    if (prefetching()[0] == this) {
      while (streamed) {
        std::optional<BandQueue::Band> band = Unpacker::Get().Bands.WaitAndTake();
        if (!band) break;
        takeBand(*band);
      }
      if (!isToComeAhead) return;
    }
    giveUpStream();
  }
  // A page loaded ahead keeps its finest mipmap even where the first quad does not read it: the screen that
  // it was loaded for may.
  const bool ahead = std::exchange(isToComeAhead, false);
  if (ahead) std::erase(prefetching(), this);
  const PageFile page(file);
  const int toDrop = mayDrop && !ahead ? kMostDropped : levelsToDrop(uvPerPixel, page.Size());
  const bool isFirst = texture == gl::WhiteTexture();
  const gl::Texture into = gl::AllotMipmaps(glm::max(page.Size() >> toDrop, 1), isFirst ? 0 : texture);
  try {
    const glm::ivec2 kept = page.Size() >> toDrop;
    Pyramid pyramid(page.Size(), toDrop, [&](int level, int y, int rows, Rows& rgba) {
      gl::UpdateLevel(into, level, {0, y, std::max(kept.x >> level, 1), rows}, rgba.data());
    });
    page.Stream([&](const uint8_t* row) { pyramid.Take(row); });
  } catch (const std::exception&) {
    // What was half made is not drawn: a page first loaded stays white, one loaded again turns white, and
    // neither is read again.
    if (isFirst) {
      gl::FreeTexture(into);
      freeFiner();
      dropped = 0;
      isUnread = false;
    } else {
      constexpr uint8_t kWhite[] = {255, 255, 255, 255};
      const gl::Level white{{1, 1}, kWhite};
      gl::MakeTexture({&white, 1}, into);
      dropped = 0;
    }
    throw;
  }
  texture = into;
  size = page.Size();
  dropped = toDrop;
  isAhead = ahead;
  isUnread = false;
  // What was read is freed, and the heap would keep it.
  malloc_trim(0);
}

void AtlasPage::takeBand(BandQueue::Band& band) {
  auto& pages = prefetching();
  const auto at = std::ranges::find(pages, band.picture, &AtlasPage::streamed);
  if (at == pages.end()) return;
  AtlasPage& page = **at;
  if (band.isFailed) {
    // Loading it as if it had not been unpacked ahead tells what is wrong.
    page.giveUpStream();
    page.isStreamFailed = true;
    return;
  }
  if (!page.streaming) page.streaming = gl::AllotMipmaps(page.size);
  if (band.rows > 0) {
    gl::UpdateLevel(page.streaming, band.level,
                    {0, band.y, std::max(page.size.x >> band.level, 1), band.rows}, band.rgba.data());
    Unpacker::Get().Bands.GiveBack(std::move(band.rgba));
  }
  if (!band.isLast) return;
  pages.erase(at);
  if (pages.empty()) Unpacker::Get().Bands.DropSpares();
  page.isToComeAhead = false;
  page.streamed = 0;
  // A frame that draws it first may have made it white meanwhile.
  if (!page.texture) loadedPages().push_back(&page);
  page.texture = std::exchange(page.streaming, 0);
  page.dropped = 0;
  page.isAhead = true;
  page.isUnread = false;
  page.lastDrawn = Clock::RealTime();
}

void AtlasPage::giveUpStream() {
  if (!streamed) return;
  Unpacker::Get().GiveUp(std::exchange(streamed, 0));
  if (streaming) gl::FreeTexture(std::exchange(streaming, 0));
}

void AtlasPage::startStreams() {
  for (AtlasPage* page : prefetching()) {
    if (page->streamed || page->isStreamFailed) continue;
    try {
      PageFile file(page->file);
      page->size = file.Size();
      page->streamed = Unpacker::Get().Start(std::move(file));
    } catch (const std::exception&) {
      page->isStreamFailed = true;  // the frame that loads it tells
    }
  }
}

void AtlasPage::Prefetch(const std::vector<AtlasPage*>& pages) {
  for (AtlasPage* page : pages) {
    if (page->texture || page->isToComeAhead) continue;  // also a page named twice
    page->isToComeAhead = true;
    page->isStreamFailed = false;
    prefetching().push_back(page);
  }
  startStreams();
}

void AtlasPage::TakeAheadUntil(std::chrono::steady_clock::time_point until) {
  // A page's first band makes its texture, which the driver fills with zeros: that waits for the end of a
  // frame.
  const auto isMade = [](const BandQueue::Band& band) {
    const auto& pages = prefetching();
    const auto at = std::ranges::find(pages, band.picture, &AtlasPage::streamed);
    return at == pages.end() || (*at)->streaming || band.isFailed;
  };
  while (!prefetching().empty() && std::chrono::steady_clock::now() < until) {
    std::optional<BandQueue::Band> band = Unpacker::Get().Bands.TakeUntil(until, isMade);
    if (!band) break;
    takeBand(*band);
  }
}

bool AtlasPage::IsTakingAhead() { return !prefetching().empty(); }

void AtlasPage::PauseAhead() {
  for (AtlasPage* page : prefetching()) page->giveUpStream();
}

void AtlasPage::TakePrefetched() {
  auto& pages = prefetching();
  if (pages.empty()) return;
  startStreams();
  while (std::optional<BandQueue::Band> band = Unpacker::Get().Bands.Take()) takeBand(*band);
  if (pages.empty() || !pages[0]->isStreamFailed) return;
  try {
    pages[0]->Texture(glm::mat2(0), nullptr);
  } catch (const std::exception&) {
    // It was told, and is drawn white.
  }
}

void* MapApart(size_t bytes) {
  // Its size goes before it.
  constexpr size_t kHead = alignof(std::max_align_t);
  void* mapped = mmap(nullptr, bytes + kHead, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) return nullptr;
  *static_cast<size_t*>(mapped) = bytes + kHead;
  return static_cast<char*>(mapped) + kHead;
}

void UnmapApart(void* memory) {
  if (!memory) return;
  void* mapped = static_cast<char*>(memory) - alignof(std::max_align_t);
  munmap(mapped, *static_cast<size_t*>(mapped));
}

Picture AtlasPage::Decode() const { return PageFile(file).Decode(); }

void ArtIndex::Check(const Reader& read, const std::function<bool(const std::string&)>& isChecked) {
  const ArtIndex index = readIndexOf(read(kIndexFile));
  for (const auto& [file, page] : index.pages) {
    if (!isChecked(file)) PageFile(file, read(file)).Check();
  }
}

const ArtIndex& ArtIndex::Get() {
  static const ArtIndex index = readIndex();
  return index;
}

}  // namespace engine
