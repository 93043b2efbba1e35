/*
 * Shows two panels by turns on one stopwatch. Initialize must come first, since it makes the watch
 * and fills the queue. OnTimer then moves the front entry to the back when its time is up.
 */
#include "battle/stage/ending/UIEndingBonus.h"

#include "engine/scene/Object.h"

void UIEndingBonus::Initialize() {
  const auto text = m_kBindEndingBounsTextObject, content = m_kBindEndingBonusContentObject;
  text->SetActive(false);
  content->SetActive(false);
  // Each entry names the panel to show, the one to hide and the seconds to wait, so a full round
  // takes 7.7 s.
  m_queueEndingBonusShowData = {{text, content, BONUS_TEXT_SHOWN_TIME},
                                {content, text, BONUS_CONTENT_SHOWN_TIME}};
  AppTimer::CreateStopWatch(*this);
}

void UIEndingBonus::PlayEndingBonusUI() {
  if (Watch->state != eAppTimerState::Start) showFrontPanel();
}

void UIEndingBonus::Destroy() {
  Watch->Expire();
  m_queueEndingBonusShowData.clear();
}

void UIEndingBonus::OnTimer(float /*fCurrent*/, float fElapsed) {
  auto& panels = m_queueEndingBonusShowData;
  if (fElapsed < panels.front().m_fActiveTime) return;
  // The front panel is copied to the back before it is removed, so the queue does not run empty.
  panels.push_back(panels.front());
  panels.pop_front();
  showFrontPanel();
}

void UIEndingBonus::showFrontPanel() {
  const EndingBonusData& panel = m_queueEndingBonusShowData.front();
  panel.m_kActiveObject->SetActive(true);
  panel.m_kInActiveObject->SetActive(false);
  // Each panel's time counts from zero.
  Watch->Reset();
  Watch->Start();
}
