#include "engine/render/gl/Batcher.h"

#include <algorithm>
#include <glm/common.hpp>

namespace engine::gl {

void Batcher::Begin(glm::ivec2 surfaceSize) {
  cellsPerPixel = glm::vec2(kColumns, kRows) / glm::vec2(surfaceSize);
  used = 0;
  quadsWaiting = quadsDrawn = drawCalls = 0;
}

void Batcher::Add(const Quad& quad, Texture texture, PixelRect clip) {
  glm::vec2 low = quad[0].position, high = low;
  for (const Vertex& vertex : quad) {
    low = glm::min(low, vertex.position);
    high = glm::max(high, vertex.position);
  }
  low = glm::max(low, glm::vec2(clip.x, clip.y));
  high = glm::min(high, glm::vec2(clip.x + clip.width, clip.y + clip.height));
  if (!(low.x < high.x && low.y < high.y)) return;  // also when a corner is not a number
  if (quadsWaiting == kMostQuads) Flush();

  const auto cellOf = [&](glm::vec2 pixel) {
    return glm::clamp(glm::ivec2(pixel * cellsPerPixel), {0, 0}, {kColumns - 1, kRows - 1});
  };
  const glm::ivec2 first = cellOf(low), last = cellOf(high);
  constexpr uint64_t kAll = ~uint64_t{0};
  const Footprint footprint{first.y, last.y, (kAll << first.x) & (kAll >> (kColumns - 1 - last.x))};

  Batch& batch = batchFor(texture, quad[0].uv == kPlainUv, clip, footprint);
  batch.vertices.insert(batch.vertices.end(), quad.begin(), quad.end());
  for (int row = first.y; row <= last.y; ++row) batch.covered[row] |= footprint.columns;
  ++quadsWaiting;
}

bool Batcher::Batch::Overlaps(const Footprint& footprint) const {
  for (int row = footprint.firstRow; row <= footprint.lastRow; ++row) {
    if (covered[row] & footprint.columns) return true;
  }
  return false;
}

Batcher::Batch& Batcher::batchFor(Texture texture, bool isPlain, PixelRect clip, const Footprint& footprint) {
  // The earliest batch that will do leaves later quads the most room to move.
  Batch* earliest = nullptr;
  for (size_t i = used; i-- > 0;) {
    Batch& batch = batches[i];
    if ((isPlain || batch.texture == texture) && batch.clip == clip) earliest = &batch;
    if (batch.Overlaps(footprint)) break;
  }
  if (earliest) return *earliest;

  if (used == batches.size()) batches.emplace_back();
  Batch& batch = batches[used++];
  batch.texture = texture;
  batch.clip = clip;
  batch.vertices.clear();
  batch.covered.fill(0);
  return batch;
}

void Batcher::Flush() {
  if (used == 0) return;
  vertices.clear();
  calls.clear();
  for (const Batch& batch : std::span(batches).first(used)) {
    calls.push_back({batch.texture, batch.clip, int(vertices.size() / 4), int(batch.vertices.size() / 4)});
    vertices.insert(vertices.end(), batch.vertices.begin(), batch.vertices.end());
  }
  Draw(vertices, calls);
  drawCalls += int(used);
  quadsDrawn += quadsWaiting;
  used = 0;
  quadsWaiting = 0;
}

}  // namespace engine::gl
