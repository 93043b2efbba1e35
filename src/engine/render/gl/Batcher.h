// Gathers quads, back to front, into few draw calls. A quad joins an earlier batch of its texture and clip
// whenever nothing drawn since overlaps it, so rows of panel, icon and caption cost three calls in all.
#pragma once

#include <array>
#include <vector>

#include "engine/render/gl/Device.h"

namespace engine::gl {

using Quad = std::array<Vertex, 4>;

class Batcher {
 public:
  void Begin(glm::ivec2 surfaceSize);
  // A quad outside the clip is dropped.
  void Add(const Quad& quad, Texture texture, PixelRect clip);
  void Flush();

  // Since Begin.
  int DrawCalls() const { return drawCalls; }
  int Quads() const { return quadsDrawn; }

 private:
  // Overlap is judged on a grid of the surface, one bit a cell.
  static constexpr int kColumns = 64, kRows = 128;

  struct Footprint {
    int firstRow, lastRow;
    uint64_t columns;
  };

  struct Batch {
    Texture texture;
    PixelRect clip;
    std::vector<Vertex> vertices;
    std::array<uint64_t, kRows> covered;

    bool Overlaps(const Footprint& footprint) const;
  };

  Batch& batchFor(Texture texture, bool isPlain, PixelRect clip, const Footprint& footprint);

  std::vector<Batch> batches;  // those past `used` only keep their memory
  size_t used = 0;
  std::vector<Vertex> vertices;
  std::vector<DrawCall> calls;
  glm::vec2 cellsPerPixel{0};
  int quadsWaiting = 0, quadsDrawn = 0, drawCalls = 0;
};

}  // namespace engine::gl
