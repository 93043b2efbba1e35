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

uint64_t bitsOf(float value) {
  uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

void mix(uint64_t& sum, float value) { mix(sum, bitsOf(value)); }

// Two 32-bit words at a time.
void mix(uint64_t& sum, uint64_t low, uint64_t high) { mix(sum, (low & 0xffffffffu) | high << 32); }

// What a view has drawn so far: frames that draw the same have the same sums. Places are taken to a 64th of a
// pixel, for a camera that follows the battle moves what it keeps still on the screen by less than that.
uint64_t sumOf(uint64_t sum, const Vertex& vertex) {
  constexpr float kPlaces = 64, kTexels = 1 << 20;
  const auto placed = [](float place, float steps) { return uint64_t(int64_t(std::round(place * steps))); };
  mix(sum, placed(vertex.position.x, kPlaces), placed(vertex.position.y, kPlaces));
  mix(sum, placed(vertex.uv.x, kTexels), placed(vertex.uv.y, kTexels));
  for (int channel = 0; channel < 4; ++channel)
    mix(sum, bitsOf(vertex.tint[channel]), bitsOf(vertex.light[channel]));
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

// Whether a call of the second texture and shading leaves the texture bound for the first as it is, and its
// filter, which leaves out the mipmaps for the programs that read the finest level.
bool bindsAlike(Texture texture, Shading shading, Texture other, Shading otherShading) {
  const auto readsFinest = [](Shading each) {
    return each == Shading::Tinted || each == Shading::Silhouette;
  };
  return texture == other &&
         (MipmappedSize(texture) == glm::ivec2(0) || readsFinest(shading) == readsFinest(otherShading));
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
  switches = {};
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
  const Held quadHeld{
      quad, texture, clip, low, high, isInside, view && coloursOnlyInside(view->whole, low, high)};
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
    held.push_back({piece, texture, clip, pieceLow, pieceHigh, coloursOnlyInside(area, pieceLow, pieceHigh),
                    coloursOnlyInside(view->whole, pieceLow, pieceHigh)});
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

bool Batcher::Cover::Overlaps(const Cover& other) const {
  const int last = std::min(lastRow, other.lastRow);
  for (int row = std::max(firstRow, other.firstRow); row <= last; ++row) {
    if (rows[row] & other.rows[row]) return true;
  }
  return false;
}

void Batcher::Cover::Add(const Cover& other) {
  for (int row = other.firstRow; row <= other.lastRow; ++row) rows[row] |= other.rows[row];
  firstRow = std::min(firstRow, other.firstRow);
  lastRow = std::max(lastRow, other.lastRow);
}

void Batcher::Cover::Add(const Footprint& footprint) {
  for (int row = footprint.firstRow; row <= footprint.lastRow; ++row) rows[row] |= footprint.columns;
  firstRow = std::min(firstRow, footprint.firstRow);
  lastRow = std::max(lastRow, footprint.lastRow);
}

void Batcher::add(const Held& held) {
  const auto& [quad, texture, clip, low, high, isInside, isInView] = held;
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
  orderBatches();
  vertices.clear();
  calls.clear();
  std::optional<size_t> textured;  // the last call that reads its texture
  for (int each : order) {
    const Batch& batch = batches[each];
    const int quads = int(batch.vertices.size() / 4);
    const bool readsNoTexel = batch.shading == Shading::Plain;
    if (!calls.empty()) {
      DrawCall& last = calls.back();
      const bool sameProgram = last.shading == batch.shading, sameClip = last.clip == batch.clip;
      const bool sameTexture =
          readsNoTexel || (textured && bindsAlike(calls[*textured].texture, calls[*textured].shading,
                                                  batch.texture, batch.shading));
      if (sameProgram && sameClip && (readsNoTexel || last.texture == batch.texture)) {
        last.quads += quads;
        vertices.insert(vertices.end(), batch.vertices.begin(), batch.vertices.end());
        continue;
      }
      switches.programs += !sameProgram;
      switches.textures += !sameTexture;
      switches.clips += !sameClip;
    }
    calls.push_back({batch.texture, batch.clip, int(vertices.size() / 4), quads, batch.shading});
    if (!readsNoTexel) textured = calls.size() - 1;
    vertices.insert(vertices.end(), batch.vertices.begin(), batch.vertices.end());
  }
  Draw(vertices, calls);
  drawCalls += int(calls.size());
  quadsDrawn += quadsWaiting;
  used = 0;
  quadsWaiting = 0;
}

void Batcher::orderBatches() {
  order.clear();
  // Ordering takes a time that grows with the square of the batches: a run of many more than the late
  // battle's largest, some 65, is drawn as begun.
  constexpr size_t kMostOrdered = 256;
  if (!OrdersBatches || used > kMostOrdered) {
    for (size_t each = 0; each < used; ++each) order.push_back(int(each));
    return;
  }
  // A quad that overlaps the last batch begins a batch of its own even where an earlier batch of its kind
  // lies before that one. The earlier batch may as well be drawn later, with it, when no batch between them
  // overlaps the earlier: its quads go first in the later batch, after batches that they do not overlap and
  // still before every other that they do. Emptied, a batch is left out.
  for (size_t each = used - 1; each-- > 0;) {
    Batch& batch = batches[each];
    for (size_t later = each + 1; later < used; ++later) {
      Batch& next = batches[later];
      if (next.vertices.empty()) continue;
      if (next.shading == batch.shading && next.clip == batch.clip &&
          (next.texture == batch.texture || batch.shading == Shading::Plain)) {
        next.vertices.insert(next.vertices.begin(), batch.vertices.begin(), batch.vertices.end());
        next.covered.Add(batch.covered);
        batch.vertices.clear();
        break;
      }
      if (next.covered.Overlaps(batch.covered)) break;
    }
  }
  // A quad joins the earliest batch that will do after the last one that it overlaps, so of two quads that
  // overlap, the one drawn first is in the earlier batch or in the same one.
  if (waiting.size() < used) waiting.resize(used);
  waitsFor.assign(used, 0);
  for (size_t later = 0; later < used; ++later) {
    waiting[later].clear();
    if (batches[later].vertices.empty()) continue;
    for (size_t earlier = 0; earlier < later; ++earlier) {
      if (batches[earlier].vertices.empty() || !batches[earlier].covered.Overlaps(batches[later].covered))
        continue;
      waiting[earlier].push_back(int(later));
      ++waitsFor[later];
    }
  }
  ready.clear();
  for (size_t each = 0; each < used; ++each)
    if (waitsFor[each] == 0 && !batches[each].vertices.empty()) ready.push_back(int(each));
  // Of those that may come next, the one that changes least, the earliest among equals: a program switch
  // costs the driver most, then a texture, then a clip, and a batch that changes none of them joins the call
  // before.
  const Batch* last = nullptr;
  const Batch* textured = nullptr;  // the last that reads its texture
  while (!ready.empty()) {
    size_t chosen = 0;
    int best = -1;
    for (size_t i = 0; i < ready.size(); ++i) {
      const Batch& batch = batches[ready[i]];
      int score = 0;
      if (last) {
        score += 4 * (batch.shading == last->shading) + (batch.clip == last->clip);
        score += 2 * (batch.shading == Shading::Plain ||
                      (textured &&
                       bindsAlike(textured->texture, textured->shading, batch.texture, batch.shading)));
      }
      if (score > best || (score == best && ready[i] < ready[chosen])) chosen = i, best = score;
    }
    const int next = ready[chosen];
    ready[chosen] = ready.back();
    ready.pop_back();
    order.push_back(next);
    last = &batches[next];
    if (last->shading != Shading::Plain) textured = last;
    for (int waiter : waiting[next])
      if (--waitsFor[waiter] == 0) ready.push_back(waiter);
  }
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
  view->whole = area;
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
  std::vector<int> steadyFrames = steadyFramesOf(sums, shown);
  shown.sums = std::move(sums);
  shown.steadyFrames = std::move(steadyFrames);
  const std::vector<uint64_t>& sumsNow = shown.sums;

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
      if (sumsNow[i] == shown.keptSums[next]) inPicture[i] = true, ++next;
    const bool holds =
        next == shown.keptSums.size() && keepable([&](size_t i) { return bool(inPicture[i]); }) == inPicture;
    if (!holds) {
      shown.keptSums.clear();
      inPicture.assign(held.size(), false);
    }
  }
  // A picture is made, or made again larger, of what has been still for a while.
  const std::vector<bool> still = keepable([&](size_t i) { return shown.steadyFrames[i] >= kSteadyFrames; });
  const float cover = coverOf(still);
  const float area = float(shown.area.width) * float(shown.area.height);
  if (shown.keptSums.empty() ? cover >= kLeastCover * area : cover >= shown.keptCover + kLeastGain * area) {
    keep(shown, still, sumsNow);
    inPicture = still;
  }

  // What stays the same over what changes, such as a card's frame over a glow that pulses, can be kept in a
  // second picture, clear but for it, where nothing drawn after it on its place changes: drawn over the rest
  // where it lies, it makes what drawing those quads over the rest would, to a step of 255.
  const auto keepableOnTop = [&](const auto& isCandidate) {
    std::vector<bool> isKept(held.size(), false);
    Cover drawnBefore;
    for (size_t i = held.size(); i-- > 0;) {
      if (inPicture[i]) continue;
      const Footprint footprint = footprintOf(held[i].low, held[i].high);
      isKept[i] = held[i].isInView && isCandidate(i) && !drawnBefore.Overlaps(footprint);
      if (!isKept[i]) drawnBefore.Add(footprint);
    }
    return isKept;
  };
  // The parts of it lie apart, and each holds while the quads that it was made of come again in their order,
  // unchanged and keepable, whatever another does.
  std::vector<bool> onTop(held.size(), false);
  std::vector<int> partOf(held.size(), -1);
  if (!shown.topParts.empty()) {
    std::unordered_map<uint64_t, size_t> partOfSum;
    std::vector<size_t> next(shown.topParts.size(), 0);
    for (size_t part = 0; part < shown.topParts.size(); ++part)
      for (uint64_t sum : shown.topParts[part].sums) partOfSum.emplace(sum, part);
    for (size_t i = 0; i < held.size(); ++i) {
      const auto found = inPicture[i] ? partOfSum.end() : partOfSum.find(sumsNow[i]);
      if (found == partOfSum.end()) continue;
      const size_t part = found->second;
      const std::vector<uint64_t>& expected = shown.topParts[part].sums;
      if (next[part] < expected.size() && expected[next[part]] == sumsNow[i]) {
        ++next[part];
        onTop[i] = true;
        partOf[i] = int(part);
      }
    }
    const auto drop = [&](size_t part) {
      shown.topParts[part].holds = false;
      for (size_t i = 0; i < held.size(); ++i)
        if (partOf[i] == int(part)) onTop[i] = false;
    };
    for (size_t part = 0; part < shown.topParts.size(); ++part) {
      shown.topParts[part].holds = true;
      if (next[part] != shown.topParts[part].sums.size()) drop(part);
    }
    // What a part that does not hold draws again may come after the quads of another on their place.
    for (bool dropped = true; dropped;) {
      dropped = false;
      const std::vector<bool> keepable = keepableOnTop([&](size_t i) { return bool(onTop[i]); });
      for (size_t i = 0; i < held.size(); ++i) {
        if (onTop[i] && !keepable[i]) {
          drop(size_t(partOf[i]));
          dropped = true;
        }
      }
    }
    std::erase_if(shown.topParts, [](const TopPart& part) { return !part.holds; });
  }
  float topCover = 0;
  for (const TopPart& part : shown.topParts) topCover += part.cover;
  const std::vector<bool> stillOnTop =
      keepableOnTop([&](size_t i) { return shown.steadyFrames[i] >= kSteadyFrames; });
  if (coverOf(stillOnTop) >= topCover + kLeastGain * area) {
    onTop = keepOnTop(shown, stillOnTop, sumsNow);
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
  std::vector<bool> kept(held.size());
  for (size_t i = 0; i < held.size(); ++i) kept[i] = inPicture[i] || onTop[i];
  addSeen(kept);
  for (const TopPart& part : shown.topParts) {
    for (const PixelRect& rect : part.rects) {
      const glm::vec2 low(rect.x, rect.y), high = low + glm::vec2(rect.width, rect.height);
      const auto corner = [&](glm::vec2 place) {
        return Vertex{place, (place + glm::vec2(part.shift)) / glm::vec2(shown.topSize), glm::vec4(1),
                      glm::vec4(0, 0, 0, 1)};
      };
      add({{corner(low), corner({high.x, low.y}), corner(high), corner({low.x, high.y})},
           shown.top,
           shown.whole,
           low,
           high,
           true,
           true});
    }
    quadsKept += int(part.sums.size());
  }
  held.clear();
  hiding.clear();
  row.reset();
}

std::vector<int> Batcher::steadyFramesOf(const std::vector<uint64_t>& sums, const View& shown) {
  // Each quad is matched with the same one of the last frame, in order, so that quads which come, go or
  // change before it, such as letters scrolling through a clip or sparks, leave it steady.
  std::vector<int> steadyFrames(sums.size(), 0);
  const std::vector<uint64_t>& last = shown.sums;
  size_t next = 0;
  bool isIndexed = false;
  for (size_t i = 0; i < sums.size(); ++i) {
    if (next < last.size() && sums[i] == last[next]) {
      steadyFrames[i] = shown.steadyFrames[next++] + 1;
      continue;
    }
    if (!isIndexed) {
      indexSums(last);
      isIndexed = true;
    }
    // The first of the last frame's quads from `next` on with the same sum. As `next` only grows, each sum's
    // place stays where the last search for it left off.
    Slot* slot = slotOf(sums[i]);
    if (!slot) continue;
    while (slot->at >= 0 && size_t(slot->at) < next) slot->at = sameAfter[slot->at];
    if (slot->at < 0) continue;
    steadyFrames[i] = shown.steadyFrames[slot->at] + 1;
    next = size_t(slot->at) + 1;
  }
  return steadyFrames;
}

void Batcher::indexSums(const std::vector<uint64_t>& sums) {
  size_t size = 16;
  while (size < 2 * sums.size()) size *= 2;
  slots.assign(size, Slot{});
  sameAfter.assign(sums.size(), -1);
  for (size_t each = sums.size(); each-- > 0;) {
    size_t place = sums[each] & (size - 1);
    while (slots[place].isTaken && slots[place].sum != sums[each]) place = (place + 1) & (size - 1);
    Slot& slot = slots[place];
    sameAfter[each] = slot.isTaken ? slot.at : -1;
    slot = {sums[each], int(each), true};
  }
}

Batcher::Slot* Batcher::slotOf(uint64_t sum) {
  const size_t mask = slots.size() - 1;
  for (size_t place = sum & mask;; place = (place + 1) & mask) {
    Slot& slot = slots[place];
    if (slot.sum == sum && slot.isTaken) return &slot;
    if (!slot.isTaken) return nullptr;
  }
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

void Batcher::cutOut(const Held& piece, int axis, glm::vec2 low, glm::vec2 high, std::vector<Held>& left,
                     std::vector<Held>* within) {
  // In the quad's own direction, and no further than it reaches.
  const float start = piece.quad[0].position[axis], end = piece.quad[2].position[axis];
  const bool rising = start < end;
  const float from = std::max(low[axis], std::min(start, end)),
              to = std::min(high[axis], std::max(start, end));
  const float into = rising ? from : to, outOf = rising ? to : from;
  const auto add = [&](float first, float last, std::vector<Held>& parts) {
    if (rising ? !(first < last) : !(first > last)) return;
    Held part = piece;
    part.quad = partOf(piece.quad, axis, first, last);
    // What lies outside the clip is never drawn.
    part.low = glm::max(glm::min(part.quad[0].position, part.quad[2].position), piece.low);
    part.high = glm::min(glm::max(part.quad[0].position, part.quad[2].position), piece.high);
    if (part.low.x < part.high.x && part.low.y < part.high.y) parts.push_back(part);
  };
  add(start, into, left);
  if (within) add(into, outOf, *within);
  add(outOf, end, left);
}

void Batcher::addSeen(const std::vector<bool>& inPicture) {
  // From the last quad back, each cut by what was drawn opaque after it. A quad left whole is added from
  // where it is held; only the parts of a cut one are made anew.
  seen.clear();
  cutParts.clear();
  over.clear();
  // Where the hiders so far lie, on the grid: a quad off it meets none of them.
  Cover underHiders;
  size_t next = hiding.size();
  for (size_t i = held.size(); i-- > 0;) {
    for (; next > 0 && hiding[next - 1].before > i; --next) {
      // Cut on the edges between pixels, never through a pixel's middle.
      const Hiding& hider = hiding[next - 1];
      const glm::vec2 low = glm::ceil(hider.low), high = glm::floor(hider.high);
      if (low.x < high.x && low.y < high.y) {
        over.push_back({hider.before, low, high});
        underHiders.Add(footprintOf(low, high));
      }
    }
    if (inPicture[i]) continue;
    if (over.empty() || !underHiders.Overlaps(footprintOf(held[i].low, held[i].high)) ||
        !isUpright(held[i].quad)) {
      seen.push_back(int(i));
      continue;
    }
    const auto isMet = [&](const Hiding& hidden) {
      const Held& whole = held[i];
      return hidden.low.x < whole.high.x && hidden.high.x > whole.low.x && hidden.low.y < whole.high.y &&
             hidden.high.y > whole.low.y;
    };
    if (std::ranges::none_of(over, isMet)) {
      seen.push_back(int(i));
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
        if (!meets) {
          left.push_back(piece);
          continue;
        }
        if (across && along) continue;
        if (across || along) {
          cutOut(piece, across ? 1 : 0, hidden.low, hidden.high, left);
          continue;
        }
        // Hidden in its middle or at a corner, it is cut into the frame about what is hidden where the
        // pixels left out are worth more than the quads added.
        const glm::vec2 inLow = glm::max(hidden.low, low), inHigh = glm::min(hidden.high, high);
        const int parts =
            int(inLow.x > low.x) + int(inHigh.x < high.x) + int(inLow.y > low.y) + int(inHigh.y < high.y);
        if ((inHigh.x - inLow.x) * (inHigh.y - inLow.y) <= float(parts - 1) * kQuadCost) {
          left.push_back(piece);
          continue;
        }
        // The rows below and above it whole, and the band between them on either side of it.
        band.clear();
        cutOut(piece, 1, hidden.low, hidden.high, left, &band);
        for (const Held& between : band) cutOut(between, 0, hidden.low, hidden.high, left);
      }
      pieces.swap(left);
      if (pieces.empty()) break;
    }
    for (const Held& piece : pieces) {
      seen.push_back(~int(cutParts.size()));
      cutParts.push_back(piece);
    }
  }
  for (size_t i = seen.size(); i-- > 0;) add(seen[i] >= 0 ? held[seen[i]] : cutParts[~seen[i]]);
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

std::vector<bool> Batcher::keepOnTop(View& shown, const std::vector<bool>& isKept,
                                     const std::vector<uint64_t>& sums) {
  const PixelRect& whole = shown.whole;
  std::vector<size_t> kept;
  std::vector<PixelRect> boxes;
  std::vector<bool> onTop(held.size(), false);
  for (size_t i = 0; i < held.size(); ++i) {
    if (!isKept[i]) continue;
    // Every pixel whose middle the quad covers.
    const glm::ivec2 first = glm::max(glm::ivec2(glm::floor(held[i].low)), glm::ivec2(whole.x, whole.y));
    const glm::ivec2 last = glm::min(glm::ivec2(glm::ceil(held[i].high)),
                                     glm::ivec2(whole.x + whole.width, whole.y + whole.height));
    if (!(first.x < last.x && first.y < last.y)) continue;
    onTop[i] = true;
    kept.push_back(i);
    boxes.push_back({first.x, first.y, last.x - first.x, last.y - first.y});
  }

  // The rectangles that a quad reaches belong to one part.
  const std::vector<PixelRect> rects = unionOf(boxes);
  std::vector<size_t> root(rects.size());
  for (size_t each = 0; each < rects.size(); ++each) root[each] = each;
  const auto find = [&](size_t each) {
    while (root[each] != each) each = root[each] = root[root[each]];
    return each;
  };
  std::vector<size_t> reached(boxes.size());
  for (size_t quad = 0; quad < boxes.size(); ++quad) {
    std::optional<size_t> first;
    for (size_t each = 0; each < rects.size(); ++each) {
      if (!overlaps(boxes[quad], rects[each])) continue;
      if (first)
        root[find(each)] = find(*first);
      else
        first = each;
    }
    reached[quad] = first.value_or(0);
  }
  shown.topParts.clear();
  std::unordered_map<size_t, size_t> partOfRoot;
  const auto partFor = [&](size_t rect) -> size_t {
    const auto [found, isNew] = partOfRoot.emplace(find(rect), shown.topParts.size());
    if (isNew) shown.topParts.emplace_back();
    return found->second;
  };
  std::vector<glm::ivec2> low, high;
  for (size_t each = 0; each < rects.size(); ++each) {
    const size_t part = partFor(each);
    const PixelRect& rect = rects[each];
    if (part == low.size()) low.emplace_back(rect.x, rect.y), high.push_back(low.back());
    low[part] = glm::min(low[part], glm::ivec2(rect.x, rect.y));
    high[part] = glm::max(high[part], glm::ivec2(rect.x + rect.width, rect.y + rect.height));
    shown.topParts[part].rects.push_back(rect);
  }
  std::vector<std::vector<size_t>> quadsOf(shown.topParts.size());
  for (size_t quad = 0; quad < boxes.size(); ++quad) {
    const size_t part = partFor(reached[quad]);
    const Held& each = held[kept[quad]];
    shown.topParts[part].sums.push_back(sums[kept[quad]]);
    shown.topParts[part].cover += (each.high.x - each.low.x) * (each.high.y - each.low.y);
    quadsOf[part].push_back(kept[quad]);
  }

  // The parts lie side by side on the picture, in rows, the tallest first, so that it is no larger than they.
  std::vector<size_t> byHeight(shown.topParts.size());
  for (size_t part = 0; part < byHeight.size(); ++part) byHeight[part] = part;
  std::ranges::stable_sort(byHeight, std::greater{}, [&](size_t part) { return high[part].y - low[part].y; });
  glm::ivec2 at(0), size(whole.width, 0);
  int rowHeight = 0;
  for (size_t part : byHeight) {
    const glm::ivec2 extent = high[part] - low[part];
    if (at.x + extent.x > size.x) at = {0, at.y + rowHeight}, rowHeight = 0;
    shown.topParts[part].shift = at - low[part];
    rowHeight = std::max(rowHeight, extent.y);
    size.y = std::max(size.y, at.y + extent.y);
    at.x += extent.x;
  }
  // Made again only when it grows, or would be far larger than it needs.
  constexpr int kRows = 64;
  if (size.y == 0) return onTop;
  if (shown.topSize.x != size.x || shown.topSize.y < size.y || shown.topSize.y > 2 * size.y + kRows) {
    if (shown.top) FreePicture(shown.top);
    shown.topSize = {size.x, (size.y + kRows - 1) / kRows * kRows};
    shown.top = MakePicture(shown.topSize);
  }
  BeginPicture(shown.top, {0, 0, shown.topSize.x, shown.topSize.y});
  Clear({0, 0, shown.topSize.x, shown.topSize.y}, glm::vec4(0));
  for (size_t part = 0; part < shown.topParts.size(); ++part) {
    // What the part covers of the surface lands where it lies on the picture.
    const glm::ivec2 shift = shown.topParts[part].shift;
    BeginPicture(shown.top, {-shift.x, -shift.y, shown.topSize.x, shown.topSize.y});
    for (size_t i : quadsOf[part]) add(held[i]);
    Flush();
  }
  EndPicture();
  return onTop;
}

std::vector<PixelRect> Batcher::unionOf(const std::vector<PixelRect>& boxes) {
  // Band by band between the boxes' edges across, each band's runs joined, and a run that goes on from the
  // band below grows the rectangle that it began.
  std::vector<int> edges;
  for (const PixelRect& box : boxes) edges.insert(edges.end(), {box.y, box.y + box.height});
  std::ranges::sort(edges);
  edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
  std::vector<PixelRect> rects;
  std::vector<std::pair<int, int>> runs;
  std::vector<std::pair<std::pair<int, int>, size_t>> open, nextOpen;
  for (size_t band = 0; band + 1 < edges.size(); ++band) {
    const int bottom = edges[band], top = edges[band + 1];
    runs.clear();
    for (const PixelRect& box : boxes)
      if (box.y <= bottom && box.y + box.height >= top) runs.emplace_back(box.x, box.x + box.width);
    std::ranges::sort(runs);
    nextOpen.clear();
    for (size_t i = 0; i < runs.size();) {
      std::pair<int, int> run = runs[i];
      for (++i; i < runs.size() && runs[i].first <= run.second; ++i)
        run.second = std::max(run.second, runs[i].second);
      const auto below = std::ranges::find(open, run, &std::pair<std::pair<int, int>, size_t>::first);
      if (below != open.end()) {
        rects[below->second].height = top - rects[below->second].y;
        nextOpen.emplace_back(run, below->second);
      } else {
        rects.push_back({run.first, bottom, run.second - run.first, top - bottom});
        nextOpen.emplace_back(run, rects.size() - 1);
      }
    }
    open.swap(nextOpen);
  }
  return rects;
}

void Batcher::giveUpView() {
  View& shown = *std::exchange(view, nullptr);
  shown.sums.clear();
  shown.steadyFrames.clear();
  shown.keptSums.clear();
  shown.topParts.clear();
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
    if (shown.top) FreePicture(shown.top);
    each = views.erase(each);
  }
}

void Batcher::Forget() {
  for (const auto& [name, shown] : views) {
    if (shown.picture) FreePicture(shown.picture);
    if (shown.top) FreePicture(shown.top);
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
