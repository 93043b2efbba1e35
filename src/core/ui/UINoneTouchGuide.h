// A marker that follows the finger during a drag, and shows a warning where nothing can be dropped.
#pragma once

#include "engine/Engine.h"

namespace engine {
class Camera;
}

class UINoneTouchGuide : public engine::Component {
 public:
  enum class Requestor { Beast, SpiritIcon, Creator, Equip };

  Ref<Object> Guide;

  // It hides itself when the finger lifts.
  void RequestGuide(Requestor requestor);

  void OnStart() override;
  void OnUpdate() override;
  void OnDisabled() override { Guide->SetActive(false); }

 private:
  Ref<engine::Camera> lobbyCamera;
  engine::Box Limit;
};
