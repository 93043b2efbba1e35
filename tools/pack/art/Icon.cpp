/*
 * Turns a square SVG into PNG bytes: pixels over the view box's width give the density, so 16
 * pixels from 64 units render at 0.25.
 */
#include "Icon.h"

#include <stdexcept>

#include "Svg.h"

namespace pack {

std::string IconPng(const std::filesystem::path& svg, const std::string& styleSheet, int size) {
  Svg drawing(svg, styleSheet);
  const std::vector<double> box = Numbers(drawing.Root(), "viewBox", 4);
  if (box[2] != box[3]) throw std::runtime_error(svg.string() + ": an icon's view box must be square");
  return drawing.Render({{box[0], box[1]}, {box[2], box[3]}}, size / box[2]).Unpremultiplied().Png();
}

}  // namespace pack
