/*
 * Animates the cuts as routines that change colours, visibility and positions frame by frame in
 * real time. The helpers at the top do the fades, moves and flickers. A cut's PrepareScene sets
 * its starting look, PlayScene runs the action, and ClearScene, where a cut has its own, covers
 * the picture before the next one. The last cut waits for a tap and saves that the ending has been
 * seen.
 */
#include "battle/stage/ending/EndingCuts.h"

#include "core/App.h"
#include "core/sound/SoundSystem.h"
#include "data/UserProperty.h"
#include "engine/input/Input.h"
#include "engine/ui/Ui.h"

using namespace engine;

namespace {

void show(Ref<Component> piece, bool shown = true) { piece->Host()->SetActive(shown); }

void hide(Ref<Component> piece) { show(piece, false); }

void showIn(Ref<Image> image, Color color) {
  image->Color = color;
  show(image);
}

// Limits the goal to one step around the value, so it works in both directions and lands on the
// goal exactly. From 0.2 towards 1 at speed 2.5, a frame of 0.02 s gives 0.25.
float approach(float value, float goal, float speed) {
  float step = speed * Clock::RealDelta();
  return std::clamp(goal, value - step, value + step);
}

Routine fade(Ref<Image> image, float alpha, float speed) {
  show(image);
  // The exact comparison ends because approach returns the goal itself on the last step. An image
  // already at that alpha takes no frame at all.
  while (image->Color.a != alpha) {
    image->Color.a = approach(image->Color.a, alpha, speed);
    co_await NextFrame();
  }
  // An image faded to 0 is switched off, so it must be shown again before its alpha can be seen.
  show(image, alpha > 0);
}

// Sets x and z to 0 as well, so it suits only objects that belong there.
void setHeight(Ref<Object> object, float y) { object->SetPosition({0, y, 0}); }

float heightOf(Ref<Object> object) { return object->Position().y; }

// Moves `carrier` until `rider`, which it carries, is at that height.
Routine carryTo(Ref<Object> carrier, Ref<Object> rider, float y, float speed) {
  // With the carrier at 0, the rider at -12 and y = -2, the goal is 10: the carrier rises by 10
  // and brings the rider to -2. An object passed as its own rider simply goes to y.
  float goal = heightOf(carrier) + y - heightOf(rider);
  for (float height = heightOf(carrier); height != goal;) {
    setHeight(carrier, height = approach(height, goal, speed));
    co_await NextFrame();
  }
}

Routine flicker(Ref<Image> from, Ref<Image> to) {
  // An odd number, so that the last flip, number 10, leaves `to` shown and `from` hidden.
  constexpr int kFlips = 11;

  for (int flip = 0; flip < kFlips; ++flip) {
    show(from, flip % 2 == 1);
    show(to, flip % 2 == 0);
    co_await RealSeconds(0.1f);
  }
}

Routine blink(Ref<Image> image) {
  show(image);
  co_await RealSeconds(0.1f);
  hide(image);
}

SoundSystem::Music& music() { return *App::Instance()->Sound->Bgm; }

}  // namespace

Routine EndingCut::PrepareScene() { co_await NextFrame(); }

Routine EndingCut::PlayScene() { co_await NextFrame(); }

Routine EndingCut::ClearScene() { co_await NextFrame(); }

Routine EndingCut01::PrepareScene() {
  White->Color = kWhite;
  co_await NextFrame();
  show(White);
  show(DeathLord01);
  hide(DeathLord02);
  hide(DeathLord03);
  co_await NextFrame();
}

Routine EndingCut01::PlayScene() {
  constexpr int kLastFlips = 19;

  App::PlayUISound("Ending_01_BossDead");
  hide(EndingWhite);
  co_await fade(White, 0, 2.5f);
  co_await RealSeconds(0.1f);
  co_await flicker(DeathLord01, DeathLord02);
  co_await flicker(DeathLord02, DeathLord03);
  // The fade above switched it off at alpha 0.
  show(White);
  for (int flip = 0; flip < kLastFlips; ++flip) {
    // One frame's step per flip, not 0.1 s worth: at 60 frames a second alpha gains 0.025 each
    // time, about 0.48 over the 19 flips. ClearScene fades in the rest.
    White->Color.a = approach(White->Color.a, 1, 1.5f);
    // The last flip, number 18, is even, so the figure ends hidden.
    show(DeathLord03, flip % 2 == 1);
    co_await RealSeconds(0.1f);
  }
}

Routine EndingCut01::ClearScene() {
  co_await fade(White, 1, 0.6f);
  co_await RealSeconds(1);
}

Routine EndingCut02::PrepareScene() {
  show(BackBlack);
  FrontBlack->Color = kClear;
  showIn(FrontWhite, kWhite);
  show(BeastCreatorScreen);
  for (const auto& image : {FrontBlack, BeastCreatorScreenOffFX01, BeastCreatorScreenOffFX02}) hide(image);
  co_await NextFrame();
}

Routine EndingCut02::PlayScene() {
  App::PlayUISound("Ending_BGM_02");
  co_await fade(FrontWhite, 0, 1);
  co_await RealSeconds(1);
  // Moves the whole of BeastVictoryT, not the creator alone. The target's height is read once,
  // before the move starts.
  co_await carryTo(BeastVictoryT, BeastCreatorT, heightOf(CreatorTweenTarget), 5);
  music().Pause(2);
  co_await RealSeconds(0.75f);
  App::PlayUISound("Ending_02_SwitchOff");
  hide(BeastCreatorScreen);
  co_await blink(BeastCreatorScreenOffFX01);
  co_await RealSeconds(0.05f);
  co_await blink(BeastCreatorScreenOffFX02);
  co_await RealSeconds(1.1f);
}

Routine EndingCut02::ClearScene() {
  co_await fade(FrontBlack, 1, 1);
  co_await RealSeconds(1);
}

Routine EndingCut03::PrepareScene() {
  showIn(FrontBlack, kBlack);
  show(BeastCreatorRebootScreen);
  BeastCreatorRebootScreen->SetValue(0);
  BeastCreatorScreenOnFX->Color = kWhite.WithAlpha(0);
  hide(BeastCreatorScreenOnFX);
  co_await RealSeconds(1.2f);
}

Routine EndingCut03::PlayScene() {
  // Takes two seconds to go from 1 to 0.6 and leaves the picture dim until the black is lifted
  // below.
  co_await fade(FrontBlack, 0.6f, 0.2f);
  co_await RealSeconds(1);
  App::PlayUISound("Ending_03_SwitchBeep");
  while (BeastCreatorRebootScreen->Value() < 1) {
    BeastCreatorRebootScreen->SetValue(approach(BeastCreatorRebootScreen->Value(), 1, 1));
    co_await NextFrame();
  }
  co_await RealSeconds(0.15f);
  hide(BeastCreatorRebootScreen);
  co_await RealSeconds(0.8f);

  App::PlayUISound("Ending_04_SwitchMove");
  // Not awaited, so the black clears while the flash grows: 0.6 at speed 10 is gone in about 0.06
  // s, and the flash takes 0.2 s.
  StartRoutine(fade(FrontBlack, 0, 10));
  co_await fade(BeastCreatorScreenOnFX, 1, 5);
  co_await RealSeconds(0.2f);

  const float scale = CreatorTweenTarget->LocalScale().x;
  // Each frame covers a share of the gap that is left, so the scale nears its goal without a set
  // end. The routine has to be stopped once the move is over, and the exact scale is then set by
  // hand.
  auto growing = StartRoutine(EveryFrame([this, scale] {
    BeastCreatorT->SetLocalScale(Lerp(BeastCreatorT->LocalScale().x, scale, 7 * Clock::RealDelta()));
  }));
  co_await carryTo(BeastCreatorT, BeastCreatorT, heightOf(CreatorTweenTarget), 30);
  growing.Stop();
  BeastCreatorT->SetLocalScale(scale);
}

Routine EndingCut04::PrepareScene() {
  showIn(FrontBlack, kBlack);
  hide(BeastCreatorText01);
  hide(BeastCreatorText11);
  BeastCreatorGauge->SetValue(0);
  BeastCreator->SetEnabled(false);
  BeastCreatorText01->Color.a = 0;
  co_await NextFrame();
}

Routine EndingCut04::PlayScene() {
  co_await fade(FrontBlack, 0, 1);
  co_await RealSeconds(0.2f);
  show(BeastCreatorText01);
  // Added before the charging, but the button is enabled only when the gauge is full, ten seconds
  // later at 0.1 a second.
  BeastCreator->OnClick.Add([this] { isTouched = true; });
  App::PlayUISound("Ending_05_SwitchCharging");
  while (BeastCreatorGauge->Value() < 1) {
    BeastCreatorGauge->SetValue(approach(BeastCreatorGauge->Value(), 1, 0.1f));
    BeastCreatorText01->Color.a = BeastCreatorGauge->Value();
    co_await NextFrame();
  }
  App::PlayUISound("Ending_06_SwitchChargingFinish");
  hide(BeastCreatorText01);
  show(BeastCreatorText11);
  BeastCreator->SetEnabled(true);
  co_await WaitUntil([this] { return isTouched; });
  App::PlayUISound("Ending_07_SwitchClick");
  // The handler holds `this`, so it is dropped as soon as the tap has been taken.
  BeastCreator->OnClick.Clear();
}

Routine EndingCut05::PrepareScene() {
  FrontBlack->Color = kClear;
  for (const auto& image : {FrontBlack, Impact01, Impact02}) hide(image);
  co_await NextFrame();
}

Routine EndingCut05::PlayScene() {
  constexpr int kHalfShakes = 16;
  constexpr float kShakeSpeed = 20;

  App::PlayUISound("Ending_08_RobotPunch");
  // Each half of a shake is one frame's travel.
  const float rest = heightOf(JunkT);
  // Odd halves go back to `rest`, so after an even number of them the heap stands where it began.
  for (int half = 0; half < kHalfShakes; ++half) {
    co_await RealSeconds(0.03f);
    setHeight(JunkT, half % 2 == 0 ? rest + kShakeSpeed * Clock::RealDelta() : rest);
    co_await NextFrame();
  }
  co_await carryTo(RobotArmT, RobotArmT, heightOf(TargetT), 250);
  show(Impact01);
  co_await RealSeconds(0.05f);
  show(Impact02);
  co_await RealSeconds(2);
}

Routine EndingCut05::ClearScene() { co_await fade(FrontBlack, 1, 0.5f); }

Routine EndingCut06::PrepareScene() {
  music().Change("Ending_BGM_05", 0);
  showIn(FrontBlack, kBlack);
  co_await NextFrame();
}

Routine EndingCut06::PlayScene() {
  co_await fade(FrontBlack, 0, 0.5f);
  co_await WaitUntil(Input::TouchBegan);
  // Saved before the last fade, so that quitting during it does not lose the ending.
  UserProperty::ClearAllStage = 1;
  UserProperty::SaveData(/*saveCurrentTime=*/true, /*uploadToCloud=*/false);
  co_await fade(FrontBlack, 1, 0.5f);
  co_await RealSeconds(1);
}
