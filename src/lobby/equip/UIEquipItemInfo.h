// The tooltip that a held slot opens: the item's name and what it does. It keeps to the screen and closes
// itself. It hides when it is created, so the scene must leave it switched on.
#pragma once

#include <string>

#include "engine/Engine.h"

namespace engine {
class Image;
class RectTransform;
class SizeFitter;
class Text;
}  // namespace engine

class UIEquipItemInfo : public engine::Component {
 public:
  // Anchored at the middle of the screen's width.
  Ref<engine::RectTransform> InfoRect;
  Ref<engine::Image> Panel;
  Ref<engine::Text> ItemName, ItemDescript;
  // Hangs from the frame's top.
  Ref<engine::RectTransform> DescriptRect;
  Ref<engine::SizeFitter> DescriptFitter;
  Color PanelColor, DescriptColor, OutlineColor;

  static constexpr Vec2 margin{4, 5};
  static constexpr float descLineHeight = 17.5f;

  // Beside the slot at that world position.
  void ShowItemInfo(float x, float y, int id, int level);
  static std::string GetItemDescript(int id, int level);

  void OnCreated() override { Host()->SetActive(false); }
  void OnDisabled() override;

 private:
  engine::Routine ShowEvent();
  void fitToScreen();
  void paint(Color panel, Color name, Color descript, Color outline);
  void makeUnseen();

  // How far from the middle of the canvas the text may reach.
  float boarder = 173;
  bool isLeftPivot = true;
  Color nameColor;
};
