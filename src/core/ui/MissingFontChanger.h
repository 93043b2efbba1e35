// For tools that edit scenes: gives every text below it that names no font this one. The game never calls it.
#pragma once

#include <string>

#include "engine/scene/Object.h"
#include "engine/ui/Graphic.h"

class MissingFontChanger : public engine::Component {
 public:
  std::string ReplaceFont;

  void Repair() {
    for (const auto& text : Host()->GetAllInChildren<engine::Text>(engine::Search::All)) {
      if (text->Style.font.empty()) text->Style.font = ReplaceFont;
    }
  }
};
