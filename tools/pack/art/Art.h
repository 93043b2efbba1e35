// The art step: each folder under assets/art/ becomes atlas pages, and art/index.json says what is where.
//
//   "sprites": {name: {"page", "uv": edges, "bounds": edges, "ink": edges, "slice": edges, "unit"}}
//   "figures": {name: {"bounds": edges, "parts": [{"name", "parent", "position", "order", "hidden",
//   "sprite"}]}}
//
// Edges are left, bottom, right, top; Drawing.h says what each member means.
#pragma once

#include "../Step.h"

namespace pack {

constexpr char kStyleSheet[] = "style.css";

Files PackArt(const Context& context);

}  // namespace pack
