/*
 * Runs a routine that waits until the team's foremost beast is less than 75 units short of the
 * boss area, or past it, and then plays the boss warning on the screen.
 */
#include "battle/actors/boss/BossWarningFXHandler.h"

#include "battle/actors/Beast.h"
#include "battle/stage/SubScene_Battle.h"
#include "battle/stage/beasts/BattleBeastGenerator.h"
#include "battle/stage/field/MapElements.h"
#include "battle/stage/field/UIBossScreenWarning.h"
#include "battle/stage/field/WreckSpawnZones.h"
#include "battle/stage/flow/GameHostBattle.h"
#include "core/App.h"
#include "lobby/Scene_World.h"

void BossWarningFXHandler::Initialize() {
  constexpr Vec3 kNotice{75, 0, 0};

  warningDetectPos = App::Instance()->MapElements->wreckSpawnZones->BossArea->Position() - kNotice;
}

void BossWarningFXHandler::DetectWarningFXPlay() {
  // The flag stays up after the warning has played, so further calls start nothing until AllStop
  // lowers it.
  if (!std::exchange(isStartWarningFX, true)) StartRoutine(detect());
}

void BossWarningFXHandler::AllStop() {
  StopAllRoutines();
  isStartWarningFX = false;
}

engine::Routine BossWarningFXHandler::detect() {
  co_await engine::NextFrame();
  co_await engine::WaitUntil([this] { return isTeamNear(); });
  GameHost::Bind->Battle->BossScreenWarning->Play();
}

// With no beast on the field this is false, and the routine waits on.
bool BossWarningFXHandler::isTeamNear() const {
  const Ref<Beast> leader = GameHost::BattleBeastGenerator->Finder->FindMostRightSideBeast();
  return leader && leader->Position().x > warningDetectPos.x;
}
