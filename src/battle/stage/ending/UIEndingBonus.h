// The banner of a player who has seen the ending. It shows its name and what it gives by turns, for good.
#pragma once

#include <deque>

#include "core/AppTimer.h"
#include "core/EndingBonusData.h"
#include "engine/scene/Component.h"

class UIEndingBonus : public engine::Component, public ITimer {
 public:
  Ref<Object> m_kBindEndingBounsTextObject, m_kBindEndingBonusContentObject;

  void Initialize();
  // Does nothing when it is running already.
  void PlayEndingBonusUI();
  void Destroy();

  void OnTimer(float fCurrent, float fElapsed) override;

 private:
  static constexpr float BONUS_TEXT_SHOWN_TIME = 2.7f, BONUS_CONTENT_SHOWN_TIME = 5;

  void showFrontPanel();

  // The panel at its front is the one on show.
  std::deque<EndingBonusData> m_queueEndingBonusShowData;
};
