/*
 * Fades one cover colour in and out around a wait. LoadScreenFadeIn resets Process and covers the
 * screen, then Loading holds until Process reaches 1 from outside and uncovers it.
 */
#include "core/LoadingCurtain.h"

#include "engine/text/Format.h"
#include "engine/ui/Graphic.h"

using namespace engine;

void LoadingCurtain::Initialize() { Host()->SetActive(true); }

void LoadingCurtain::FinishInitialize() {
  Host()->SetActive(false);
  Indicator->SetActive(false);
}

Routine LoadingCurtain::LoadScreenFadeIn() {
  Process = 0;
  setCover(0);
  Host()->SetActive(true);
  for (float cover = 0; cover < 1;) {
    cover += Clock::RealDelta() / fadeTime;
    setCover(cover);
    co_await NextFrame();
  }
  // The last step can carry the share past 1, so the exact colour is set once more.
  Background->Color = TargetColor;
}

Routine LoadingCurtain::Loading() {
  constexpr float kUnseenAlpha = 0.01f;

  Indicator->SetActive(true);
  HelpMessage->SetActive(true);
  while (Process < 1) {
    Percent->SetText(Format("{0:##0}%", Process * 100));
    co_await NextFrame();
  }
  Percent->SetText("100%");
  HelpMessage->SetActive(false);
  co_await Seconds(0.5f);

  Indicator->SetActive(false);
  co_await NextFrame();
  // The loop watches the drawn alpha, not the share: with a target alpha of 1 it ends once the
  // share is 0.01 or less.
  for (float cover = 1; Background->Color.a > kUnseenAlpha;) {
    cover -= Clock::RealDelta() / fadeTime;
    setCover(cover);
    co_await NextFrame();
  }

  Host()->SetActive(false);
  Process = 0;
  // Handlers are dropped after one raise, so each load needs its own subscription.
  OnLoadFXComplete.Raise();
  OnLoadFXComplete.Clear();
}

void LoadingCurtain::setCover(float share) { Background->Color = Lerp(kClear, TargetColor, share); }
