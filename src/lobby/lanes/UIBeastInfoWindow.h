// The figures of a fighting beast, in a window that hangs under its lane slot.
#pragma once

#include <vector>

#include "engine/Engine.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

class UIBeastInfoStatGroup;

class UIBeastInfoWindow : public engine::Component {
 public:
  Ref<Object> Arrow;
  Ref<engine::Button> Background;
  Ref<engine::Button> Close;
  std::vector<Ref<UIBeastInfoStatGroup>> Stats;
  // Of its panel, over which toasts stand while it is open.
  Ref<engine::RectTransform> Top;

  void ShowWindow(int beastID, Vec2 slotPos);

 private:
  static constexpr float distFromSlot = 1.55f;

  void Initialize(Vec2 slotPos);
  void ShowStat(int beastID);
  void closeWindow();
  void OnDisabled() override;

  bool isInitialized = false;
};
