#include "Art.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "../Disk.h"
#include "Atlas.h"
#include "Drawing.h"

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
  for (size_t i = 0; i < sprites.size(); ++i) {
    const Atlas::Place place = atlas.places[i];
    addOnce(index["sprites"], sprites[i].name,
            describe(sprites[i], pageFile(place.page), atlas.pages[place.page], place));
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
