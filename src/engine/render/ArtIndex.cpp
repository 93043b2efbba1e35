#include "engine/render/ArtIndex.h"

#include <fmt/format.h>
#include <zstd.h>

#include <cstring>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/base/Clock.h"
#include "engine/package/Package.h"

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

ArtIndex readIndex() {
  const json source = json::parse(Package::Read("art/index.json"));
  ArtIndex index;
  for (const auto& [name, entry] : source.at("sprites").items()) {
    const std::string file = entry.at("page");
    index.sprites.emplace(name, readSprite(name, entry, index.pages.try_emplace(file, file).first->second));
  }
  for (const auto& [name, entry] : source.at("figures").items()) {
    ArtIndex::Cutout& figure = index.figures[name];
    figure.bounds = boxOf(entry.at("bounds"));
    for (const json& part : entry.at("parts")) figure.parts.push_back(readPart(part, index));
  }
  return index;
}

std::vector<AtlasPage*>& loadedPages() {
  static std::vector<AtlasPage*> pages;
  return pages;
}

}  // namespace

void AtlasPage::FreeIdle() {
  constexpr double kIdleSeconds = 30;

  std::erase_if(loadedPages(), [](AtlasPage* page) {
    if (Clock::RealTime() - page->lastDrawn < kIdleSeconds) return false;
    gl::FreeTexture(std::exchange(page->texture, 0));
    return true;
  });
}

gl::Texture AtlasPage::Texture() {
  lastDrawn = Clock::RealTime();
  if (!texture) {
    loadedPages().push_back(this);
    texture = gl::WhiteTexture();  // a bad page is reported once, not in every frame
    const Picture picture = Decode();
    texture = gl::MakeTexture({picture.Width, picture.Height}, picture.Rgba.data(), true);
  }
  return texture;
}

Picture AtlasPage::Decode() const {
  constexpr uint32_t kLargestSide = 4096, kChannels = 4;

  // Its width and height, then RGBA bytes under Zstandard.
  const std::string bytes = Package::Read(file);
  uint32_t size[2] = {};
  if (bytes.size() > sizeof size) std::memcpy(size, bytes.data(), sizeof size);
  const auto [width, height] = size;
  if (std::min(width, height) > 0 && std::max(width, height) <= kLargestSide) {
    std::vector<uint8_t> rgba(width * height * kChannels);
    const std::string_view packed = std::string_view(bytes).substr(sizeof size);
    if (ZSTD_decompress(rgba.data(), rgba.size(), packed.data(), packed.size()) == rgba.size()) {
      return {int(width), int(height), std::move(rgba)};
    }
  }
  throw std::runtime_error(fmt::format("the asset package's {} is damaged", file));
}

const ArtIndex& ArtIndex::Get() {
  static const ArtIndex index = readIndex();
  return index;
}

}  // namespace engine
