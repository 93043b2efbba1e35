/*
 * Turns events on the field into stage changes. An event is judged by checkStageChange, passed to
 * decide, announced, and after a further wait handed to GameHost::StageChange. Each wait remembers
 * changeCount and gives up if it has moved, so an event cannot end a later stage than its own.
 * OnStageChangingCurtain raises that count, runs the curtain, and then looks again for what
 * happened behind it.
 */
#include "battle/stage/flow/StageChanger.h"

#include "battle/stage/SubScene_Battle.h"
#include "battle/stage/beasts/BattleBeastGenerator.h"
#include "battle/stage/field/BattleMapGenerator.h"
#include "battle/stage/field/BattleWreckGenerator.h"
#include "battle/stage/flow/GameHostBattle.h"
#include "battle/stage/scenery/CurtainFX.h"
#include "core/App.h"
#include "core/sound/SoundSystem.h"
#include "data/UserProperty.h"
#include "lobby/Scene_World.h"

namespace {

// Real seconds in which the player takes in what has happened.
constexpr float kStageEndDelay = 1.2f;
constexpr float kBossEndDelay = 1.7f;
constexpr float kAfterFireworksDelay = 0.5f;

constexpr float kMusicFadeIn = 1.5f;

}  // namespace

// Borrows these objects without owning them. It must run once the generators exist and before the
// first event, because the pointers are used without a null check.
void StageChanger::Initialize() {
  wreckGenerator = GameHost::BattleWreckGenerator;
  mapGenerator = GameHost::BattleMapGenerator;
  beastFinder = GameHost::BattleBeastGenerator->Finder.get();
}

void StageChanger::CheckStageChange(eBattleStageState battleStageState, float checkDelayTime) {
  if (GameHost::IsStageChanging || (isEndingDue && battleStageState != eBattleStageState::Ending)) return;
  StartRoutine(checkStageChange(battleStageState, checkDelayTime));
}

engine::Routine StageChanger::checkStageChange(eBattleStageState battleStageState, float checkDelayTime) {
  const int changesBefore = changeCount;
  if (checkDelayTime > 0) co_await engine::RealSeconds(checkDelayTime);
  // The event's own stage has been left during the wait, so it no longer has anything to say about
  // the current one.
  if (changeCount != changesBefore) co_return;

  using Change = eStageChangeType;
  switch (battleStageState) {
    case eBattleStageState::WreckDeath:
      onWreckDeath();
      break;
    case eBattleStageState::LastBossDeath:
      decide(Change::Clear, kBossEndDelay);
      break;
    case eBattleStageState::BeastEscape:
      // One escape does not lose the stage while another living beast can still be found.
      if (!beastFinder->FindAliveBeast()) decide(Change::ClearFail, kStageEndDelay);
      break;
    case eBattleStageState::JumpForward:
      decide(Change::JumpForward);
      break;
    case eBattleStageState::JumpBackward:
      decide(Change::JumpBackward);
      break;
    case eBattleStageState::Ending:
      decide(Change::Ending);
      break;
    case eBattleStageState::Cheat10Stage:
      decide(Change::CheatAdd10Stage);
      break;
    case eBattleStageState::Cheat100Stage:
      decide(Change::CheatAdd100Stage);
      break;
    case eBattleStageState::CheatClearFail:
      decide(Change::ClearFail);
      break;
    case eBattleStageState::ForceClear:
      decide(Change::Clear);
      break;
    case eBattleStageState::FirstTimeAllStageClear:
      decide(Change::FirstTimeAllStageClear);
      break;
  }
}

void StageChanger::onWreckDeath() {
  if (!wreckGenerator->IsAllDeath()) return;

  const eStageType type = UserProperty::CurStageType();
  // A main boss beaten for the first time gets its fireworks, and the clear is decided only when
  // they call back. A repeated win takes the plain delay below.
  if (type == eStageType::MainBossStage && !UserProperty::GetCurStageBeforeBossClearInfo()->IsClear) {
    mapGenerator->StartBossClearFX([self = Ref<StageChanger>(this), changesBefore = changeCount] {
      // The music comes back even if another change has overtaken the fireworks; only the decision
      // depends on the count.
      App::Instance()->Sound->Bgm->Resume(kMusicFadeIn);
      if (self->changeCount == changesBefore) self->decide(eStageChangeType::Clear, kAfterFireworksDelay);
    });
    return;
  }

  const bool lingers = type == eStageType::SubBossStage || UserProperty::CurrentStage == LAST_STAGE_NUMBER;
  decide(eStageChangeType::Clear, lingers ? kBossEndDelay : kStageEndDelay);
}

void StageChanger::decide(eStageChangeType type, float delay) {
  StartRoutine(stageChangeWithDelayTime(type, delay));
}

engine::Routine StageChanger::stageChangeWithDelayTime(eStageChangeType type, float delay) {
  // Read before the announcement, so that a change begun by a listener also cancels this one.
  // Listeners may therefore hear of a decision that is never carried out.
  const int changesBefore = changeCount;
  onWholeWreckDeathMIC.Say(type);
  // The ending plays first, and then asks for a change of its own.
  if (type == eStageChangeType::FirstTimeAllStageClear) {
    // No stage change is requested here. Raising the count drops the events that are already
    // waiting, and isEndingDue turns away new ones until Ending arrives.
    ++changeCount;
    isEndingDue = true;
    co_return;
  }

  if (delay > 0) co_await engine::RealSeconds(delay);
  if (changeCount == changesBefore) GameHost::StageChange(type);
}

void StageChanger::OnStageChangingCurtain(Action finishCurtainClose, Action finishCurtainOpen) {
  // Raised before the curtain moves, so that waits begun on the old stage are void from here on.
  ++changeCount;
  isEndingDue = false;
  StartRoutine(onStageChanging(std::move(finishCurtainClose), std::move(finishCurtainOpen)));
}

// The actions are taken by value because the routine outlives the call that started it; references
// would dangle after the first wait.
engine::Routine StageChanger::onStageChanging(Action finishCurtainClose, Action finishCurtainOpen) {
  const Ref<CurtainFX> curtain = GameHost::Bind->Battle->CurtainFx;
  co_await curtain->StageClosing();
  finishCurtainClose();
  co_await curtain->StageOpening();
  finishCurtainOpen();

  // Nobody listened meanwhile, but support fire may have flattened a small stage, or the player may have
  // swapped the last fit beast for a spent one.
  if (wreckGenerator->IsAllDeathState()) {
    // Both checks go through the usual gate, so they count only if GameHost::IsStageChanging has
    // been lowered by now.
    CheckStageChange(eBattleStageState::WreckDeath);
  } else if (!GameHost::BattleBeastGenerator->GenerateBeasts.empty()) {
    // With no beasts generated there is nothing to judge, and an empty field must not pass for a
    // lost one.
    CheckStageChange(eBattleStageState::BeastEscape);
  }
}
