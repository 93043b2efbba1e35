// The registry of the world: the game data, the lobby's and the battle's services, the pools and the world's
// channels. Nothing in it is ever torn down.
//
// Nearly every file includes this one, so it only names what it holds. It is a namespace so that the battle
// can add its routines to it from headers of its own. In there, write ::LobbyRuler for the class.
#pragma once

#include "core/Broadcaster.h"
#include "engine/scene/Ref.h"

class BattleBeastGenerator;
class BattleBeastScaler;
class BattleBossGenerator;
class BattleBuffInfos;
class BattleCameraDirector;
class BattleCameraZoomInOut;
class BattleLaneHandler;
class BattleMapGenerator;
class BattleProbGenerator;
class BattleSkillTrySpotGenerator;
class BattleSupplyBoxGenerator;
class BattleTimeAttackHandler;
class BattleTroopGenerator;
class BattleWreckGenerator;
class Beast;
class BeastCagePool;
class BeastSound;
class BehaviorScore;
class CandyPool;
class DeactiveFXPool;
class DeactiveFXPool_AutoUnion;
class GameData;
class GameScreen;
class GoldCoinPool;
class LobbyRuler;
class MapMultiScrollHandler;
class MeatPool;
class ProjectilePool;
class ProjectileResFactory;
class Scene_World;
class StageChanger;
class SupportFireHandler;
class TroopRoutineProxy;

namespace GameHost {

inline constexpr int STAGE_PERIOD = 10;
inline constexpr int MAX_OPEN_STAGE_NUMBER = 2000;

// Makes the services, once. The application calls it when it is created.
void Create();

inline GameData* GameDB = nullptr;
inline ::GameScreen* GameScreen = nullptr;
inline ::LobbyRuler* LobbyRuler = nullptr;
inline ::BattleLaneHandler* BattleLaneHandler = nullptr;
inline ::BattleBeastGenerator* BattleBeastGenerator = nullptr;
inline ::BattleBeastScaler* BattleBeastScaler = nullptr;
inline ::BattleWreckGenerator* BattleWreckGenerator = nullptr;
inline ::BattleBossGenerator* BattleBossGenerator = nullptr;
inline ::BattleTroopGenerator* BattleTroopGenerator = nullptr;
inline ::BattleProbGenerator* BattleProbGenerator = nullptr;
inline ::BattleMapGenerator* BattleMapGenerator = nullptr;
inline BattleSupplyBoxGenerator* BattelSupplyBoxGenerator = nullptr;
inline ::SupportFireHandler* SupportFireHandler = nullptr;
inline ::MapMultiScrollHandler* MapMultiScrollHandler = nullptr;
inline BattleSkillTrySpotGenerator* SkillTrySpotGenerator = nullptr;
inline ::BattleBuffInfos* BattleBuffInfos = nullptr;
inline ::BehaviorScore* BehaviorScore = nullptr;
inline ::ProjectileResFactory* ProjectileResFactory = nullptr;
inline ::BattleTimeAttackHandler* BattleTimeAttackHandler = nullptr;
inline ::BeastSound* BeastSound = nullptr;

// The world scene

inline Ref<Scene_World> Bind;
void SetBind(Ref<Scene_World> bind);

// Takes what it needs from the bound scene, makes the pools and initialises the battle's services.
void Initialize();
inline bool IsInitialized = false;

inline Ref<::StageChanger> StageChanger;
inline Ref<TroopRoutineProxy> troopCorProxy;
inline Ref<BattleCameraDirector> battleCamDirector;
inline Ref<BattleCameraZoomInOut> battleCamZoomInOut;

// Channels

Broadcaster<>::MIC& onStageClearMIC();
Broadcaster<>::MIC& onUpdateMaxClearStageMIC();
Broadcaster<int>::MIC& onUserLevelUpMIC();
Broadcaster<double>::MIC& onUpdateUserRankMIC();

// Said behind the closed curtain, when the stage number is already the new one.
Broadcaster<>& OnStageClearBroadcaster();
Broadcaster<>& OnUpdateMaxClearStageBroadcaster();
// The account's level, and its stacked experience.
Broadcaster<int>& OnUserLevelUp();
Broadcaster<double>& OnUpdateUserRank();

// The stage

// The stage's place in its period, from 1.
inline int StagePeriodIndex = 0;
inline bool IsStageChanging = false;
// Gold looted since the gold-per-minute average was last updated.
inline double gpmBuffer = 0;

// The boss does not count.
int CurStageWreckNum();
// The world x at which the map ends.
float RequestCurStageMaxMapWidth();
void updateStagePeriodIndex();
void setActiveStageText(bool active);
void updateStageNumberUI();
void updateStageSkipButtonActive();
void RemoveSkillProjectiles();

// Beasts

// Buys the species a level and tells the battle and the lobby. False when the player's state refuses.
bool RequestBeastLevelUp(int beastID);
void UpdateCameraZoomInOutByEscape(Ref<Beast> beast);

// Pools

void InitializeItemPool();

inline Ref<DeactiveFXPool> BeastLockFXPool;
inline Ref<DeactiveFXPool> BeastUnlockFXPool;
inline Ref<DeactiveFXPool> BuildingDmgFXPool;
inline Ref<DeactiveFXPool> BeastDmgFXPool;
inline Ref<DeactiveFXPool> BeastDmgExpFXPool;
inline Ref<DeactiveFXPool> BeastStepFXPool;
inline Ref<DeactiveFXPool> BeastShieldAtkFXPool;
inline Ref<DeactiveFXPool> BuildingDeathSmallFXPool;
inline Ref<DeactiveFXPool> WreckDeathLargeFXPool;
inline Ref<DeactiveFXPool> WreckDamagedByBuildingTypePool;
inline Ref<DeactiveFXPool> WreckDamagedByRockTypePool;
inline Ref<DeactiveFXPool> TownBreakFXPool;
inline Ref<::GoldCoinPool> GoldCoinPool;
inline Ref<::CandyPool> CandyPool;
inline Ref<::MeatPool> MeatPool;
inline Ref<DeactiveFXPool> UnionNormalFXPool;
inline Ref<DeactiveFXPool> UnionMutantFXPool;
inline Ref<DeactiveFXPool> UnionOverFXPool;
inline Ref<DeactiveFXPool_AutoUnion> UnionAutoFXPool;
inline Ref<BeastCagePool> BeastUncageFXPool;
inline Ref<DeactiveFXPool> TroopFlyingDeathFXPool;
inline Ref<DeactiveFXPool> SupportFireHealInRageFXPool;
inline Ref<DeactiveFXPool> BeastProjectileDropFXPool;
inline Ref<ProjectilePool> MechaKaijuBreathProjectilePool;

// The troops' shots look different in each part of the world. These answer for the current stage.
Ref<DeactiveFXPool> Troop_GroundShootFXPool();
Ref<DeactiveFXPool> Troop_FlyShootFXPool();
Ref<DeactiveFXPool> TroopFireLocusFXPool();
Ref<DeactiveFXPool> TroopMissileShootFXPool();
Ref<DeactiveFXPool> TroopMissileHitFXPool();
Ref<ProjectilePool> Troop_MissileProjectilePool();

}  // namespace GameHost
