// The pieces that the rows of the lobby's lists share. A row has a portrait at its left, a button at its
// right and its texts in between:
//
//   +--------------------------------------------+
//   | [icon]  Name               Lv. 3  [ next  ]|
//   |         what it does              [ price ]|
//   |         Status: value             [ video ]|
//   +--------------------------------------------+
#pragma once

#include "content/kit/Kit.h"

class UIBeastLevelUPEventTrigger;
class UILevelItem;

namespace content::list_row {

// From the row's left and right edges to its texts.
inline constexpr float kTextLeft = 68, kTextRight = 104;
// Of an upgrade's row. The last one in view is cut off, which shows that the list goes on.
inline constexpr float kRowHeight = 86;
inline constexpr kit::LabelStyle kName{14, kit::kInk}, kDetail{10.5f, kit::kPlum},
    kFigure{12, Color::Hex(0x2c8a45)};

// Inside a page's border, with room kept free above and below it.
Ref<engine::ScrollView> List(kit::Node page, std::string name, float above = 0, float below = 0);

// The row's child "Body": its background, and the parent of all that it shows.
Ref<engine::Image> Body(kit::Node row);

// A band of the text column, `top` below the row's upper edge. It may leave room at its right.
kit::Place Band(float top, float height, float spared = 0);
Ref<engine::Text> Line(kit::Node parent, std::string name, const kit::Place& place, kit::LabelStyle style,
                       int word = kit::kNoWord, engine::Align align = kit::kStart);

// Returns the picture. Its frame is its parent.
Ref<engine::Image> Portrait(kit::Node body, float size, float top = 5);
// "Lv." and a number, at the end of the name's line.
inline constexpr float kLevelWidth = 52;
Ref<engine::Text> LevelPlate(kit::Node body, float top = 6);

// A button that code tints, with a caption over a price in candy.
Ref<engine::Button> PriceButton(kit::Node parent, std::string name, const kit::Place& place, int word);
// A strip along such a button's lip. The gauge's own rectangle is the whole button's.
Ref<engine::Slider> LipGauge(kit::Node button, std::string name);
// A plate that says `word` and shuts off the finger. It starts hidden.
Ref<Object> Cover(kit::Node parent, std::string name, const kit::Place& place, int word,
                  std::string_view icon, Color color);
// A glint over the whole row, which hides itself again. It starts hidden.
Ref<Object> Flash(kit::Node body, std::string name);

// The column at the right of an upgrade's row.
inline constexpr kit::Place kButtonColumn{{-52, 0}, {96, -6}, kit::kRight};
// Binds the body, the icon, the name, the button with its price and gauge, and the mask of the last level.
void BuildUpgrade(kit::Node row, UILevelItem& item, float portraitSize);
// Binds the video's button, and returns the icon of what it pays.
Ref<engine::Image> BuildVideoButton(UILevelItem& item);
Ref<UIBeastLevelUPEventTrigger> BuildHold(UILevelItem& item);
// Makes any other button repeat, at a gentler pace, while it is held.
void RepeatWhileHeld(Ref<engine::Button> button);

}  // namespace content::list_row
