// The stopwatch on the battle screen. It is shown while a run is being timed.
#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class UITimeAttack : public engine::Component {
 public:
  Ref<engine::Button> TimeAttackIconBtn;
  Ref<engine::Text> TimeAttackElapsedTime;

  bool IsRecording = false;
  int64_t activeMinStage = 0, activeMaxStage = 0;

  // A run taken up again after a restart goes on without being announced.
  void ShowRecordStartUI(int64_t min, int64_t max, bool announce = true);
  void ShowRecordCancelUI();
  void ShowRecordFinishUI(int64_t min, int64_t max, double minutes);
  void SetTimeAttackElapsedText(float frame, float elapsed);

  void OnCreated() override;

 private:
  void showRun(bool isRecording, int64_t min = 0, int64_t max = 0);
  void onClickTimeAttackIcon() const;

  int shownSeconds = -1;
};
