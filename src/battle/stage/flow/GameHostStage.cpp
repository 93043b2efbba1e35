// The spine of the battle: the first stage, the chain that builds every later one, and the change itself.
#include "battle/actors/TroopRoutineProxy.h"
#include "battle/stage/SubScene_Battle.h"
#include "battle/stage/beasts/BattleBeastGenerator.h"
#include "battle/stage/beasts/BattleCamera.h"
#include "battle/stage/beasts/BattleLaneHandler.h"
#include "battle/stage/beasts/BattleSkillTrySpotGenerator.h"
#include "battle/stage/ending/UIEndingBonus.h"
#include "battle/stage/field/BattleBossGenerator.h"
#include "battle/stage/field/BattleMapGenerator.h"
#include "battle/stage/field/BattleProbGenerator.h"
#include "battle/stage/field/BattleTroopGenerator.h"
#include "battle/stage/field/BattleWreckGenerator.h"
#include "battle/stage/flow/GameHostBattle.h"
#include "battle/stage/flow/StageChanger.h"
#include "battle/stage/hud/UIBuffIcons.h"
#include "battle/stage/loot/BattleSupplyBoxGenerator.h"
#include "battle/stage/scenery/MapMultiScroll.h"
#include "battle/stage/scenery/TimeColorChanger.h"
#include "battle/stage/support/SupportFireHandler.h"
#include "battle/stage/support/UISupportFires.h"
#include "battle/stage/timeattack/BattleTimeAttackHandler.h"
#include "core/App.h"
#include "data/GameData.h"
#include "data/UserProperty.h"
#include "lobby/LobbyRuler.h"
#include "lobby/Scene_World.h"
#include "platform/AdManager.h"
#include "platform/store/GameService.h"

namespace GameHost {
namespace {

// Works on a service and on a component alike.
template <class Listener>
void listenToStageChange(Listener listener) {
  // The listener is copied into the lambda on subscribing, so it must already be set by then, and
  // pointing the original variable elsewhere later does not redirect the event.
  OnStageClearBroadcaster().Subscribe([listener] { listener->ListenToStageChangeEvent(); });
}

void reportGame(bool isStart, bool isWin, Nimbra::KVValue time) {
  // The stage number is read at the moment of the call, so the report belongs to whatever
  // CurrentStage holds just then.
  AdManager::Instance()->ReportEvent("game", KVItems{{"id", UserProperty::CurrentStage},
                                                     {"is_start", int{isStart}},
                                                     {"is_exception", 0},
                                                     {"iswin", int{isWin}},
                                                     {"time", time}});
}

void reportStageStart() {
  // This stored time is what reportStageEnd subtracts, so each stage has to pass through here for
  // its length to come out right.
  AdManager::Instance()->currentTime = static_cast<float>(engine::Clock::Time());
  reportGame(true, false, 0);
}

void reportStageEnd(eStageChangeType type) {
  const auto seconds = static_cast<float>(engine::Clock::Time() - AdManager::Instance()->currentTime);
  // Only ClearFail is reported as a loss; every other kind of change counts as a win.
  reportGame(false, type != eStageChangeType::ClearFail, seconds);
}

void updateBossClearInfo(eStageChangeType type) {
  // Reads the type of the stage being left, so it has to run before updateStageNumber. Only a
  // plain Clear of a main boss stage marks a record, and a stage without a record is passed over.
  if (type != eStageChangeType::Clear || UserProperty::CurStageType() != eStageType::MainBossStage) return;
  if (BossClear* record = UserProperty::GetCurStageBeforeBossClearInfo()) record->IsClear = true;
}

void updateStageNumber(eStageChangeType type) {
  // The target is looked up first, while both stored numbers still describe the stage being left.
  const int64_t target = StageChangeInfo::GetChangeStageNumber(type).value().TargetStageNumber;
  // However a stage is left, having reached it counts.
  if (UserProperty::CurrentStage > UserProperty::MaxClearStage) {
    // Leaving stage 12 with a best of 11 raises the best to 12 and announces it; leaving stage 8
    // changes nothing. The value is stored before the announcement, so listeners can read the new
    // one.
    UserProperty::MaxClearStage = UserProperty::CurrentStage;
    onUpdateMaxClearStageMIC().Say();
  }
  UserProperty::CurrentStage = target;
}

// CurrentStage already holds the new stage here, because updateStageNumber ran before the curtain
// was started. The labels and the period index follow it before the clear event goes out, and the
// save comes after the event.
void onCurtainClosed() {
  updateStageNumberUI();
  updateStagePeriodIndex();
  updateStageSkipButtonActive();
  onStageClearMIC().Say();
  UserProperty::SaveData(true, false);
}

void onCurtainOpened() {
  BattleTimeAttackHandler->ListenToStageChangeEvent(eStageChangeType::BattleStart);
  BattleBeastGenerator->StartNewStage();
  // Lowered only once the beasts have started the new stage; until then StageChange turns further
  // requests away.
  IsStageChanging = false;
  // The clock starts when the curtain opens, so the time behind it is not counted towards the
  // stage.
  reportStageStart();
}

}  // namespace

void InitializeBattle() {
  // Without the initialized scene, the Bind members used below cannot be relied on, so nothing is
  // prepared.
  if (!IsInitialized) return;

  updateStagePeriodIndex();
  SupportFireHandler->PrepareSupportFire();
  BattleMapGenerator->Prepare();
  MapMultiScrollHandler->PrepareMapMultiScroll();
  BattleWreckGenerator->PrepareWrecks();
  BattleBossGenerator->Prepare();
  SkillTrySpotGenerator->Prepare();
  BattleBeastGenerator->PrepareBeasts();
  BattleTroopGenerator->PrepareTroops();
  BattleProbGenerator->PrepareProbs();
  BattelSupplyBoxGenerator->PrepareSupplyBox();
  Bind->Battle->TimeColorChanger->PrepareTimeColor();
  // Comes after the boss generator's own Prepare and after the wrecks, beasts and troops.
  // OnStageChangeSequences likewise keeps it for the end.
  BattleBossGenerator->PrepareBossPower();

  setActiveStageText(true);
  updateStageNumberUI();
  reportStageStart();
  // The first stage has no curtain, so the labels, the start report and the time attack are set
  // going here instead of in the curtain callbacks.
  BattleTimeAttackHandler->Prepare();
  Bind->Battle->UISupportFires->CheckInvincibilityButton();
  updateStageSkipButtonActive();
  if (UserProperty::HasEndingBuff()) Bind->Battle->m_kUIEndingBonus->PlayEndingBonusUI();
}

// Meant to run once: each call adds another full set of handlers, and nothing here takes the old
// ones away.
void InitializeSubscribes() {
  // These lambdas capture nothing, so they look up the generator when the event arrives, unlike
  // listenToStageChange, which keeps a copy from the time of subscribing.
  LobbyRuler->OnSlotEntryBroadcaster().Subscribe(
      [](SlotEntryInfo info) { BattleBeastGenerator->EnterTheBattle(info); });
  LobbyRuler->OnSlotEjectBroadcaster().Subscribe(
      [](SlotEjectInfo info) { BattleBeastGenerator->ExitTheBattle(info); });
  LobbyRuler->OnSlotSwapBroadcaster().Subscribe(
      [](SlotSwapInfo info) { BattleBeastGenerator->SwapBeastInSlot(info); });
  OnUpdateMaxClearStageBroadcaster().Subscribe(
      [] { App::Instance()->GameService->ListenToUpdateMaxStage(); });

  // The order matters: each builds on what the earlier ones have built. The coin pools are in already.
  OnStageClearBroadcaster().Subscribe(RemoveSkillProjectiles);
  listenToStageChange(troopCorProxy);
  listenToStageChange(BattleLaneHandler);
  listenToStageChange(BattleWreckGenerator);
  listenToStageChange(BattleBossGenerator);
  listenToStageChange(SkillTrySpotGenerator);
  listenToStageChange(BattleTroopGenerator);
  listenToStageChange(BattleProbGenerator);
  listenToStageChange(BattleBeastGenerator);
  listenToStageChange(battleCamDirector);
  listenToStageChange(battleCamZoomInOut);
  listenToStageChange(BattelSupplyBoxGenerator);
  listenToStageChange(Bind->Battle->TimeColorChanger);
  // Subscribed last, so that the map, scrolling, support fire and buff icons follow after the
  // listeners above.
  OnStageClearBroadcaster().Subscribe(OnStageChangeSequences);
}

void OnStageChangeSequences() {
  BattleMapGenerator->ListenToStageChangeEvent();
  MapMultiScrollHandler->ListenToStageChangeEvent();
  SupportFireHandler->ListenToStageChangeEvent();
  Bind->Battle->BuffIconHandler->ListenToStageChangeEvent();
  // The boss generator has already had its own stage change event by now, through the earlier
  // subscription.
  BattleBossGenerator->PrepareBossPower();
}

void StageChange(eStageChangeType stageChangeType) {
  engine::Log::Debug(fmt::format("切换关卡 切换类型{0}", engine::EnumName(stageChangeType)));
  reportStageEnd(stageChangeType);
  // Drops a second request while a change is under way, so the stage number cannot advance twice
  // behind one curtain.
  if (IsStageChanging) return;

  IsStageChanging = true;
  // The order counts: the boss record needs the old stage, and the next line replaces it.
  updateBossClearInfo(stageChangeType);
  updateStageNumber(stageChangeType);
  GameDB->UpdateSupplyBoxSpeedUpRemainStageCount();
  // The change finishes in the two callbacks. If onCurtainOpened never ran, IsStageChanging would
  // stay set and block every later change.
  StageChanger->OnStageChangingCurtain(onCurtainClosed, onCurtainOpened);
}

}  // namespace GameHost
