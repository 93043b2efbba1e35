/*
 * Drives what is shown during a wait: a spinner that steps in real time, a blocker, a message
 * line, and two objects chosen by network state.
 */
#include "core/ui/UIBlocker.h"

#include "data/PhoneInfo.h"
#include "engine/ui/Graphic.h"

void UIBlockerIndicator::OnEnabled() {
  Indicator->SetLocalRotation(0);
  elapsed = 0;
}

void UIBlockerIndicator::OnUpdate() {
  constexpr float kTick = 0.05f, kStep = 30;

  elapsed += engine::Clock::RealDelta();
  if (elapsed <= kTick) return;
  // The surplus is dropped, so a slow frame still turns the spinner by one step only.
  elapsed = 0;
  // Adding 360 first keeps the angle from going negative: 0 becomes 330, then 300.
  Indicator->SetLocalRotation(std::fmod(Indicator->LocalRotation() + 360 - kStep, 360.f));
}

void UIBlocker::ShowBlocker(bool useIndicator) {
  Indicator->Host()->SetActive(useIndicator);
  Host()->SetActive(true);
  isActive = true;
}

void UIBlocker::HideBlocker() {
  isActive = false;
  Host()->SetActive(false);
}

void UIBlockMessage::ShowMsg(std::string msg, int size, float height) {
  Message->SetText(std::move(msg));
  Message->Style.size = size;
  Vec3 position = Message->Host()->LocalPosition();
  position.y = height;
  Message->Host()->SetLocalPosition(position);
  Host()->SetActive(true);
}

void UIInternetMask::OnEnabled() {
  const bool online = PhoneInfo::IsEnableNetwork();
  InternetMask->SetActive(!online);
  NoInternetHideObj->SetActive(online);
}
