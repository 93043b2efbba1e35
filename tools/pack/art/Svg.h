// An SVG document that can be cut up and rendered.
#pragma once

#include <filesystem>
#include <glm/vec2.hpp>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "Bitmap.h"

namespace pack {

// In SVG units, y down.
struct Box {
  glm::dvec2 origin, size;
};

class Svg {
 public:
  // The style sheet comes before the file's own, which therefore wins.
  Svg(const std::filesystem::path& file, const std::string& styleSheet);
  Svg(const Svg& other) { document.reset(other.document); }

  pugi::xml_node Root() const { return document.document_element(); }
  // In the order of the file.
  std::vector<pugi::xml_node> ElementsWith(std::string_view attribute) const;

  // Puts the class on the root and drops the elements that are only for other classes.
  void BecomeVariant(const std::string& className);
  // The element is no longer drawn, but others may still refer to what is in it.
  void Hide(pugi::xml_node element);
  void HideAllBut(pugi::xml_node element);

  // The box fills the bitmap exactly, so that tiles meet without a seam.
  Bitmap Render(Box box, double density);

 private:
  pugi::xml_document document;
};

// Split at spaces and commas.
std::vector<std::string> Words(std::string text);
// Throws unless the element has the attribute with exactly `count` numbers.
std::vector<double> Numbers(pugi::xml_node element, const char* attribute, size_t count);

}  // namespace pack
