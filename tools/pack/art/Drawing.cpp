/*
 * Turns an SVG file into sprites and figures, with bitmaps trimmed to their ink where possible and
 * edges in world units. ReadDrawing makes a copy of the document for each variant and reads it as
 * a sheet of sprites, a figure of parts or a single sprite. Hiding elements changes a document, so
 * each sprite cut from a sheet or figure is rendered from a further copy, in which its element is
 * found again by index. Frame does the conversion from drawing to world for all of them.
 */
#include "Drawing.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <ranges>
#include <set>
#include <stdexcept>

#include "Svg.h"

namespace pack {
namespace {

// Drawing units to one world unit: a point 20 to the right of the pivot lies at x = 2.
constexpr double kDefaultUnit = 10;
constexpr double kDefaultDensity = 3;
constexpr int kTrimMargin = 2;  // clear texels round the ink, so that its edge stays smooth when turned

// Runs `read`, and says where it was if it fails.
void within(const std::string& place, const auto& read) {
  try {
    read();
  } catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("{}: {}", place, error.what()));
  }
}

glm::dvec2 pointOf(pugi::xml_node element, const char* attribute) {
  const auto numbers = Numbers(element, attribute, 2);
  return {numbers[0], numbers[1]};
}

// The element's own attribute wins, then that of its nearest ancestor, then the fallback.
double inheritedScale(pugi::xml_node element, const char* attribute, double fallback) {
  while (element && !element.attribute(attribute)) element = element.parent();
  const double scale = element ? Numbers(element, attribute, 1)[0] : fallback;
  // ToWorld divides by the unit, so zero cannot pass.
  if (scale <= 0) throw std::runtime_error(fmt::format("{} must be above 0", attribute));
  return scale;
}

Box viewBoxOf(const Svg& svg) {
  const auto numbers = Numbers(svg.Root(), "viewBox", 4);
  return {{numbers[0], numbers[1]}, {numbers[2], numbers[3]}};
}

// Where an element's drawing lies and how it maps to the world.
struct Frame {
  // The pivot is not inherited, unlike the unit and the density: an element without one turns
  // about the centre of its box.
  Frame(pugi::xml_node element, Box box)
      : box(box),
        pivot(element.attribute("data-pivot") ? pointOf(element, "data-pivot") : box.origin + box.size / 2.0),
        unit(inheritedScale(element, "data-unit", kDefaultUnit)),
        density(inheritedScale(element, "data-density", kDefaultDensity)) {
    if (box.size.x <= 0 || box.size.y <= 0) throw std::runtime_error("its box is empty");
  }

  // Flips y, which points down in a drawing and up in the world. With the pivot at 50,50 and a
  // unit of 10, the point 70,30 becomes 2,2.
  glm::dvec2 ToWorld(glm::dvec2 point) const {
    return glm::dvec2(point.x - pivot.x, pivot.y - point.y) / unit;
  }

  // The texel size comes from the bitmap rather than the density, so the full area maps exactly
  // onto the box. The low corner takes the area's bottom row, where the drawing's y is largest.
  Edges EdgesOf(Area area, const Bitmap& bitmap) const {
    const glm::dvec2 texel = box.size / glm::dvec2(bitmap.Width, bitmap.Height);
    const glm::dvec2 low = ToWorld(box.origin + texel * glm::dvec2(area.x, area.y + area.height));
    const glm::dvec2 high = ToWorld(box.origin + texel * glm::dvec2(area.x + area.width, area.y));
    return {low.x, low.y, high.x, high.y};
  }

  Box box;
  glm::dvec2 pivot;
  double unit, density;
};

// A sprite that keeps its box as its bounds, however little of it is drawn on.
Sprite boxedSprite(std::string name, Svg& svg, pugi::xml_node element, Box box) {
  const Frame frame(element, box);
  const Bitmap bitmap = svg.Render(box, frame.density);
  const Area all{0, 0, bitmap.Width, bitmap.Height};
  Area kept = bitmap.Ink(kTrimMargin);
  // Paste, which repeats the edge of a sprite, needs at least one texel to read.
  if (kept.width == 0) kept = {0, 0, 1, 1};  // a blank sprite is a fair way to show nothing
  Edges slice{};
  if (element.attribute("data-slice")) {
    // In the order left, top, right, bottom, and in drawing units.
    const auto border = Numbers(element, "data-slice", 4);
    if (std::ranges::min(border) < 0 || border[0] + border[2] > box.size.x ||
        border[1] + border[3] > box.size.y) {
      throw std::runtime_error("data-slice does not fit in the box");
    }
    // Reordered as Edges are: "1 2 3 4" becomes 1, 4, 3, 2. It stays in drawing units, and the
    // sprite's unit goes along with it.
    slice = {border[0], border[3], border[2], border[1]};
    // The borders are measured from the edges of the box, so trimming would shift them.
    kept = all;
  }
  return {
      std::move(name), bitmap.Cropped(kept), frame.EdgesOf(all, bitmap), frame.EdgesOf(kept, bitmap), slice,
      frame.unit};
}

// A sprite that is no larger than its ink. Its bitmap is empty when nothing is drawn.
Sprite croppedSprite(std::string name, Svg& svg, const Frame& frame) {
  const Bitmap bitmap = svg.Render(frame.box, frame.density);
  // A blank render gives an empty area, so callers must test the bitmap before they use it.
  const Area kept = bitmap.Ink(kTrimMargin);
  const Edges edges = frame.EdgesOf(kept, bitmap);
  return {std::move(name), bitmap.Cropped(kept), edges, edges};
}

void readSheet(const Svg& sheet, const std::string& suffix, Drawing& drawing) {
  const auto groups = sheet.ElementsWith("data-sprite");
  for (size_t i = 0; i < groups.size(); ++i) {
    const std::string name = groups[i].attribute("data-sprite").value() + suffix;
    within(name, [&] {
      // The elements in `groups` belong to `sheet`; the one to change must come from the copy, at
      // the same index.
      Svg svg = sheet;
      pugi::xml_node group = svg.ElementsWith("data-sprite")[i];
      // The box below starts at the group's own origin, and the transform of an enclosing group
      // would still move the drawing away from it.
      if (group.parent() != svg.Root()) throw std::runtime_error("a sheet's sprites stand at the top level");
      // The transform only places the sprite on the sheet. Without it the drawing falls into the
      // box from 0,0 to data-size.
      group.remove_attribute("transform");
      svg.HideAllBut(group);
      drawing.sprites.push_back(boxedSprite(name, svg, group, {{0, 0}, pointOf(group, "data-size")}));
    });
  }
}

// Lists the parts with their places and their stacking order.
class PartLister {
 public:
  // Walks the document depth first. Parts and Elements run in parallel, a parent stands before its
  // children, and -1 means no parent. Drawn holds the indices of the parts that have shapes of
  // their own.
  explicit PartLister(const Svg& svg) : box(viewBoxOf(svg)) { visit(svg.Root(), -1, Frame(svg.Root(), box)); }

  std::vector<Part> Parts;
  std::vector<pugi::xml_node> Elements;
  std::set<int> Drawn;

 private:
  // `owner` is the innermost part round the group. Plain groups pass it on unchanged, and tags
  // that are neither groups nor shapes are skipped with all they contain.
  void visit(pugi::xml_node group, int owner, const Frame& ownerFrame) {
    static const std::set<std::string_view> kShapes = {"circle",  "ellipse",  "image", "line", "path",
                                                       "polygon", "polyline", "rect",  "text", "use"};
    for (pugi::xml_node element : group) {
      const std::string_view tag = element.name();
      if (element.attribute("data-part")) {
        const Frame frame = add(element, owner, ownerFrame);
        visit(element, int(Parts.size()) - 1, frame);
      } else if (tag == "g" || tag == "svg") {
        visit(element, owner, ownerFrame);
      } else if (kShapes.contains(tag)) {
        if (owner < 0) throw std::runtime_error(fmt::format("a <{}> is drawn outside every part", tag));
        // A part takes its order from its first shape. If a body draws, then its arm, then the
        // body again, the body is 0 and the arm 1; the later shape changes nothing.
        if (Drawn.insert(owner).second) Parts[owner].order = int(Drawn.size()) - 1;
      }
    }
  }

  Frame add(pugi::xml_node element, int parent, const Frame& parentFrame) {
    Part part{.name = element.attribute("data-part").value(), .parent = parent};
    within(part.name, [&] {
      if (std::string_view(element.name()) != "g") throw std::runtime_error("a part is a <g>");
      // Pivots are read as plain view box coordinates, which a transform would make untrue.
      if (element.attribute("transform")) throw std::runtime_error("a part carries no transform");
      // The place of this pivot as seen from the parent's pivot, in the parent's unit.
      part.position = parentFrame.ToWorld(pointOf(element, "data-pivot"));
    });
    // The attribute hides by being there; its value is not read.
    part.isHidden = !element.attribute("data-hidden").empty();
    Parts.push_back(std::move(part));
    Elements.push_back(element);
    return {element, box};
  }

  Box box;
};

// `svg` is a copy, and listing it again yields elements that may be hidden in it. The index still
// fits, since the same document gives the same list.
Sprite partSprite(std::string name, Svg svg, size_t index) {
  const PartLister lister(svg);
  const pugi::xml_node element = lister.Elements[index];
  const Frame frame(element, viewBoxOf(svg));
  for (size_t i = 0; i < lister.Parts.size(); ++i) {
    // Child parts have sprites of their own. Hiding the direct children is enough, as deeper parts
    // lie inside them.
    if (lister.Parts[i].parent == int(index)) svg.Hide(lister.Elements[i]);
  }
  svg.HideAllBut(element);
  return croppedSprite(std::move(name), svg, frame);
}

Sprite wholeSprite(std::string name, Svg svg) {
  const auto hidden = svg.ElementsWith("data-hidden");
  for (pugi::xml_node element : hidden | std::views::reverse) svg.Hide(element);
  return croppedSprite(std::move(name), svg, Frame(svg.Root(), viewBoxOf(svg)));
}

// Centres the picture on its own middle instead of the figure's pivot; the bitmap stays the same.
// Ink of -1, 0, 3, 6 becomes -2, -3, 2, 3.
Sprite portraitOf(Sprite whole, const char* suffix) {
  whole.name += suffix;
  const double halfWidth = (whole.ink[2] - whole.ink[0]) / 2, halfHeight = (whole.ink[3] - whole.ink[1]) / 2;
  whole.bounds = whole.ink = {-halfWidth, -halfHeight, halfWidth, halfHeight};
  return whole;
}

void readFigure(const Svg& svg, const std::string& name, Drawing& drawing) {
  if (!svg.Root().attribute("data-pivot")) throw std::runtime_error("a figure needs a data-pivot");
  const PartLister lister(svg);
  Figure figure{name, lister.Parts, wholeSprite(name, svg)};
  if (figure.whole.bitmap.Pixels.empty()) throw std::runtime_error("nothing is drawn inside the view box");

  std::map<std::string, int> namesakes;  // both arms may have a Hand
  // A set runs in ascending order, so namesakes are numbered as they stand in the document.
  for (int i : lister.Drawn) {
    Part& part = figure.parts[i];
    // The first Hand gets no mark, the second one apostrophe, the third two, which keeps the
    // sprite names apart.
    const std::string mark(namesakes[part.name]++, '\'');
    Sprite sprite = partSprite(fmt::format("{}/{}{}", name, part.name, mark), svg, i);
    // Its shapes may all lie outside the view box. The part stays in the figure without a sprite,
    // because children may hang from it.
    if (sprite.bitmap.Pixels.empty()) continue;
    part.sprite = sprite.name;
    drawing.sprites.push_back(std::move(sprite));
  }
  if (const auto suffix = svg.Root().attribute("data-portrait")) {
    // Must come before the figure is moved away below.
    drawing.sprites.push_back(portraitOf(figure.whole, suffix.value()));
  }
  drawing.figures.push_back(std::move(figure));
}

struct Variant {
  std::string name, className;
};

std::vector<Variant> variantsOf(const Svg& svg, const std::string& plainName) {
  std::vector<Variant> variants;
  for (const std::string& word : Words(svg.Root().attribute("data-variants").value())) {
    // Split at the first colon: "Red:warm" gives the name Red and the class warm.
    const size_t colon = word.find(':');
    if (colon == word.npos)
      throw std::runtime_error(fmt::format("the variant \"{}\" is not name:class", word));
    variants.push_back({word.substr(0, colon), word.substr(colon + 1)});
  }
  // There is always at least one variant, so a drawing that names none is still read once.
  if (variants.empty()) variants.push_back({plainName, ""});
  return variants;
}

}  // namespace

Drawing ReadDrawing(const std::filesystem::path& file, const std::string& styleSheet) {
  Drawing drawing;
  within(file.filename().string(), [&] {
    const Svg source(file, styleSheet);
    const bool isSheet = !source.ElementsWith("data-sprite").empty();
    // For a sheet the variant's name is a suffix to each sprite's name, hence empty by default;
    // otherwise it is the whole name.
    for (const Variant& variant : variantsOf(source, isSheet ? "" : file.stem().string())) {
      Svg svg = source;
      svg.BecomeVariant(variant.className);
      if (isSheet) {
        readSheet(svg, variant.name, drawing);
      } else if (svg.Root().attribute("data-figure")) {
        readFigure(svg, variant.name, drawing);
      } else {
        drawing.sprites.push_back(boxedSprite(variant.name, svg, svg.Root(), viewBoxOf(svg)));
      }
    }
  });
  return drawing;
}

}  // namespace pack
