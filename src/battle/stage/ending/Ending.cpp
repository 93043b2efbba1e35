/*
 * Plays the cuts in order: PlayNextScene starts StartCut, which runs a cut's three steps and then
 * calls PlayNextScene again, until the index reaches the count.
 */
#include "battle/stage/ending/Ending.h"

#include "battle/stage/ending/EndingCuts.h"
#include "core/App.h"
#include "core/ui/SetUIBoundsForNotch.h"
#include "data/PhoneInfo.h"

void Ending::Initialize() {
  LastIndex = static_cast<int>(Cuts.size());
  CanvasScaler->SetMatch(PhoneInfo::ScreenMatchValue);
  UIBound->SetUISafeArea();
  for (const auto& cut : Cuts) cut->Host()->SetActive(false);
}

void Ending::PlayNextScene() {
  // The index starts at -1, so the first call gives cut 0. At the end the last cut stays active.
  if (++CurrentIndex == LastIndex) return FinishEnding();
  if (CurrentCut) CurrentCut->Host()->SetActive(false);
  CurrentCut = Cuts.at(CurrentIndex);
  StartRoutine(StartCut());
}

engine::Routine Ending::StartCut() {
  CurrentCut->Host()->SetActive(true);
  co_await CurrentCut->PrepareScene();
  co_await CurrentCut->PlayScene();
  co_await CurrentCut->ClearScene();
  PlayNextScene();
}

void Ending::FinishEnding() { App::Instance()->FinishEnding(); }
