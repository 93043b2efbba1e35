/*
 * Parses an SVG into one document tree that the other methods edit in place, then saves that tree
 * as text for librsvg to draw. Dropped and hidden elements stay that way, so several cuts of one
 * drawing need a copy each. Render also overwrites the root's view box and size, so the file's own
 * view box must be read before the first call.
 */
#include "Svg.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <ranges>
#include <sstream>
#include <stdexcept>

#include "../Disk.h"
#include "Atlas.h"

namespace pack {
namespace {

// Removed first because append_attribute would add a second attribute of the same name.
void setAttribute(pugi::xml_node element, const char* name, const std::string& value) {
  element.remove_attribute(name);
  element.append_attribute(name) = value.c_str();
}

// The error owns its message, so the text is copied before the error is freed.
[[noreturn]] void fail(GError* error) {
  const std::string message = error->message;
  g_error_free(error);
  throw std::runtime_error(message);
}

}  // namespace

Svg::Svg(const std::filesystem::path& file, const std::string& styleSheet) {
  const std::string text = ReadFile(file);
  if (const auto parsed = document.load_buffer(text.data(), text.size()); !parsed) {
    const auto line = 1 + std::ranges::count(text.substr(0, parsed.offset), '\n');
    throw std::runtime_error(fmt::format("line {}: {}", line, parsed.description()));
  }
  if (std::string_view(Root().name()) != "svg") throw std::runtime_error("the root is not <svg>");
  Root().prepend_child("style").text() = styleSheet.c_str();
}

std::vector<pugi::xml_node> Svg::ElementsWith(std::string_view attribute) const {
  pugi::xpath_node_set found = Root().select_nodes(fmt::format(".//*[@{}]", attribute).c_str());
  // XPath promises no order. BecomeVariant relies on this one, in which an element comes before
  // those inside it.
  found.sort();
  std::vector<pugi::xml_node> elements;
  for (const auto& match : found) elements.push_back(match.node());
  return elements;
}

void Svg::BecomeVariant(const std::string& className) {
  setAttribute(Root(), "class", fmt::format("{} {}", Root().attribute("class").value(), className));
  // Last first: an element goes before the one that holds it.
  const auto optional = ElementsWith("data-only");
  for (pugi::xml_node element : optional | std::views::reverse) {
    if (std::ranges::count(Words(element.attribute("data-only").value()), className) == 0) {
      element.parent().remove_child(element);
    }
  }
}

// An element that has an id or is a style sheet, or holds such a one, moves whole into a new
// <defs> at its old place: nothing there is drawn, yet references and styles still work. Anything
// else is removed.
void Svg::Hide(pugi::xml_node element) {
  const auto isNeeded = [](pugi::xml_node node) {
    return node.attribute("id") || std::string_view(node.name()) == "style";
  };
  if (isNeeded(element) || element.find_node(isNeeded)) {
    element.parent().insert_child_before("defs", element).append_move(element);
  } else {
    element.parent().remove_child(element);
  }
}

void Svg::HideAllBut(pugi::xml_node element) {
  // Climbs to the root, hiding the siblings at each step. The ancestors stay, since their
  // transforms and styles still apply to the element.
  for (; element != Root(); element = element.parent()) {
    // A copy of the list, because Hide adds and removes children of this parent during the loop.
    const std::vector<pugi::xml_node> siblings(element.parent().begin(), element.parent().end());
    for (pugi::xml_node sibling : siblings) {
      if (sibling != element) Hide(sibling);
    }
  }
}

Bitmap Svg::Render(Box box, double density) {
  // Whole texels, at least one a side: 10.3 by 4 units at density 2 make 21 by 8.
  const double width = std::max(1.0, std::round(box.size.x * density));
  const double height = std::max(1.0, std::round(box.size.y * density));
  if (std::max(width, height) > kLargestSprite) {
    throw std::runtime_error(fmt::format("{} x {} texels is more than {} a side: lower data-density", width,
                                         height, kLargestSprite));
  }
  setAttribute(Root(), "viewBox",
               fmt::format("{} {} {} {}", box.origin.x, box.origin.y, box.size.x, box.size.y));
  setAttribute(Root(), "width", fmt::to_string(width));
  setAttribute(Root(), "height", fmt::to_string(height));
  // Rounding can change the box's proportions slightly. Without "none" the drawing would keep its
  // own and leave a strip empty.
  setAttribute(Root(), "preserveAspectRatio", "none");
  std::ostringstream text;
  document.save(text, "", pugi::format_raw);

  GError* error = nullptr;
  const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.view().data()), text.view().size(),
                                &error),
      g_object_unref);
  if (!handle) fail(error);
  Bitmap bitmap{int(width), int(height)};
  const RsvgRectangle viewport{0, 0, width, height};
  if (!rsvg_handle_render_document(handle.get(), bitmap.Open().get(), &viewport, &error)) fail(error);
  return bitmap;
}

std::vector<std::string> Words(std::string text) {
  std::ranges::replace(text, ',', ' ');
  std::istringstream in(text);
  return {std::istream_iterator<std::string>(in), {}};
}

std::vector<double> Numbers(pugi::xml_node element, const char* attribute, size_t count) {
  const std::string text = element.attribute(attribute).value();
  std::vector<double> numbers;
  bool isValid = true;
  for (const std::string& word : Words(text)) {
    const char* end = word.data() + word.size();
    double& number = numbers.emplace_back();
    // The whole word must be a number, so "12px" fails, as do "inf" and "nan", which from_chars
    // itself would accept. A missing attribute reads as empty text and fails on the count.
    isValid &= std::from_chars(word.data(), end, number).ptr == end && std::isfinite(number);
  }
  if (!isValid || numbers.size() != count) {
    throw std::runtime_error(fmt::format("{}=\"{}\" should be {} number(s)", attribute, text, count));
  }
  return numbers;
}

}  // namespace pack
