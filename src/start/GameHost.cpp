// The world host's making: every service of the registry, and the world's set-up once its scene is bound.
#include "battle/actors/BattleBeastScaler.h"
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
#include "battle/stage/flow/GameHostBattle.h"
#include "battle/stage/flow/StageChanger.h"
#include "battle/stage/loot/BattleSupplyBoxGenerator.h"
#include "battle/stage/projectile/ProjectileResFactory.h"
#include "battle/stage/scenery/MapMultiScroll.h"
#include "battle/stage/scenery/TimeColorChanger.h"
#include "battle/stage/support/SupportFireHandler.h"
#include "battle/stage/timeattack/BattleTimeAttackHandler.h"
#include "core/App.h"
#include "core/AppScreenSide.h"
#include "core/GameScreen.h"
#include "core/assets/AssetsSide.h"
#include "data/GameData.h"
#include "engine/render/Camera.h"
#include "lobby/LobbyRuler.h"
#include "lobby/LobbyRulerSide.h"
#include "lobby/Scene_World.h"
#include "meta/options/UIWindowForCloud.h"
#include "meta/shop/PaymentGrant.h"
#include "platform/AdManagerArchiveSide.h"
#include "start/GameHostStart.h"
#include "start/ServiceSides.h"

namespace GameHost {

// Builds the world host in two stages. Create allocates the services and fills in the side objects
// through which lower layers reach the battle, the lobby and the platform. Initialize later takes
// components from the bound scene and the battle camera, makes the pools and brings the services
// up in a fixed order. Everything is kept in the namespace's shared variables, where other code
// finds it by name. Create has to come first, since Initialize calls through the pointers it sets,
// and Bind must already hold the world scene when Initialize starts.
void Create() {
  // GameDB doubles as the mark that the services exist: a second call returns here and leaves them
  // and their state alone.
  if (GameDB) return;

  GameDB = new GameData;
  floors_above::Battle = new BattleStageSide;
  floors_above::Lobby = new LobbyRulerSide;
  floors_above::Screens = new AppScreenSide;
  floors_above::Cloud = new CloudWindowSide;
  floors_above::Archive = new AdManagerArchiveSide;
  floors_above::Assets = new AssetsSide;
  core_above::Lobby = new LobbyServiceSide;
  core_above::Platform = new PlatformServiceSide;
  Nimbra::NimbraSdkPayResult::Shop = new PaymentGrant;
  // Inside this namespace the plain name is the variable, so the leading :: is what picks the
  // class. Types whose variable is named differently, such as BattleSupplyBoxGenerator, do without
  // it.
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

// Unlike Create, this has no guard: a second run would call each Initialize again and replace the
// pools with new ones. WorldPage runs it while loading, after SetBind and Scene_World::Initialize.
void Initialize() {
  battleCamDirector = App::Instance()->BattleCamera->Host()->Get<BattleCameraDirector>();

  battleCamZoomInOut = App::Instance()->BattleCamera->Host()->Get<BattleCameraZoomInOut>();

  // This and the troop proxy belong to the battle sub-scene, so they are picked up here rather
  // than made in Create, and are initialised further down.
  StageChanger = Bind->Battle->StageChanger;

  troopCorProxy = Bind->Battle->TroopCorProxy;

  App::Instance()->BattleCamera->Host()->Get<BattleCameraSizeInitializer>()->Initialize();

  ProjectileResFactory->Initialize();

  // The pool variables are filled before the generators below are initialised.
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

  // The boss generator is handed GenerateWrecks from the wreck generator, which was initialised a
  // few steps earlier.
  BattleBossGenerator->Initialize(BattleWreckGenerator->GenerateWrecks);

  BattelSupplyBoxGenerator->Initialize();

  Bind->Battle->TimeColorChanger->Initiailize();

  BattleTimeAttackHandler->Initialize();

  StageChanger->Initialize();

  Bind->Battle->m_kUIEndingBonus->Initialize();

  // Set last, so that true means each Initialize call above has returned.
  IsInitialized = true;
}

}  // namespace GameHost
