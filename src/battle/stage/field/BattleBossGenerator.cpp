/*
 * Creates the boss of a boss stage and adds it to the wreck list handed over in Initialize.
 * Prepare needs the stage's map to be in place, because the boss takes its height from it.
 * PrepareBossPower comes later and does nothing on a stage without a boss.
 */
#include "battle/stage/field/BattleBossGenerator.h"

#include "battle/actors/boss/BossBarrage.h"
#include "battle/actors/boss/BossGeneral.h"
#include "battle/actors/boss/BossLast.h"
#include "battle/actors/boss/BossMace.h"
#include "battle/actors/boss/BossParkingTower.h"
#include "battle/actors/boss/BossSlasher.h"
#include "battle/actors/boss/BossUnderConstruct.h"
#include "battle/stage/SubScene_Battle.h"
#include "battle/stage/field/BattleMapGenerator.h"
#include "battle/stage/field/MapElements.h"
#include "battle/stage/field/WreckSpawnZones.h"
#include "battle/stage/flow/GameHostBattle.h"
#include "core/App.h"
#include "core/IDFinder.h"
#include "core/SceneObjectCreator.h"
#include "data/GameData.h"
#include "data/UserProperty.h"
#include "lobby/Scene_World.h"

namespace {

// The id alone decides the class. A new main boss needs a case of its own here, or it falls
// through to the default and behaves as a BossParkingTower.
Ref<Boss> AttachKind(Ref<Object> body, int id) {
  switch (id) {
    case 4101301:
      return body->Add<BossUnderConstructB>();
    case 4102301:
      return body->Add<BossMace>();
    case 4103301:
      return body->Add<BossMeatMania>();
    case 4104301:
      return body->Add<BossSlasher>();
    case 4105301:
      return body->Add<BossGeneral>();
    case 4106301:
      return body->Add<BossRocket>();
    case 4107301:
      return body->Add<BossAudioMania>();
    case 4108301:
      return body->Add<BossGreenLight>();
    case 4109301:
      return body->Add<BossEvilKing>();
    case 4100301:
      return body->Add<BossLast>();
    default:
      // Every other id that has a template is a sub-boss.
      return body->Add<BossParkingTower>();
  }
}

}  // namespace

void BattleBossGenerator::Initialize(std::vector<Ref<Wreck>>& wrecks) {
  parentTrans = GameHost::Bind->Battle->WrecksParent;
  // Only the address is kept, so the list must outlive this generator and stay where it is.
  wreckContainer = &wrecks;
}

void BattleBossGenerator::Prepare() {
  // Forgets the last boss without destroying it, so that CurStageBoss is empty on an ordinary
  // stage.
  curStageBoss = nullptr;
  if (UserProperty::IsBossStage()) createBoss();
}

void BattleBossGenerator::PrepareBossPower() {
  if (curStageBoss) curStageBoss->PrepareBossPower();
}

void BattleBossGenerator::createBoss() {
  const int64_t stage = UserProperty::CurrentStage;
  const WreckStatus status =
      GameHost::GameDB->GetRelevantBossStatus(IDFinder::FindCurrentStageBossID(stage), stage);

  const Ref<Boss> boss =
      AttachKind(SceneObjectCreator::Instantiate(status.Template(), bossSpawnPos(), parentTrans), status.ID);
  // Set before Initialize, so that the boss has its numbers by then.
  boss->Stat = status;
  boss->Initialize();

  // Made known only after Initialize, so that neither CurStageBoss nor the wreck list gives out a
  // boss that is half set up.
  curStageBoss = boss;
  wreckContainer->push_back(boss);
}

Vec3 BattleBossGenerator::bossSpawnPos() {
  const Vec3 area = App::Instance()->MapElements->wreckSpawnZones->BossArea->Position();
  // With the marker at (50, 3, 1) and the map's bottom at -4, the boss stands at (50, -4, 1).
  return {area.x, GameHost::BattleMapGenerator->MapLocalPosY(), area.z};
}
