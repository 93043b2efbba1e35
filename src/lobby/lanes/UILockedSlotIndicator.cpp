/*
 * Flashes the padlock once per showing: OnEnabled starts a fade that raises both images towards
 * their own alpha, lowers them again and deactivates the object. The colours stored in OnCreated
 * set the height of the flash, so images with different alphas keep their proportions.
 */
#include "lobby/lanes/UILockedSlotIndicator.h"

#include "core/App.h"
#include "core/GameHost.h"
#include "core/ui/UIService.h"
#include "data/Localize.h"
#include "engine/ui/Graphic.h"
#include "lobby/LobbyRuler.h"

using namespace engine;

void UILockedSlotIndicator::OnCreated() {
  DefaultBackColor = Background->Color;
  DefaultIconColor = LockIcon->Color;
}

void UILockedSlotIndicator::OnEnabled() {
  constexpr int kSlotIsLocked = 89000001;

  if (!GameHost::LobbyRuler->IsInitialized || isFading) return;
  App::Instance()->UI->ShowSplash(Localize::Word(kSlotIsLocked));
  StartRoutine(fade());
}

Routine UILockedSlotIndicator::fade() {
  constexpr float kInSpeed = 10, kOutSpeed = 3;
  constexpr float kShownShare = 0.9f, kGoneAlpha = 0.05f;

  isFading = true;
  Background->Color = DefaultBackColor.WithAlpha(0);
  LockIcon->Color = DefaultIconColor.WithAlpha(0);
  // The easing only nears its target, so 90 percent counts as shown: an alpha of 0.8 is enough at
  // 0.72. Both images have to get there before the fade turns.
  while (Background->Color.a < kShownShare * DefaultBackColor.a ||
         LockIcon->Color.a < kShownShare * DefaultIconColor.a) {
    co_await NextFrame();
    approach(1, kInSpeed);
  }
  while (Background->Color.a > kGoneAlpha || LockIcon->Color.a > kGoneAlpha) {
    co_await NextFrame();
    approach(0, kOutSpeed);
  }
  // Hiding the object also leads to OnDisabled, which clears isFading for the next showing.
  Host()->SetActive(false);
}

void UILockedSlotIndicator::approach(float opacity, float speed) {
  const float t = Clock::RealDelta() * speed;
  Background->Color.a = Lerp(Background->Color.a, DefaultBackColor.a * opacity, t);
  LockIcon->Color.a = Lerp(LockIcon->Color.a, DefaultIconColor.a * opacity, t);
}
