/*
 * Shows and hides the stopwatch, and opens the splashes and the help popup that belong to a run.
 * showRun is the one place that switches the display and sets the stage range, which a later tap
 * on the icon passes to the popup.
 */
#include "battle/stage/timeattack/UITimeAttack.h"

#include "battle/stage/hud/UIStageSelectorPopup.h"
#include "data/Localize.h"
#include "engine/text/Format.h"
#include "engine/ui/Controls.h"
#include "platform/AdManager.h"

void UITimeAttack::OnCreated() {
  TimeAttackIconBtn->OnClick.Add([self = Ref(this)] { self->onClickTimeAttackIcon(); });
  showRun(false);
}

void UITimeAttack::ShowRecordStartUI(int64_t min, int64_t max, bool announce) {
  showRun(true, min, max);
  if (announce) UIStageSelectorPopup::ShowSplashOnStartRecord(min, max);
}

void UITimeAttack::ShowRecordCancelUI() {
  showRun(false);
  UIStageSelectorPopup::ShowSplashOnBreakRecord();
}

void UITimeAttack::ShowRecordFinishUI(int64_t min, int64_t max, double minutes) {
  showRun(false);
  UIStageSelectorPopup::ShowSplashOnFinishRecord(min, max, minutes);
}

void UITimeAttack::SetTimeAttackElapsedText(float /*frame*/, float elapsed) {
  constexpr int PER_HOUR = 3600;
  constexpr auto MINUTE_FORMAT = "{0:D2}:{1:D2}";

  const int seconds = engine::Saturate<int>(elapsed);
  // The text is rebuilt when the whole second changes, not on each tick. The -1 that shownSeconds
  // starts from lets second 0 through.
  if (std::exchange(shownSeconds, seconds) == seconds) return;
  // 125 seconds read 02:05 and 3599 read 59:59; from 3600 the hour format takes over.
  TimeAttackElapsedTime->SetText(seconds >= PER_HOUR
                                     ? Localize::TimeSecToHHMMSS(seconds)
                                     : engine::Format(MINUTE_FORMAT, seconds / 60, seconds % 60));
}

// Hiding relies on the default arguments, which also clear the stage range.
void UITimeAttack::showRun(bool isRecording, int64_t min, int64_t max) {
  IsRecording = isRecording;
  activeMinStage = min;
  activeMaxStage = max;
  TimeAttackIconBtn->Host()->SetActive(isRecording);
  TimeAttackElapsedTime->Host()->SetActive(isRecording);
}

void UITimeAttack::onClickTimeAttackIcon() const {
  UIStageSelectorPopup::ShowPopupRecordHelp(activeMinStage, activeMaxStage);
  AdManager::Instance()->ShowInter();
}
