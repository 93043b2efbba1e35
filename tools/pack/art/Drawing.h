// Reads the three kinds of art file that docs/art.md describes into sprites and figures.
#pragma once

#include <array>
#include <filesystem>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "Bitmap.h"

namespace pack {

// Left, bottom, right, top in world units from the pivot, y up.
using Edges = std::array<double, 4>;

struct Sprite {
  std::string name;
  Bitmap bitmap;
  Edges bounds{};   // the box it was drawn in
  Edges ink{};      // what is left of it after trimming: the bitmap
  Edges slice{};    // widths of a nine-slice's borders, in SVG units
  double unit = 1;  // SVG units to a world unit
};

struct Part {
  std::string name;
  int parent = -1;        // an earlier part, or -1 for the figure itself
  glm::dvec2 position{};  // from the parent's pivot
  int order = 0;
  bool isHidden = false;
  std::string sprite;  // none for a mere place
};

struct Figure {
  std::string name;
  std::vector<Part> parts;
  Sprite whole;  // as it stands at rest; not packed
};

struct Drawing {
  std::vector<Sprite> sprites;  // a part's is named Figure/Part
  std::vector<Figure> figures;
};

// Throws with the file's name and what is wrong with it.
Drawing ReadDrawing(const std::filesystem::path& file, const std::string& styleSheet);

}  // namespace pack
