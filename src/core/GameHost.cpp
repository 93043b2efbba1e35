#include "core/GameHost.h"

#include "battle/actors/BattleBeastScaler.h"
#include "battle/actors/BeastSound.h"
#include "battle/stage/BattleBuffInfos.h"
#include "battle/stage/BehaviorScore.h"
#include "battle/stage/SubScene_Battle.h"
#include "core/App.h"
#include "core/GameScreen.h"
#include "core/pages/Scene_World.h"
#include "data/GameData.h"
#include "data/UserProperty.h"
#include "engine/ui/Graphic.h"

namespace GameHost {
namespace {

constinit Broadcaster<>::MIC stageClear, updateMaxClearStage;
constinit Broadcaster<int>::MIC userLevelUp;
constinit Broadcaster<double>::MIC updateUserRank;

}  // namespace

void Create() {
  if (GameDB) return;

  GameDB = new GameData;
  GameScreen = new ::GameScreen;

  // TODO(join LobbyRuler): LobbyRuler = new ::LobbyRuler;

  // TODO(join BattleLaneHandler): BattleLaneHandler = new ::BattleLaneHandler;

  // TODO(join BattleBeastGenerator): BattleBeastGenerator = new ::BattleBeastGenerator;

  BattleBeastScaler = new ::BattleBeastScaler;

  // TODO(join BattleWreckGenerator): BattleWreckGenerator = new ::BattleWreckGenerator;

  // TODO(join BattleBossGenerator): BattleBossGenerator = new ::BattleBossGenerator;

  // TODO(join BattleTroopGenerator): BattleTroopGenerator = new ::BattleTroopGenerator;

  // TODO(join BattleProbGenerator): BattleProbGenerator = new ::BattleProbGenerator;

  // TODO(join BattleMapGenerator): BattleMapGenerator = new ::BattleMapGenerator;

  // TODO(join BattleSupplyBoxGenerator): BattelSupplyBoxGenerator = new BattleSupplyBoxGenerator;

  // TODO(join SupportFireHandler): SupportFireHandler = new ::SupportFireHandler;

  // TODO(join MapMultiScrollHandler): MapMultiScrollHandler = new ::MapMultiScrollHandler;

  // TODO(join BattleSkillTrySpotGenerator): SkillTrySpotGenerator = new BattleSkillTrySpotGenerator;

  BattleBuffInfos = new ::BattleBuffInfos;

  BehaviorScore = new ::BehaviorScore;

  // TODO(join ProjectileResFactory): ProjectileResFactory = new ::ProjectileResFactory;

  // TODO(join BattleTimeAttackHandler): BattleTimeAttackHandler = new ::BattleTimeAttackHandler;

  BeastSound = new ::BeastSound;
}

void SetBind(Ref<Scene_World> bind) { Bind = bind; }

void Initialize() {
  // TODO(join BattleCameraDirector): battleCamDirector =
  // App::Instance()->BattleCamera->Host()->Get<BattleCameraDirector>();

  // TODO(join BattleCameraZoomInOut): battleCamZoomInOut =
  // App::Instance()->BattleCamera->Host()->Get<BattleCameraZoomInOut>();

  // TODO(join StageChanger): StageChanger = Bind->Battle->StageChanger;

  // TODO(join TroopRoutineProxy): troopCorProxy = Bind->Battle->TroopRoutineProxy;

  // TODO(join BattleCameraSizeInitializer):
  // App::Instance()->BattleCamera->Host()->Get<BattleCameraSizeInitializer>()->Initialize();

  // TODO(join ProjectileResFactory): ProjectileResFactory->Initialize();

  InitializeItemPool();

  BeastSound->Initialize();

  // TODO(join TroopRoutineProxy): troopCorProxy->Initialize();

  // TODO(join BattleCameraZoomInOut): battleCamZoomInOut->Initialize();

  BehaviorScore->Initialize();

  // TODO(join BattleSkillTrySpotGenerator): SkillTrySpotGenerator->Initialize();

  // TODO(join BattleLaneHandler): BattleLaneHandler->Initialize();

  // TODO(join SupportFireHandler): SupportFireHandler->Initialize();

  // TODO(join BattleMapGenerator): BattleMapGenerator->Initialize();

  // TODO(join MapMultiScrollHandler): MapMultiScrollHandler->Initialize();

  // TODO(join BattleBeastGenerator): BattleBeastGenerator->Initialize();

  // TODO(join BattleWreckGenerator): BattleWreckGenerator->Initialize();

  // TODO(join BattleTroopGenerator): BattleTroopGenerator->Initialize();

  // TODO(join BattleProbGenerator): BattleProbGenerator->Initialize();

  // TODO(join BattleBossGenerator): BattleBossGenerator->Initialize(BattleWreckGenerator->GenerateWrecks);

  // TODO(join BattleSupplyBoxGenerator): BattelSupplyBoxGenerator->Initialize();

  // TODO(join TimeColorChanger): Bind->Battle->TimeColorChanger->Initiailize();

  // TODO(join BattleTimeAttackHandler): BattleTimeAttackHandler->Initialize();

  // TODO(join StageChanger): StageChanger->Initialize();

  // TODO(join UIEndingBonus): Bind->Battle->m_kUIEndingBonus->Initialize();

  IsInitialized = true;
}

Broadcaster<>::MIC& onStageClearMIC() { return stageClear; }
Broadcaster<>::MIC& onUpdateMaxClearStageMIC() { return updateMaxClearStage; }
Broadcaster<int>::MIC& onUserLevelUpMIC() { return userLevelUp; }
Broadcaster<double>::MIC& onUpdateUserRankMIC() { return updateUserRank; }

Broadcaster<>& OnStageClearBroadcaster() { return stageClear.Broadcaster(); }
Broadcaster<>& OnUpdateMaxClearStageBroadcaster() { return updateMaxClearStage.Broadcaster(); }
Broadcaster<int>& OnUserLevelUp() { return userLevelUp.Broadcaster(); }
Broadcaster<double>& OnUpdateUserRank() { return updateUserRank.Broadcaster(); }

// TODO(join BattleWreckGenerator): int CurStageWreckNum() { return BattleWreckGenerator->WreckCount(); }

// TODO(join MapElements): float RequestCurStageMaxMapWidth() is 20.5 more than the x of App's
// MapElements->wreckSpawnZones' BossArea on a boss stage, else of its BattleZones[CurStageWreckNum() - 1]'s
// WreckArea.

void updateStagePeriodIndex() {
  const int remainder = static_cast<int>(UserProperty::CurrentStage % STAGE_PERIOD);
  StagePeriodIndex = remainder == 0 ? STAGE_PERIOD : remainder;
}

void setActiveStageText(bool active) {
  Bind->Battle->Stage->Host()->SetActive(active);
  Bind->Battle->StgaeNumberText->Host()->SetActive(active);
}

void updateStageNumberUI() {
  const std::string number = std::to_string(UserProperty::CurrentStage);
  Bind->Battle->StgaeNumberText->SetText(number);
  engine::Log::Debug("当前关卡 " + number);
}

// TODO(join UIStageSelector): void updateStageSkipButtonActive() {
// Bind->Battle->m_kStageSelector->CheckMovableStage(); }

// TODO(join ProjectilePlayer): void RemoveSkillProjectiles() { for (auto child :
// Bind->Battle->SkillProjectileTrans->Children()) child->Get<ProjectilePlayer>()->DestroyForce(); }

bool RequestBeastLevelUp(int beastID) {
  if (!UserProperty::RequestBeastLevelUp(beastID)) return false;
  // TODO(join BattleBeastGenerator): BattleBeastGenerator->RequestLevelUpEvent(beastID);

  // TODO(join LobbyRuler): LobbyRuler->RequestBeastLevelUpEvent(beastID);
  return true;
}

// TODO(join BehaviorScore): void UpdateCameraZoomInOutByEscape(Ref<Beast> beast): unless the finder's
// FindOnBattleFlyOrLongRoleBeast finds one,
// beast->OnBehaviorScoreMic.Say(BehaviorScore->ZoomInOutScorePeriods.At(eBehaviorState::ToZoom_Move)).

}  // namespace GameHost
