/*
 * Each frame moves the curtain sprite's colour by a share of the way still left, so the routines
 * wait for a near-enough alpha and then set the exact end colour. Closing leaves the object
 * active, and opening ends by deactivating it.
 */
#include "battle/stage/scenery/CurtainFX.h"

#include "core/App.h"
#include "engine/render/Renderer.h"

engine::Routine CurtainFX::StageClosing() {
  constexpr float kClosedEnough = 0.99f;

  Host()->SetActive(true);
  while (curtain()->Color.a < kClosedEnough) {
    co_await App::WhilePaused();
    fadeTowards(TargetColor);
    co_await engine::NextFrame();
  }
  curtain()->Color = TargetColor;
}

engine::Routine CurtainFX::StageOpening() {
  // Does not activate the object, so it counts on a closing having left it active.
  co_await engine::NextFrame();
  co_await open(0.005f);
}

engine::Routine CurtainFX::BossStageOpening() {
  Host()->SetActive(true);
  co_await open(0.01f);
}

void CurtainFX::ForceClosing() {
  Host()->SetActive(true);
  curtain()->Color = TargetColor;
}

engine::Routine CurtainFX::open(float clearEnough) {
  while (curtain()->Color.a > clearEnough) {
    co_await App::WhilePaused();
    fadeTowards(oriColor);
    co_await engine::NextFrame();
  }
  curtain()->Color = oriColor;
  Host()->SetActive(false);
}

Ref<engine::SpriteRenderer> CurtainFX::curtain() const { return Host()->Get<engine::SpriteRenderer>(); }

void CurtainFX::fadeTowards(Color goal) {
  curtain()->Color = engine::Lerp(curtain()->Color, goal, engine::Clock::RealDelta() * speed);
}
