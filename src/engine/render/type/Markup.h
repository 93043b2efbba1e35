// The one kind of tag that texts may carry: <color=#RRGGBB[AA]>...</color>, which nests.
#pragma once

#include <glm/vec4.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::type {

// Anything that is not a well-formed tag is ordinary text.
class Markup {
 public:
  explicit Markup(std::string_view source);

  const std::string& Plain() const { return plain; }
  std::optional<glm::vec4> ColourAt(size_t byte) const;

 private:
  struct Change {
    size_t byte;
    std::optional<glm::vec4> colour;
  };

  std::string plain;
  std::vector<Change> changes;
};

}  // namespace engine::type
