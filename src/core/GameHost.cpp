#include "core/GameHost.h"

#include "battle/actors/BattleBeastScaler.h"
#include "battle/actors/Beast.h"
#include "battle/actors/BeastSound.h"
#include "battle/actors/TroopRoutineProxy.h"
#include "battle/stage/BattleBuffInfos.h"
#include "battle/stage/BattleStageSide.h"
#include "battle/stage/BehaviorScore.h"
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
#include "battle/stage/field/MapElements.h"
#include "battle/stage/field/WreckSpawnZones.h"
#include "battle/stage/flow/StageChanger.h"
#include "battle/stage/hud/UIStageSelector.h"
#include "battle/stage/loot/BattleSupplyBoxGenerator.h"
#include "battle/stage/projectile/ProjectilePlayer.h"
#include "battle/stage/projectile/ProjectileResFactory.h"
#include "battle/stage/scenery/MapMultiScroll.h"
#include "battle/stage/scenery/TimeColorChanger.h"
#include "battle/stage/support/SupportFireHandler.h"
#include "battle/stage/timeattack/BattleTimeAttackHandler.h"
#include "core/App.h"
#include "core/GameScreen.h"
#include "core/pages/Scene_World.h"
#include "data/GameData.h"
#include "data/UserProperty.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "lobby/LobbyRuler.h"
#include "lobby/LobbyRulerSide.h"

namespace GameHost {
namespace {

constinit Broadcaster<>::MIC stageClear, updateMaxClearStage;
constinit Broadcaster<int>::MIC userLevelUp;
constinit Broadcaster<double>::MIC updateUserRank;

}  // namespace

void Create() {
  if (GameDB) return;

  GameDB = new GameData;
  floors_above::Battle = new BattleStageSide;
  floors_above::Lobby = new LobbyRulerSide;
  GameScreen = new ::GameScreen;

  LobbyRuler = new ::LobbyRuler;

  BattleLaneHandler = new ::BattleLaneHandler;

  BattleBeastGenerator = new ::BattleBeastGenerator;

  BattleBeastScaler = new ::BattleBeastScaler;

  BattleWreckGenerator = new ::BattleWreckGenerator;

  BattleBossGenerator = new ::BattleBossGenerator;

  BattleTroopGenerator = new ::BattleTroopGenerator;

  BattleProbGenerator = new ::BattleProbGenerator;

  BattleMapGenerator = new ::BattleMapGenerator;

  BattelSupplyBoxGenerator = new BattleSupplyBoxGenerator;

  SupportFireHandler = new ::SupportFireHandler;

  MapMultiScrollHandler = new ::MapMultiScrollHandler;

  SkillTrySpotGenerator = new BattleSkillTrySpotGenerator;

  BattleBuffInfos = new ::BattleBuffInfos;

  BehaviorScore = new ::BehaviorScore;

  ProjectileResFactory = new ::ProjectileResFactory;

  BattleTimeAttackHandler = new ::BattleTimeAttackHandler;

  BeastSound = new ::BeastSound;
}

void SetBind(Ref<Scene_World> bind) { Bind = bind; }

void Initialize() {
  battleCamDirector = App::Instance()->BattleCamera->Host()->Get<BattleCameraDirector>();

  battleCamZoomInOut = App::Instance()->BattleCamera->Host()->Get<BattleCameraZoomInOut>();

  StageChanger = Bind->Battle->StageChanger;

  troopCorProxy = Bind->Battle->TroopCorProxy;

  App::Instance()->BattleCamera->Host()->Get<BattleCameraSizeInitializer>()->Initialize();

  ProjectileResFactory->Initialize();

  InitializeItemPool();

  BeastSound->Initialize();

  troopCorProxy->Initialize();

  battleCamZoomInOut->Initialize();

  BehaviorScore->Initialize();

  SkillTrySpotGenerator->Initialize();

  BattleLaneHandler->Initialize();

  SupportFireHandler->Initialize();

  BattleMapGenerator->Initialize();

  MapMultiScrollHandler->Initialize();

  BattleBeastGenerator->Initialize();

  BattleWreckGenerator->Initialize();

  BattleTroopGenerator->Initialize();

  BattleProbGenerator->Initialize();

  BattleBossGenerator->Initialize(BattleWreckGenerator->GenerateWrecks);

  BattelSupplyBoxGenerator->Initialize();

  Bind->Battle->TimeColorChanger->Initiailize();

  BattleTimeAttackHandler->Initialize();

  StageChanger->Initialize();

  Bind->Battle->m_kUIEndingBonus->Initialize();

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

int CurStageWreckNum() { return BattleWreckGenerator->WreckCount(); }

float RequestCurStageMaxMapWidth() {
  constexpr float kBeyondTheLastTarget = 20.5f;

  const Ref<WreckSpawnZones> zones = App::Instance()->MapElements->wreckSpawnZones;
  const Ref<Object> last =
      UserProperty::IsBossStage() ? zones->BossArea : zones->BattleZones.at(CurStageWreckNum() - 1).WreckArea;
  return last->Position().x + kBeyondTheLastTarget;
}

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

void updateStageSkipButtonActive() { Bind->Battle->m_kStageSelector->CheckMovableStage(); }

void RemoveSkillProjectiles() {
  for (const auto& child : Bind->Battle->SkillProjectileTrans->Children())
    child->Get<ProjectilePlayer>()->DestroyForce();
}

bool RequestBeastLevelUp(int beastID) {
  if (!UserProperty::RequestBeastLevelUp(beastID)) return false;
  BattleBeastGenerator->RequestLevelUpEvent(beastID);
  ReloadBattleBeastStamina();
  LobbyRuler->RequestBeastLevelUpEvent(beastID);
  return true;
}

void UpdateCameraZoomInOutByEscape(Ref<Beast> beast) {
  if (BattleBeastGenerator->Finder->FindOnBattleFlyOrLongRoleBeast()) return;
  beast->OnBehaviorScoreMic.Say(BehaviorScore->ZoomInOutScorePeriods.At(eBehaviorState::ToZoom_Move));
}

}  // namespace GameHost
