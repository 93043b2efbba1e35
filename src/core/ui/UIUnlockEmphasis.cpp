/*
 * Shows the host and its particles for kSeconds, after which a timer hides or destroys it.
 */
#include "core/ui/UIUnlockEmphasis.h"

#include "engine/particles/ParticleSystem.h"

namespace {

constexpr float kSeconds = 2;

}  // namespace

void UIUnlockEmphasis::show() {
  Host()->SetActive(true);
  FX->Play();
}

void UIUnlockEmphasis::Play() {
  show();
  // Otherwise the timer of an earlier Play() would cut this one short.
  CancelInvoke();
  Invoke("Stop", kSeconds, [this] { Stop(); });
}

void UIUnlockEmphasis::Stop() {
  FX->Clear();
  Host()->SetActive(false);
}

void UIUnlockEmphasis::OneTimePlay() {
  show();
  Invoke("OnFinishOneTime", kSeconds, [this] { OnFinishOneTime(); });
}
