// The one view on which every popup is shown.
#pragma once

#include "data/UIWindowInfo.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine

class UIWindowElement : public engine::Component {
 public:
  Ref<engine::RectTransform> Target;
  Ref<engine::Text> Title, Content;
  Ref<engine::Image> Picture;
  Ref<engine::Text> LBttnText, MBttnText, RBttnText, AdttnText;
  // Each amount is a child of its icon's object.
  Ref<Object> GoldIcon, CandyIcon, MeatIcon;
  Ref<engine::Text> GoldAmount, CandyAmount, MeatAmount;
  // The first three and the margin share a row.
  Ref<engine::Button> LButton, MButton, RButton, AdButton;
  Ref<Object> Margin;

  // Empty for a hidden button.
  Action LBttnAction, MBttnAction, RBttnAction, AdAction;

  void SetText(const UIWindowInfo& info);
};
