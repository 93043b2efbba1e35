// Two buttons that jump a hundred stages: back once stage 600 is cleared, and on once all are.
#pragma once

#include "battle/stage/flow/StageChangeInfo.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
}
class UITimeAttack;

class UIStageSelector : public engine::Component {
 public:
  // The forward one has a parent of its own.
  Ref<engine::Button> m_kForwardButton, m_kBackwardButton;

  void Initialize();
  // Shows the buttons that the player has earned.
  void CheckMovableStage();
  // Asks first when the jump would end a time attack.
  void TryMoveStage(eBattleStageState eState);

 private:
  static constexpr int64_t ACTIVE_CLEAR_STAGE = 600;

  void CheckMovableForwardStage();

  Ref<Object> m_kRootForwardObject;
  Ref<UITimeAttack> m_kUITimerAttack;
};
