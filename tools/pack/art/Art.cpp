#include "Art.h"

#include <fmt/format.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "../Disk.h"
#include "Atlas.h"
#include "Drawing.h"
#include "Outline.h"

namespace pack {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

json emptyIndex() { return {{"sprites", json::object()}, {"figures", json::object()}}; }

void addOnce(json& list, const std::string& name, json entry) {
  if (!list.emplace(name, std::move(entry)).second) {
    throw std::runtime_error(fmt::format("the name \"{}\" is used twice", name));
  }
}

json describe(const Figure& figure) {
  json parts = json::array();
  for (const Part& part : figure.parts) {
    parts.push_back({{"name", part.name},
                     {"parent", part.parent},
                     {"position", {part.position.x, part.position.y}},
                     {"order", part.order},
                     {"hidden", part.isHidden},
                     {"sprite", part.sprite}});
  }
  return {{"bounds", figure.whole.bounds}, {"parts", parts}};
}

json describe(const Sprite& sprite, const std::string& pageFile, const Bitmap& page, Atlas::Place place) {
  const double width = page.Width, height = page.Height;
  const Edges uv = {place.x / width, (place.y + sprite.bitmap.Height) / height,
                    (place.x + sprite.bitmap.Width) / width, place.y / height};
  return {{"page", pageFile},      {"uv", uv},           {"bounds", sprite.bounds}, {"ink", sprite.ink},
          {"slice", sprite.slice}, {"unit", sprite.unit}};
}

// Where the sprite can be seen, for each mipmap that a quad may read; a nine-slice is always drawn whole.
json outlineOf(const Sprite& sprite, const Marks& marks, Atlas::Place place) {
  json levels = json::array();
  if (sprite.slice != Edges{}) return levels;
  for (const std::vector<Rectangle>& rectangles :
       marks.OutlineOf({place.x, place.y, sprite.bitmap.Width, sprite.bitmap.Height})) {
    json flat = json::array();
    for (const Rectangle& rectangle : rectangles) {
      for (int edge : rectangle) flat.push_back(edge);
    }
    levels.push_back(std::move(flat));
  }
  // Where a level and all coarser ones are the whole sprite, the game draws it whole without being told.
  const json whole = {0, 0, sprite.bitmap.Width, sprite.bitmap.Height};
  while (!levels.empty() && levels.back() == whole) levels.erase(levels.end() - 1);
  return levels;
}

// Where the sprite is opaque, for each mipmap that a quad may read, as far as it is anywhere.
json solidOf(const Sprite& sprite, const Marks& marks, Atlas::Place place) {
  json levels = json::array();
  if (sprite.slice != Edges{}) return levels;
  for (const Rectangle& solid :
       marks.SolidOf({place.x, place.y, sprite.bitmap.Width, sprite.bitmap.Height})) {
    for (int edge : solid) levels.push_back(edge);
  }
  return levels;
}

// A sprite whose every row is of one colour, such as a wash of the sky, by the colours of some of its rows
// from the top, RGBA premultiplied, each after its row: the game can shade it from these without reading the
// page. Those between two of them lie within half a step of the blend of the two.
json rowsOf(const Sprite& sprite) {
  const Bitmap& bitmap = sprite.bitmap;
  if (sprite.slice != Edges{} || bitmap.Width < 2 || bitmap.Height < 2) return json::array();
  std::vector<std::array<int, 4>> rows;
  for (int y = 0; y < bitmap.Height; ++y) {
    const auto row = bitmap.Pixels.begin() + ptrdiff_t(y) * bitmap.Width;
    if (std::any_of(row, row + bitmap.Width, [&](uint32_t pixel) { return pixel != *row; }))
      return json::array();
    rows.push_back({int(*row >> 16 & 0xFF), int(*row >> 8 & 0xFF), int(*row & 0xFF), int(*row >> 24)});
  }
  const auto isBlend = [&](int from, int to) {
    for (int y = from + 1; y < to; ++y) {
      const double share = double(y - from) / (to - from);
      for (int channel = 0; channel < 4; ++channel) {
        const double blend = rows[from][channel] + (rows[to][channel] - rows[from][channel]) * share;
        if (std::abs(blend - rows[y][channel]) > 0.5) return false;
      }
    }
    return true;
  };
  json kept = json::array();
  const auto keep = [&](int y) {
    kept.push_back(y);
    for (int channel : rows[y]) kept.push_back(channel);
  };
  keep(0);
  for (int from = 0, to = 1; to < bitmap.Height; ++to) {
    if (to + 1 < bitmap.Height && isBlend(from, to + 1)) continue;
    keep(to);
    from = to;
  }
  return kept;
}

// Makes a folder's pages and its share of the index.
Files packFolder(const std::string& folder, const std::vector<fs::path>& sources,
                 const std::string& styleSheet) {
  json index = emptyIndex();
  std::vector<Sprite> sprites;
  for (const fs::path& source : sources) {
    Drawing drawing = ReadDrawing(source, styleSheet);
    std::ranges::move(drawing.sprites, std::back_inserter(sprites));
    for (const Figure& figure : drawing.figures) addOnce(index["figures"], figure.name, describe(figure));
  }

  const Atlas atlas = Arrange(sprites);
  const auto pageFile = [&](size_t page) { return fmt::format("{}/{}.page", folder, page); };
  std::vector<Marks> marks(atlas.pages.begin(), atlas.pages.end());
  for (size_t i = 0; i < sprites.size(); ++i) {
    const Atlas::Place place = atlas.places[i];
    json entry = describe(sprites[i], pageFile(place.page), atlas.pages[place.page], place);
    json outline = outlineOf(sprites[i], marks[place.page], place), rows = rowsOf(sprites[i]);
    if (!outline.empty()) entry["outline"] = std::move(outline);
    if (!rows.empty()) entry["rows"] = std::move(rows);
    if (json solid = solidOf(sprites[i], marks[place.page], place); !solid.empty())
      entry["solid"] = std::move(solid);
    if (entry.contains("outline") || entry.contains("rows") || entry.contains("solid"))
      entry["texels"] = {sprites[i].bitmap.Width, sprites[i].bitmap.Height};
    addOnce(index["sprites"], sprites[i].name, std::move(entry));
  }
  Files files = {{folder + "/index.json", index.dump()}};
  for (size_t page = 0; page < atlas.pages.size(); ++page) files[pageFile(page)] = atlas.pages[page].Page();
  return files;
}

}  // namespace

Files PackArt(const Context& context) {
  const fs::path art = context.assets / "art";
  std::map<std::string, std::vector<fs::path>> folders;
  for (const fs::path& file : FilesUnder(art, ".svg")) {
    folders[file.parent_path().lexically_relative(context.assets).generic_string()].push_back(file);
  }

  std::vector<Job> jobs;
  for (const auto& [folder, drawings] : folders) {
    jobs.push_back(
        {folder, drawings, [&] { return packFolder(folder, drawings, ReadFile(art / kStyleSheet)); }});
    jobs.back().sources.push_back(art / kStyleSheet);
  }
  Files files = context.Make(jobs);

  json index = emptyIndex();
  for (const Job& job : jobs) {
    json share = json::parse(files.extract(job.name + "/index.json").mapped());
    for (auto& [kind, entries] : share.items()) {
      for (auto& [name, entry] : entries.items()) addOnce(index[kind], name, std::move(entry));
    }
  }
  files["art/index.json"] = index.dump();
  return files;
}

}  // namespace pack
