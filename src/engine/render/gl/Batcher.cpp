#include "engine/render/gl/Batcher.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <glm/common.hpp>

namespace engine::gl {
namespace {

void mix(uint64_t& sum, uint64_t word) {
  sum = (sum ^ word) * 0x100000001b3u;
  sum ^= sum >> 29;
}

void mix(uint64_t& sum, PixelRect area) {
  for (int each : {area.x, area.y, area.width, area.height}) mix(sum, uint64_t(uint32_t(each)));
}

void mix(uint64_t& sum, float value) {
  uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  mix(sum, uint64_t(bits));
}

// What a view has drawn so far: frames that draw the same have the same sums. Places are taken to a 64th of a
// pixel, for a camera that follows the battle moves what it keeps still on the screen by less than that.
uint64_t sumOf(uint64_t sum, const Vertex& vertex) {
  constexpr float kPlaces = 64, kTexels = 1 << 20;
  for (float place : {vertex.position.x, vertex.position.y})
    mix(sum, uint64_t(int64_t(std::round(place * kPlaces))));
  for (float place : {vertex.uv.x, vertex.uv.y}) mix(sum, uint64_t(int64_t(std::round(place * kTexels))));
  for (int channel = 0; channel < 4; ++channel) {
    mix(sum, vertex.tint[channel]);
    mix(sum, vertex.light[channel]);
  }
  return sum;
}

// Whether a box colours no pixel outside the area. A pixel is coloured where its middle is covered, so that a
// box may reach less than half a pixel past the area's edges, as one does where a view's edge falls between
// pixels at some sizes of the window.
bool coloursOnlyInside(PixelRect area, glm::vec2 low, glm::vec2 high) {
  return low.x > area.x - 0.5f && low.y > area.y - 0.5f && high.x < area.x + area.width + 0.5f &&
         high.y < area.y + area.height + 0.5f;
}

// The least that shades the quad as the whole material would.
Shading shadingOf(const Quad& quad, Texture texture) {
  constexpr glm::vec4 kNoLight{0, 0, 0, 1};
  bool isLit = false, isColoured = false;
  for (const Vertex& vertex : quad) {
    isLit |= vertex.light != kNoLight;
    isColoured |= glm::vec3(vertex.tint) != glm::vec3(0);
  }
  const bool isPlain = quad[0].uv == kPlainUv;
  if (isLit && (isColoured || isPlain)) return Shading::Whole;
  if (isPlain) return Shading::Plain;
  const auto finestOr = [&](Shading finest, Shading mipmapped) {
    const glm::ivec2 size = MipmappedSize(texture);
    if (size == glm::ivec2(0)) return finest;
    // A quad is an affine picture of its texture, so three corners tell how it is stretched.
    const glm::mat2 pixels(quad[1].position - quad[0].position, quad[2].position - quad[0].position);
    const glm::mat2 uv(quad[1].uv - quad[0].uv, quad[2].uv - quad[0].uv);
    if (glm::determinant(pixels) == 0) return mipmapped;
    return ReadsFinestOnly(uv * glm::inverse(pixels), size) ? finest : mipmapped;
  };
  // Light over no colour of its own is an outline or a flash: it keeps only the texel's shape.
  return isLit ? finestOr(Shading::Silhouette, Shading::SilhouetteMipmapped)
               : finestOr(Shading::Tinted, Shading::Mipmapped);
}

bool overlaps(PixelRect a, PixelRect b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Upright: its corners run from the first along x, then along y, and back, as a rectangle is drawn.
bool isUpright(const Quad& quad) {
  return quad[0].position.y == quad[1].position.y && quad[1].position.x == quad[2].position.x &&
         quad[2].position.y == quad[3].position.y && quad[3].position.x == quad[0].position.x &&
         quad[0].position.x != quad[1].position.x && quad[0].position.y != quad[3].position.y;
}

Vertex blend(const Vertex& from, const Vertex& to, float share) {
  return {glm::mix(from.position, to.position, share), glm::mix(from.uv, to.uv, share),
          glm::mix(from.tint, to.tint, share), glm::mix(from.light, to.light, share)};
}

// The part of an upright quad between these two places on one axis, which lie on it.
Quad partOf(const Quad& quad, int axis, float from, float to) {
  // Along x the corners 0 and 1 (and 3 and 2) differ; along y, 0 and 3 (and 1 and 2).
  const int next = axis == 0 ? 1 : 3;
  const float start = quad[0].position[axis], length = quad[next].position[axis] - start;
  const float a = (from - start) / length, b = (to - start) / length;
  Quad part;
  if (axis == 0) {
    part = {blend(quad[0], quad[1], a), blend(quad[0], quad[1], b), blend(quad[3], quad[2], b),
            blend(quad[3], quad[2], a)};
    part[0].position.x = part[3].position.x = from;
    part[1].position.x = part[2].position.x = to;
  } else {
    part = {blend(quad[0], quad[3], a), blend(quad[1], quad[2], a), blend(quad[1], quad[2], b),
            blend(quad[0], quad[3], b)};
    part[0].position.y = part[1].position.y = from;
    part[2].position.y = part[3].position.y = to;
  }
  return part;
}

}  // namespace

void Batcher::Begin(glm::ivec2 surfaceSize) {
  Clear({0, 0, surfaceSize.x, surfaceSize.y}, {0, 0, 0, 1});
  cellsPerPixel = glm::vec2(kColumns, kRows) / glm::vec2(surfaceSize);
  used = 0;
  quadsWaiting = quadsDrawn = drawCalls = quadsKept = 0;
  pixelsCovered = 0;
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
  const bool isInside = view && coloursOnlyInside(view->area, low, high);
  if (view && !isInside && isUpright(quad)) return holdCut(quad, texture, clip, low, high);
  const Held quadHeld{quad, texture, clip, low, high, isInside};
  if (view || isGathering) return held.push_back(quadHeld);
  add(quadHeld);
}

void Batcher::holdCut(const Quad& quad, Texture texture, PixelRect clip, glm::vec2 low, glm::vec2 high) {
  // Cut on the view's edges, which lie between pixels: the part inside may be kept, and what reaches past
  // them is drawn every frame, the pieces together colouring the pixels that the whole quad would.
  const PixelRect& area = view->area;
  std::vector<Quad> pieces{quad}, left;
  for (int axis = 0; axis < 2; ++axis) {
    const float edges[] = {float(axis == 0 ? area.x : area.y),
                           float(axis == 0 ? area.x + area.width : area.y + area.height)};
    left.clear();
    for (const Quad& piece : pieces) {
      const int next = axis == 0 ? 1 : 3;
      const float start = piece[0].position[axis], end = piece[next].position[axis];
      // In the quad's own direction.
      std::vector<float> cuts{start};
      for (int i = 0; i < 2; ++i) {
        const float edge = edges[start < end ? i : 1 - i];
        if ((edge - start) * (end - edge) > 0) cuts.push_back(edge);
      }
      cuts.push_back(end);
      for (size_t i = 1; i < cuts.size(); ++i)
        left.push_back(cuts.size() == 2 ? piece : partOf(piece, axis, cuts[i - 1], cuts[i]));
    }
    pieces.swap(left);
  }
  for (const Quad& piece : pieces) {
    const glm::vec2 pieceLow = glm::max(glm::min(piece[0].position, piece[2].position), low),
                    pieceHigh = glm::min(glm::max(piece[0].position, piece[2].position), high);
    if (!(pieceLow.x < pieceHigh.x && pieceLow.y < pieceHigh.y)) continue;
    held.push_back({piece, texture, clip, pieceLow, pieceHigh, coloursOnlyInside(area, pieceLow, pieceHigh)});
  }
}

Batcher::Footprint Batcher::footprintOf(glm::vec2 low, glm::vec2 high) const {
  const auto cellOf = [&](glm::vec2 pixel) {
    return glm::clamp(glm::ivec2(pixel * cellsPerPixel), {0, 0}, {kColumns - 1, kRows - 1});
  };
  const glm::ivec2 first = cellOf(low), last = cellOf(high);
  constexpr uint64_t kAll = ~uint64_t{0};
  return {first.y, last.y, (kAll << first.x) & (kAll >> (kColumns - 1 - last.x))};
}

bool Batcher::Cover::Overlaps(const Footprint& footprint) const {
  for (int row = footprint.firstRow; row <= footprint.lastRow; ++row) {
    if (rows[row] & footprint.columns) return true;
  }
  return false;
}

void Batcher::Cover::Add(const Footprint& footprint) {
  for (int row = footprint.firstRow; row <= footprint.lastRow; ++row) rows[row] |= footprint.columns;
}

void Batcher::add(const Held& held) {
  const auto& [quad, texture, clip, low, high, isInside] = held;
  if (quadsWaiting == kMostQuads) Flush();

  const Footprint footprint = footprintOf(low, high);

  const Shading shading = ShadesByNeed ? shadingOf(quad, texture) : Shading::Whole;
  Batch& batch = batchFor(texture, shading, quad[0].uv == kPlainUv, clip, footprint);
  batch.vertices.insert(batch.vertices.end(), quad.begin(), quad.end());
  batch.covered.Add(footprint);
  ++quadsWaiting;
  pixelsCovered += double(high.x - low.x) * (high.y - low.y);
}

Batcher::Batch& Batcher::batchFor(Texture texture, Shading shading, bool isPlain, PixelRect clip,
                                  const Footprint& footprint) {
  // The earliest batch that will do leaves later quads the most room to move. Plain quads read no texel.
  Batch* earliest = nullptr;
  for (size_t i = used; i-- > 0;) {
    Batch& batch = batches[i];
    if ((isPlain || batch.texture == texture) && batch.shading == shading && batch.clip == clip)
      earliest = &batch;
    if (batch.covered.Overlaps(footprint)) break;
  }
  if (earliest) return *earliest;

  if (used == batches.size()) batches.emplace_back();
  Batch& batch = batches[used++];
  batch.texture = texture;
  batch.shading = shading;
  batch.clip = clip;
  batch.vertices.clear();
  batch.covered = {};
  return batch;
}

void Batcher::Flush() {
  if (view) giveUpView();
  if (isGathering) {
    // The rest of the view comes as it is drawn.
    isGathering = false;
    for (const Held& each : held) add(each);
    held.clear();
    hiding.clear();
    row.reset();
  }
  if (used == 0) return;
  vertices.clear();
  calls.clear();
  for (const Batch& batch : std::span(batches).first(used)) {
    calls.push_back(
        {batch.texture, batch.clip, int(vertices.size() / 4), int(batch.vertices.size() / 4), batch.shading});
    vertices.insert(vertices.end(), batch.vertices.begin(), batch.vertices.end());
  }
  Draw(vertices, calls);
  drawCalls += int(used);
  quadsDrawn += quadsWaiting;
  used = 0;
  quadsWaiting = 0;
}

void Batcher::BeginView(const void* name, PixelRect area, std::optional<glm::vec4> colour) {
  EndView();
  Flush();
  const auto keepable = colour ? area : untouched(area);
  drawnOn.push_back(area);
  if (!KeepsPictures || !keepable) {
    if (colour) Clear(area, *colour);
    // Still gathered, for what it hides.
    isGathering = true;
    return;
  }
  view = &views[name];
  view->area = *keepable;
  view->colour = colour;
  view->isSeen = true;
}

std::optional<PixelRect> Batcher::untouched(PixelRect area) const {
  for (const PixelRect& drawn : drawnOn) {
    if (!overlaps(area, drawn)) continue;
    // Only a band across the whole area, at one of its ends, leaves a rectangle.
    const int top = area.y + area.height, right = area.x + area.width;
    const bool across = drawn.x <= area.x && drawn.x + drawn.width >= right;
    const bool along = drawn.y <= area.y && drawn.y + drawn.height >= top;
    if (across && drawn.y + drawn.height >= top && drawn.y > area.y) {
      area.height = drawn.y - area.y;
    } else if (across && drawn.y <= area.y && drawn.y + drawn.height < top) {
      area.height = top - (drawn.y + drawn.height);
      area.y = drawn.y + drawn.height;
    } else if (along && drawn.x + drawn.width >= right && drawn.x > area.x) {
      area.width = drawn.x - area.x;
    } else if (along && drawn.x <= area.x && drawn.x + drawn.width < right) {
      area.width = right - (drawn.x + drawn.width);
      area.x = drawn.x + drawn.width;
    } else {
      return std::nullopt;
    }
  }
  return area;
}

void Batcher::EndView() {
  if (std::exchange(isGathering, false)) {
    addSeen(std::vector<bool>(held.size(), false));
    held.clear();
    hiding.clear();
    row.reset();
  }
  if (!view) return;
  View& shown = *std::exchange(view, nullptr);

  // Each quad's sum takes in the area and its colour, and what its texture holds.
  uint64_t base = 0;
  mix(base, shown.area);
  mix(base, uint64_t(shown.colour.has_value()));
  for (int channel = 0; channel < 4; ++channel) mix(base, shown.colour.value_or(glm::vec4(0))[channel]);
  std::vector<uint64_t> sums;
  sums.reserve(held.size());
  for (const Held& each : held) {
    uint64_t sum = base;
    for (const Vertex& vertex : each.quad) sum = sumOf(sum, vertex);
    mix(sum, (uint64_t(each.texture) << 32) | TextureVersion(each.texture));
    mix(sum, each.clip);
    sums.push_back(sum);
  }
  std::vector<int> steadyFrames(held.size(), 0);
  for (size_t i = 0; i < std::min(sums.size(), shown.sums.size()); ++i)
    if (sums[i] == shown.sums[i]) steadyFrames[i] = shown.steadyFrames[i] + 1;
  shown.sums = sums;
  shown.steadyFrames = steadyFrames;

  // A quad can be kept where what was drawn before it on its place is kept too: the picture then holds, at
  // every pixel, what the first quads there make, and the others are drawn over it in their order. What
  // colours a pixel outside the area is never kept.
  const auto keepable = [&](const auto& isCandidate) {
    std::vector<bool> isKept(held.size(), false);
    Cover drawnAfter;
    for (size_t i = 0; i < held.size(); ++i) {
      const Footprint footprint = footprintOf(held[i].low, held[i].high);
      isKept[i] = held[i].isInside && isCandidate(i) && !drawnAfter.Overlaps(footprint);
      if (!isKept[i]) drawnAfter.Add(footprint);
    }
    return isKept;
  };
  const auto coverOf = [&](const std::vector<bool>& isKept) {
    float cover = 0;
    for (size_t i = 0; i < held.size(); ++i)
      if (isKept[i]) cover += (held[i].high.x - held[i].low.x) * (held[i].high.y - held[i].low.y);
    return cover;
  };

  // The picture holds while the quads that it was made of come again in their order, unchanged and keepable.
  std::vector<bool> inPicture(held.size(), false);
  if (!shown.keptSums.empty()) {
    size_t next = 0;
    for (size_t i = 0; i < held.size() && next < shown.keptSums.size(); ++i)
      if (sums[i] == shown.keptSums[next]) inPicture[i] = true, ++next;
    const bool holds =
        next == shown.keptSums.size() && keepable([&](size_t i) { return bool(inPicture[i]); }) == inPicture;
    if (!holds) {
      shown.keptSums.clear();
      inPicture.assign(held.size(), false);
    }
  }
  // A picture is made, or made again larger, of what has been still for a while.
  const std::vector<bool> still = keepable([&](size_t i) { return steadyFrames[i] >= kSteadyFrames; });
  const float cover = coverOf(still);
  const float area = float(shown.area.width) * float(shown.area.height);
  if (shown.keptSums.empty() ? cover >= kLeastCover * area : cover >= shown.keptCover + kLeastGain * area) {
    keep(shown, still, sums);
    inPicture = still;
  }

  if (!shown.keptSums.empty()) {
    DrawPicture(shown.picture, shown.area);
    pixelsCovered += double(shown.area.width) * shown.area.height;
    ++drawCalls;
    ++quadsDrawn;
    quadsKept += int(shown.keptSums.size());
  } else if (shown.colour) {
    Clear(shown.area, *shown.colour);
  }
  addSeen(inPicture);
  held.clear();
  hiding.clear();
  row.reset();
}

void Batcher::Hides(glm::vec2 low, glm::vec2 high) {
  if (!view && !isGathering) return;
  if (!(low.x < high.x && low.y < high.y)) return;
  // A row of tiles, each as high as the one before and meeting it, also hides as one what lies under it
  // before its first tile.
  const bool isInRow = !hiding.empty() && hiding.back().low.y == low.y && hiding.back().high.y == high.y &&
                       low.x <= hiding.back().high.x && high.x >= hiding.back().low.x;
  if (!isInRow) {
    row.reset();
  } else if (row) {
    hiding[*row].low.x = std::min(hiding[*row].low.x, low.x);
    hiding[*row].high.x = std::max(hiding[*row].high.x, high.x);
  } else {
    const Hiding& first = hiding.back();
    row = hiding.size();
    hiding.push_back({first.before, glm::min(first.low, low), glm::max(first.high, high)});
  }
  hiding.push_back({held.size(), low, high});
}

void Batcher::addSeen(const std::vector<bool>& inPicture) {
  // From the last quad back, each cut by what was drawn opaque after it.
  std::vector<Held> seen, pieces, left;
  std::vector<Hiding> over;
  size_t next = hiding.size();
  for (size_t i = held.size(); i-- > 0;) {
    for (; next > 0 && hiding[next - 1].before > i; --next) {
      // Cut on the edges between pixels, never through a pixel's middle.
      const Hiding& hider = hiding[next - 1];
      const glm::vec2 low = glm::ceil(hider.low), high = glm::floor(hider.high);
      if (low.x < high.x && low.y < high.y) over.push_back({hider.before, low, high});
    }
    if (inPicture[i]) continue;
    if (over.empty() || !isUpright(held[i].quad)) {
      seen.push_back(held[i]);
      continue;
    }
    pieces.assign(1, held[i]);
    for (const Hiding& hidden : over) {
      left.clear();
      for (const Held& piece : pieces) {
        // What lies outside the clip is never drawn.
        const glm::vec2 low = piece.low, high = piece.high;
        const bool across = hidden.low.x <= low.x && hidden.high.x >= high.x,
                   along = hidden.low.y <= low.y && hidden.high.y >= high.y;
        const bool meets =
            hidden.low.x < high.x && hidden.high.x > low.x && hidden.low.y < high.y && hidden.high.y > low.y;
        if (!meets || !(across || along)) {
          left.push_back(piece);
          continue;
        }
        if (across && along) continue;
        const int axis = across ? 1 : 0;
        // What is left before the hidden part and after it, on that axis, in the quad's own direction.
        const float start = piece.quad[0].position[axis], end = piece.quad[2].position[axis];
        const bool rising = start < end;
        const float into = rising ? hidden.low[axis] : hidden.high[axis];
        const float outOf = rising ? hidden.high[axis] : hidden.low[axis];
        for (auto [from, to] : {std::pair{start, into}, std::pair{outOf, end}}) {
          if (rising ? !(from < to) : !(from > to)) continue;
          Held part = piece;
          part.quad = partOf(piece.quad, axis, from, to);
          part.low = glm::max(glm::min(part.quad[0].position, part.quad[2].position), glm::vec2(piece.low));
          part.high = glm::min(glm::max(part.quad[0].position, part.quad[2].position), glm::vec2(piece.high));
          if (part.low.x < part.high.x && part.low.y < part.high.y) left.push_back(part);
        }
      }
      pieces.swap(left);
      if (pieces.empty()) break;
    }
    seen.insert(seen.end(), pieces.begin(), pieces.end());
  }
  for (size_t i = seen.size(); i-- > 0;) add(seen[i]);
}

void Batcher::keep(View& shown, const std::vector<bool>& isKept, const std::vector<uint64_t>& sums) {
  const glm::ivec2 size(shown.area.width, shown.area.height);
  if (shown.pictureSize != size) {
    if (shown.picture) FreePicture(shown.picture);
    shown.picture = MakePicture(size);
    shown.pictureSize = size;
  }
  BeginPicture(shown.picture, shown.area);
  // What lies under a view that does not clear is the surface's black.
  Clear(shown.area, shown.colour.value_or(glm::vec4(0, 0, 0, 1)));
  shown.keptSums.clear();
  shown.keptCover = 0;
  for (size_t i = 0; i < held.size(); ++i) {
    if (!isKept[i]) continue;
    add(held[i]);
    shown.keptSums.push_back(sums[i]);
    shown.keptCover += (held[i].high.x - held[i].low.x) * (held[i].high.y - held[i].low.y);
  }
  Flush();
  EndPicture();
}

void Batcher::giveUpView() {
  View& shown = *std::exchange(view, nullptr);
  shown.sums.clear();
  shown.steadyFrames.clear();
  shown.keptSums.clear();
  if (shown.colour) Clear(shown.area, *shown.colour);
  for (const Held& each : held) add(each);
  held.clear();
  hiding.clear();
  row.reset();
}

void Batcher::End() {
  EndView();
  Flush();
  drawnOn.clear();
  for (auto each = views.begin(); each != views.end();) {
    View& shown = each->second;
    if (std::exchange(shown.isSeen, false)) {
      ++each;
      continue;
    }
    if (shown.picture) FreePicture(shown.picture);
    each = views.erase(each);
  }
}

void Batcher::Forget() {
  for (const auto& [name, shown] : views) {
    if (shown.picture) FreePicture(shown.picture);
  }
  views.clear();
  // Between frames nothing waits in them, and the next frame makes them again: some 3 MB in the late battle.
  batches = {};
  vertices = {};
  calls = {};
  held.shrink_to_fit();
  hiding.shrink_to_fit();
}

}  // namespace engine::gl
