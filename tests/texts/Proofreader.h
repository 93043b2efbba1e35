// Measures labels in the current language, and fails the test for each whose text does not fit.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/scene/Object.h"

namespace engine {
class Text;
}

class Proofreader {
 public:
  // In canvas units.
  static constexpr float kSmallestLegible = 8;

  // Reads every label that is switched on, also where a list has scrolled it out of sight. `stop` names the
  // place in complaints, and the picture that is drawn when TOUR_SHOTS names a folder.
  void Read(const std::string& stop);
  // Only below `root`, and without a picture.
  void ReadInside(Ref<Object> root, const std::string& stop);
  // The same, with the object and all above it switched on for a moment.
  void ReadShown(Ref<Object> object, const std::string& stop);
  // Does that for each worded label that is switched off: covers, hints and guides.
  void ReadHidden();

  // The ids whose texts no label has shown.
  std::vector<int> Unread() const;

 private:
  void read(const engine::Text& label, const std::string& stop);

  std::set<std::string> texts, measured, faulted;
  int pictures = 0;
};
