// Gathers quads, back to front, into few draw calls. A quad joins an earlier batch of its texture and clip
// whenever nothing drawn since overlaps it, so rows of panel, icon and caption cost three calls in all.
// Batches that do not overlap may be drawn in any order, and they are drawn so that those of one program and
// texture follow one another, and become one call where their clips are the same too: the driver copies its
// state anew at each switch.
//
// Each view keeps a picture of itself. Under software GL every pixel shaded is paid for, and the backdrops,
// grounds, panels and props of a view stay the same from frame to frame. Once quads of a view have stayed the
// same for a while, with nothing drawn before them on their place that changes, and cover its area more than
// once over, they are drawn into the picture, and later frames copy it in their place and draw the rest over
// it, until one of them changes. What stays the same over what changes, such as a card's frame over a glow
// that pulses, is kept in a second picture, clear elsewhere, and drawn over the rest where it lies.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/render/gl/Device.h"

namespace engine::gl {

using Quad = std::array<Vertex, 4>;

class Batcher {
 public:
  // Clears the whole surface to opaque black.
  void Begin(glm::ivec2 surfaceSize);
  // A quad outside the clip is dropped.
  void Add(const Quad& quad, Texture texture, PixelRect clip);
  // What is added next covers this rectangle of pixels with opaque ones. In a view, what was added before,
  // and is not in its picture, is drawn only where it is not hidden, wherever an upright quad can be cut on
  // the rectangle's edges: across its whole width or height, or about a part of it where the pixels left out
  // pay for the quads added.
  void Hides(glm::vec2 low, glm::vec2 high);
  void Flush();
  // Frees the pictures of the views that were not drawn since Begin.
  void End();
  // Frees every view's picture and the memory that a frame's quads take, between frames; views keep pictures
  // again once they have been still again.
  void Forget();

  // The quads from here to EndView are a view of that area, which first clears it to the opaque colour, if
  // any. `name` tells the views apart from frame to frame.
  void BeginView(const void* name, PixelRect area, std::optional<glm::vec4> colour);
  void EndView();

  // Since Begin.
  int DrawCalls() const { return drawCalls; }
  // Of the calls of batches since Begin, how many changed the program, the texture (or its filter) and the
  // clip from the call before in the same run of calls.
  struct Switches {
    int programs = 0, textures = 0, clips = 0;
  };
  Switches SwitchesMade() const { return switches; }
  int Quads() const { return quadsDrawn; }
  // How many quads were copied from pictures rather than drawn.
  int QuadsKept() const { return quadsKept; }
  // The pixels of the quads' boxes, within their clips, and of the pictures copied: about what was shaded.
  double PixelsCovered() const { return pixelsCovered; }

  // Off, every view is drawn whole in every frame.
  static inline bool KeepsPictures = true;
  // Off, every quad is shaded with the whole material, as an engine that knows nothing of what it draws
  // would.
  static inline bool ShadesByNeed = true;
  // Off, batches are drawn in the order they were begun.
  static inline bool OrdersBatches = true;
  // How many frames the quads of a view must stay the same before they are kept, and how many times over they
  // must cover its area.
  static constexpr int kSteadyFrames = 20;
  static constexpr float kLeastCover = 1.0f;
  // How much more of its area a picture made again must cover than the one it replaces.
  static constexpr float kLeastGain = 1.0f / 16;

 private:
  // What a quad costs the driver to set up beyond its pixels, in pixels shaded, as the atlas packer weighs it
  // when it joins the columns of an outline.
  static constexpr float kQuadCost = 512;
  // Overlap is judged on a grid of the surface, one bit a cell.
  static constexpr int kColumns = 64, kRows = 128;

  struct Footprint {
    int firstRow, lastRow;
    uint64_t columns;
  };

  // Cells of the grid that quads have covered.
  struct Cover {
    std::array<uint64_t, kRows> rows{};
    int firstRow = kRows, lastRow = -1;  // of what it holds
    bool Overlaps(const Footprint& footprint) const;
    bool Overlaps(const Cover& other) const;
    void Add(const Footprint& footprint);
    void Add(const Cover& other);
  };

  struct Batch {
    Texture texture;
    Shading shading;
    PixelRect clip;
    std::vector<Vertex> vertices;
    Cover covered;
  };

  struct Held {
    Quad quad;
    Texture texture;
    PixelRect clip;
    glm::vec2 low, high;  // of what it covers, inside the clip
    bool isInside;        // the view's area
    bool isInView;        // all that it draws on
  };

  // Of a view's picture over what changes: the quads that it holds, in order, and the rectangles that hold
  // them.
  struct TopPart {
    std::vector<uint64_t> sums;
    std::vector<PixelRect> rects;
    glm::ivec2 shift{0};  // from where it lies on the surface to where it lies on the picture
    float cover = 0;
    bool holds = true;
  };

  struct View {
    PixelRect area;   // what it may keep: for a view that does not clear, the part nothing drew on before it
    PixelRect whole;  // what it draws on
    std::optional<glm::vec4> colour;
    std::vector<uint64_t> sums;     // of the quads of the last frame, one for each
    std::vector<int> steadyFrames;  // for how many frames before that each was the same
    Texture picture = 0;
    glm::ivec2 pictureSize{0};
    std::vector<uint64_t> keptSums;  // of the quads that the picture holds, in order
    float keptCover = 0;
    // What is kept over what changes, anywhere in the view, in parts that lie apart on the surface and side
    // by side on the picture.
    Texture top = 0;
    glm::ivec2 topSize{0};
    std::vector<TopPart> topParts;
    bool isSeen = false;
  };

  void add(const Held& held);
  void holdCut(const Quad& quad, Texture texture, PixelRect clip, glm::vec2 low, glm::vec2 high);
  Footprint footprintOf(glm::vec2 low, glm::vec2 high) const;
  Batch& batchFor(Texture texture, Shading shading, bool isPlain, PixelRect clip, const Footprint& footprint);
  // The order in which the batches are drawn, as calls: each is drawn after every earlier one that it
  // overlaps, and the others as few switches of program, texture and clip apart as a greedy choice finds.
  void orderBatches();
  // The part of a view's area that no earlier view of this frame drew on, if it is a rectangle.
  std::optional<PixelRect> untouched(PixelRect area) const;
  // For how many frames each quad has been the same, from the last frame's quads of the view.
  std::vector<int> steadyFramesOf(const std::vector<uint64_t>& sums, const View& shown);
  // Of the last frame's sums of a view, by their value: where each first comes, and where each comes next.
  struct Slot {
    uint64_t sum = 0;
    int at = -1;  // the first place not yet passed, or none left
    bool isTaken = false;
  };
  void indexSums(const std::vector<uint64_t>& sums);
  Slot* slotOf(uint64_t sum);
  // Draws these of the held quads, in order, into the view's picture.
  void keep(View& shown, const std::vector<bool>& isKept, const std::vector<uint64_t>& sums);
  // Draws these of the held quads, in order, into the picture of what the view keeps over what changes, and
  // gives those that it holds: all but any that colour no pixel.
  std::vector<bool> keepOnTop(View& shown, const std::vector<bool>& isKept,
                              const std::vector<uint64_t>& sums);
  // Rectangles that cover what the boxes cover, each pixel once.
  static std::vector<PixelRect> unionOf(const std::vector<PixelRect>& boxes);
  // Draws what the view held so far as it comes, and keeps no picture of it this frame.
  void giveUpView();
  // Adds the held quads that are not in the picture, each only where what comes after it does not hide it.
  void addSeen(const std::vector<bool>& inPicture);
  // Adds to `left` the parts of an upright quad before and after what lies from `low` to `high` on that axis,
  // and to `within`, if given, the part between.
  static void cutOut(const Held& piece, int axis, glm::vec2 low, glm::vec2 high, std::vector<Held>& left,
                     std::vector<Held>* within = nullptr);

  std::vector<Batch> batches;  // those past `used` only keep their memory
  size_t used = 0;
  std::vector<Vertex> vertices;
  std::vector<DrawCall> calls;
  // What orderBatches works with, kept with its memory: for each batch, those that must wait for it and how
  // many it waits for; the order found.
  std::vector<std::vector<int>> waiting;
  std::vector<int> waitsFor, ready, order;
  Switches switches;
  glm::vec2 cellsPerPixel{0};
  int quadsWaiting = 0, quadsDrawn = 0, drawCalls = 0, quadsKept = 0;
  double pixelsCovered = 0;

  std::unordered_map<const void*, View> views;
  View* view = nullptr;      // the one being gathered
  bool isGathering = false;  // a view that keeps no picture, for what its quads hide
  std::vector<Held> held;
  struct Hiding {
    size_t before;  // the held quads that it hides
    glm::vec2 low, high;
  };
  std::vector<Hiding> hiding;      // in the order told, so that `before` never falls
  std::optional<size_t> row;       // the hider that stands for the row of tiles that the last hider ends
  std::vector<PixelRect> drawnOn;  // by the views of this frame
  // What addSeen works with, kept from frame to frame with its memory: the quads to add, back to front, each
  // a held one by its place or, complemented, a part cut from one; the parts; and what hides them.
  std::vector<int> seen;
  std::vector<Held> cutParts, pieces, left, band;
  std::vector<Hiding> over;
  // What steadyFramesOf works with, kept with its memory.
  std::vector<Slot> slots;
  std::vector<int> sameAfter;
};

}  // namespace engine::gl
