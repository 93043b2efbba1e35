// The battle's part of the world host's registry: the battle's services, the world scene, the pools and the
// world's channels, with the battle's routines that act on the field. Nothing in it is ever torn down. The
// routines are defined beside this header, the start makes the services (start/GameHostStart.h), and the
// lobby controller is declared with its class (lobby/LobbyRuler.h). What the rules and the shared services
// reach of the registry is on their floors, in data/GameHostData.h and core/GameHost.h.
//
// Inside the namespace, write ::LobbyRuler for the class.
#pragma once

#include <functional>
#include <string>

#include "core/GameHost.h"
#include "data/Broadcaster.h"
#include "engine/base/Math.h"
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
class GoldCoinPool;
class MapMultiScrollHandler;
class MeatPool;
class ProjectilePool;
class ProjectileResFactory;
class Scene_World;
class StageChanger;
class SupportFireHandler;
class Troop;
class TroopRoutineProxy;
class Wreck;
struct RangeXInfo;
struct RewardChance;
struct WreckStatus;
enum class eStageChangeType : int;
enum class eTroopFire : int;

namespace GameHost {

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

// True once the start has initialised the battle's services on the bound scene.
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

inline bool IsStageChanging = false;
// Gold looted since the gold-per-minute average was last updated.
inline double gpmBuffer = 0;

// The boss does not count.
int CurStageWreckNum();
// The world x at which the map ends.
float RequestCurStageMaxMapWidth();
void setActiveStageText(bool active);
void updateStageNumberUI();
void updateStageSkipButtonActive();
void RemoveSkillProjectiles();

// Beasts

// Buys the species a level and tells the battle and the lobby. False when the player's state refuses.
bool RequestBeastLevelUp(int beastID);
void UpdateCameraZoomInOutByEscape(Ref<Beast> beast);

// Pools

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

// The course of the battle

// Once each, in this order, after Initialize(): builds the first stage, and wires up what builds the others.
void InitializeBattle();
void InitializeSubscribes();
void OnStageChangeSequences();
// Moves the stage numbers and rebuilds the field behind the curtain. Go through StageChanger.
void StageChange(eStageChangeType stageChangeType);

// Questions about the field. Actors never touch one another: they ask here, and act through what follows.

bool IsWreckInRange(RangeXInfo range);
bool IsBeastInsideScreen();
bool hasAliveBeast();
// When the leftmost live wreck is within reach, these two make it the beast's target.
bool AttemptAttackToWreck(Ref<Beast> attacker);
bool AttemptAttackToWreckByRushSkill(Ref<Beast> attacker);
bool AttemptAttackToBeast(Ref<Troop> attacker);
bool IsFoundClosestBeastInRange(RangeXInfo range);
bool IsFoundClosestGroundBeastInRange(RangeXInfo range);
bool IsHitSuccessByTroop();
// One hit point and no gold: a troop's.
WreckStatus CreateWreckStatus(int id);

// Damage to wrecks. Both return what was dealt; the first strikes the leftmost live wreck. A `criRatio` of 0
// or less is a plain hit.

float SendDamageToWreck(float damageAmount, float criRatio, Vec3 hitPos, bool isSubAttack);
float SendDamageToWreck(Ref<Wreck> targetWreck, Vec3 hitPos, float damageAmount, float criRatio,
                        bool isSupportFireAttack);

// Damage to beasts. These three answer false for a beast without stamina.

bool damageToBeast(Ref<Beast> to, float damage);
bool SendDamageToBeast(Ref<Beast> to, float damage, Vec2 hitPos, bool isPlayExpFX, eTroopFire fireType);
bool SendDamageToBeast(Ref<Beast> to, float damage, Vec2 hitPos, const std::function<void(Vec3)>& playFX);
void PlayBeastDamagedEffect(Vec2 hitPos, eTroopFire fireType);

// These return where the beast was hit, or zero when there is none in range. `playExpFX` takes the place of
// the usual effect.
Vec2 SendDamageToClosestAnyRoleBeast(RangeXInfo range, float power);
Vec2 SendDamageToClosestAnyRoleBeast(RangeXInfo range, float power,
                                     const std::function<void(Vec2)>& playExpFX);
Vec2 SendDamageToClosestGroundBeast(RangeXInfo range, float power);
Vec2 SendDamageToClosestGroundBeast(RangeXInfo range, float power,
                                    const std::function<void(Vec2)>& playExpFX);
Vec2 SendDamageToRandomBeast(RangeXInfo range, float power);

// Heals: by a share of the beast's full stamina or, from support fire, by a flat amount.

using HealFX = std::function<void(Vec3 position, Ref<Object> beast)>;
void HealToWholeBeast(float healValPer, const HealFX& playFX);
void HealToBeast(Ref<Beast> beast, float healAffect, const HealFX& playFX, bool fromSupportFire);

// Bursts

void BurstTroopInRange(RangeXInfo range, bool isDestroyGroundType, bool isDestroyFlyType,
                       bool isRequestReward);
void DestroyTroop(Ref<Troop> troop);
void BurstTroopInRangeByDelayTime(RangeXInfo range);
void BurstProbInRange(RangeXInfo range, bool isExecutorByFlyType, bool isRequestReward);

// Loot

// RequestGoldDrop's `requestType`.
inline constexpr int kGoldFromHit = 0, kGoldCounted = 1, kGoldFromFieldObject = 2;
// TryLootEquipItem's `situation` in battle. The lobby has others.
inline constexpr int kLootByWreckHit = 1;

// With a `count` of 0 the amount decides into how many coins it is split.
void RequestGoldDrop(Vec2 dropPos, int64_t amount, int requestType, int count = 0, bool isBuff = false);
void RequestCandyDrop(Vec2 dropPos, int amount);
void RequestMeatDrop(Vec2 dropPos, int amount);
void RequestFieldObjBreakGold(Vec3 pos);
void RequestReward(const RewardChance& rewardChance, Ref<Beast> beast, Ref<Wreck> targetWreck, float damage,
                   Vec3 dropPos);
void CalcAverageGoldPerMinute(double amountThisTime);
void TryLootEquipItem(int situation);

// The team and the account

void ReloadBattleBeastStamina();
void SetAllBeastFullStamina();
void SpeedUpBeastBySupplyBox();
void OnChagedCandy();
void SetAllBeastsAddColor(Color color);
void AddExp(double exp);
void RequestLevelUpBroadcast();

// Effects and sounds. An empty template or name plays nothing.

// Returns the clone, which stands at the world position `fxPos`.
Ref<Object> PlayFX(Ref<Object> fxTemplate, Vec3 fxPos, Ref<Object> parent = nullptr);
// The same for an entry of FXElements.
template <class Effect>
Ref<Object> PlayFX(Ref<Effect> fxTemplate, Vec3 fxPos, Ref<Object> parent = nullptr) {
  return fxTemplate ? PlayFX(fxTemplate->Host(), fxPos, parent) : nullptr;
}
void StopFX(Ref<Object> fx);
void PlaySFX(int priority, const std::string& strSoundName);

}  // namespace GameHost
