// The fixed tables: the part of the balance that is not data.
#include "data/GameData.h"

#include "data/eCoolTime.h"

namespace {

// The skills of one species. `id` is the normal beast's; the constructor enters the mutant's skill
// under `id + 1`, so that number must stay free for it.
struct SpeciesSkills {
  int id;
  SkillDB normal;
  SkillDB mutant;
};

using enum eSkillType;

// The braces fill each SkillDB by position. A mutant may keep its species' skill with other
// numbers, as 1000020 does, or get another skill, as 1000010 does. The last species, 1000350, lies
// above MaxUnionalbleBeast, so no merge makes it.
constexpr SpeciesSkills kSkills[] = {
    {1000010, {StrongFist, 0.15f, 2}, {Rush, 0.25f, 0}},
    {1000020, {ElectricWave, 0.15f, 3}, {ElectricWave, 0.2f, 3}},
    {1000030, {HealSelf, 0.1f, 0.1f}, {HealSelf, 0.1f, 0.15f}},
    {1000040, {OffensePowerUp, 0.2f, 2}, {CarpetBoming, 0.03f, 10}},
    {1000050, {PowerWave, 0.4f, 1}, {AttackGoldUpWhole, 0.3f, 0.75f}},
    {1000060, {AttackSpeedUp, 0.1f, 3}, {AttackSpeedUp, 0.2f, 2.25f}},
    {1000070, {SonicBoom, 0.25f, 2}, {SonicBoom, 0.2f, 2.5f}},
    {1000080, {ThrowBolt, 0.4f, 1.6f}, {ThrowBolt, 0.2f, 2.5f}},
    {1000090, {AttackSpeedUp, 0.1f, 3.5f}, {AttackSpeedUp, 0.5f, 1.6f}},
    {1000100, {ThrowRock, 0.25f, 4}, {AttackGoldUpWhole, 0.5f, 1.6f}},
    {1000110, {FireMissile, 0.25f, 2}, {FireMissile, 0.1f, 5.5f}},
    {1000120, {OffensePowerUp, 0.1f, 3}, {OffensePowerUp, 0.15f, 3}},
    {1000130, {StrongFist, 0.1f, 3.5f}, {StrongFist, 0.6f, 1.5f}},
    {1000140, {HealSelf_OnAttack, 0.05f, 0.3f}, {HealSelf_OnAttack, 0.75f, 0.02f}},
    {1000150, {Cyclone, 0.3f, 2}, {Cyclone, 0.25f, 2.5f}},
    {1000160, {AttackSpeedUp, 0.35f, 1.8f}, {AttackSpeedUp, 0.45f, 1.7f}},
    {1000170, {HealWhole, 0.11f, 0.06f}, {OffensePowerUpWhole, 0.06f, 1.8f}},
    {1000180, {ThunderDrop, 0.2f, 2.5f}, {ThunderDrop, 0.5f, 1.8f}},
    {1000190, {BoneRain, 0.08f, 5}, {BoneRain, 0.15f, 4.25f}},
    {1000200, {LaserBeam, 0.05f, 8}, {LaserBeam, 0.05f, 10}},
    {1000210, {PrickleRise, 0.2f, 2.5f}, {PrickleDrop, 0.2f, 3}},
    {1000220, {ThrowRock, 0.3f, 4}, {Rush, 0.3f, 0}},
    {1000230, {BatCyclone, 0.05f, 8.5f}, {BatCyclone, 0.1f, 6}},
    {1000240, {TurtlePrickle, 0.15f, 3}, {TurtlePrickle, 0.1f, 5}},
    {1000250, {AttackGoldUp, 0.3f, 4}, {OffensePowerUpWhole, 0.1f, 4}},
    {1000260, {BuckshotMissileNo, 0.1f, 6.5f}, {BuckshotMissileMu, 0.2f, 4}},
    {1000270, {BeamRainNo, 0.15f, 4.5f}, {BeamRainMu, 0.1f, 7}},
    {1000280, {HealSelf_OnAttack, 0.15f, 0.12f}, {HealWhole, 0.1f, 0.1f}},
    {1000290, {GatlingGunNo, 0.07f, 9}, {GatlingGunMu, 0.1f, 7.5f}},
    {1000300, {SlashNo, 0.05f, 30}, {SlashMu, 0.03f, 60}},
    {1000310, {OffensePowerUpWhole, 0.08f, 5}, {AttackGoldUpWhole, 0.4f, 1}},
    {1000320, {ThunderRadiationNo, 0.2f, 5}, {ThunderRadiationMu, 0.3f, 5.5f}},
    {1000330, {SwordFlappingNo, 0.25f, 4}, {SwordFlappingMu, 0.25f, 5}},
    {1000340, {AttackSpeedUpWhole, 0.1f, 1.5f}, {AttackSpeedUpWhole, 0.05f, 3.5f}},
    {1000350, {EnergyWave, 0.35f, 3.5f}, {RushAttack, 0.33f, 2}},
};

}  // namespace

// Fills only what needs no asset and no player. The data tables stay empty until ParseTables, and
// the templates until start-up fills them.
GameData::GameData() {
  constexpr int kBossRewardStep = 400;
  // The order sets the rewards below, not the number in the id: 4100301 stands last and so pays
  // the most.
  BossKeyIDList = {4101301, 4102301, 4103301, 4104301, 4105301, 4106301, 4107301, 4108301, 4109301, 4100301};
  // Count() is read before the new entry goes in, so the first boss pays 400 * 1, the second 800
  // and the tenth 4000. A boss put in the middle raises the reward of each one after it.
  for (const int id : BossKeyIDList) BossReward.Add(id, kBossRewardStep * (BossReward.Count() + 1));

  // Despite the name these are weights, not percentages. They add up to 1420, so with nothing left
  // out a weight of 100 is a chance of about 7% and a weight of 10 about 0.7%. Changing one weight
  // shifts the chances of all the others.
  InventPickBasePercentDic = {
      {eInvent::AddAtk, 100},
      {eInvent::AddStageRecovery, 100},
      {eInvent::WreckHitGoldChance, 100},
      {eInvent::WreckHitGoldRatio, 50},
      {eInvent::WreckHitMeatChance, 30},
      {eInvent::OfflineGold, 100},
      {eInvent::WreckBreakGoldChance, 100},
      {eInvent::WreckBreakGoldRatio, 100},
      {eInvent::WreckBreakCandyChance, 75},
      {eInvent::WreckBreakMeatChance, 75},
      {eInvent::AddUpgradeChance, 10},
      {eInvent::AddSupplyBoxChance, 50},
      {eInvent::ReduceUnionCost, 50},
      {eInvent::ReduceSupportSkillCooltimeA, 100},
      {eInvent::ReduceSupportSkillCooltimeB, 100},
      {eInvent::ReduceSupportSkillCooltimeC, 100},
      {eInvent::ReduceCookTIme, 50},
      {eInvent::AddMutantChance, 20},
      {eInvent::AddCriRatio, 100},
      {eInvent::ReduceBeastLevelUpCost, 10},
  };
  // These add up to 173, not 100: SuperGold comes in about 1.7% of draws and a weight of 25 in
  // about 14.5%.
  SupplyBoxItemChanceDic = {
      {eSupplyBoxType::Gold, 20},    {eSupplyBoxType::SuperGold, 3},  {eSupplyBoxType::Meat, 25},
      {eSupplyBoxType::Candy, 10},   {eSupplyBoxType::BeastHeal, 25}, {eSupplyBoxType::BeastSuperHeal, 15},
      {eSupplyBoxType::SpeedUp, 25}, {eSupplyBoxType::Meteo, 25},     {eSupplyBoxType::Ads, 25},
  };
  MeatRewardQuest = {eQuest::NewBeast, eQuest::NewMutant};

  // The 20 of the two equipment quests equals EquipFindAllowAccountLevel but is written out
  // separately, so changing one does not move the other.
  QuestActiveDic = {
      {eQuest::SumBeastLevel, 0}, {eQuest::BeastSpace, 0},      {eQuest::CreateBeast, 3},
      {eQuest::NewBeast, 3},      {eQuest::Stage, 5},           {eQuest::UnionBeast, 8},
      {eQuest::AccountLevel, 10}, {eQuest::UseSupport, 15},     {eQuest::EquipFind, 20},
      {eQuest::EquipCook, 20},    {eQuest::InventProgress, 30}, {eQuest::NewMutant, 35},
  };
  CreateFuncActiveDic = {
      {eLobbyStatus::Space, 0},
      {eLobbyStatus::CreatorMaxCount, 4},
      {eLobbyStatus::CreatorTime, 7},
      {eLobbyStatus::AutoUnion, 12},
      {eLobbyStatus::AutoCreate, 14},
      {eLobbyStatus::CreatorUpgrade, 30},
      {eLobbyStatus::UnionUpgradeChance, 50},
      {eLobbyStatus::OverClock, 2000},
  };
  // The gold and the candy form of the critical and loot upgrades share a level, so each pair is
  // listed together.
  BattleFuncActiveDic = {
      {eBattleItem::GoldPower, 0},
      {eBattleItem::GoldSupportPowerA, 6},
      {eBattleItem::CandyPower, 8},
      {eBattleItem::GoldCriChance, 10},
      {eBattleItem::CandyCriChance, 10},
      {eBattleItem::GoldCriRatio, 15},
      {eBattleItem::CandyCriRatio, 15},
      {eBattleItem::GoldSupportPowerB, 20},
      {eBattleItem::CandyRecoveryLobby, 25},
      {eBattleItem::GoldSupportPowerC, 35},
      {eBattleItem::CandyRecoveryBattle, 40},
      {eBattleItem::GoldLootRatio, 60},
      {eBattleItem::CandyLootRatio, 60},
  };

  // The keys are place codes, equip_place::kFirstSet to kLastSet. equip_place::IsSet also accepts
  // the reserved 111 and 112, which have no row here, so passing that test does not mean that a
  // lookup will succeed.
  SetSlotUnlockStageDic = {{101, 0},   {102, 0},   {103, 60},  {104, 80},  {105, 100},
                           {106, 120}, {107, 150}, {108, 200}, {109, 300}, {110, 400}};
  // Lanes count from 0, unlike the place codes above: key 4 is the fifth lane and opens with stage
  // 20.
  LaneSlotUnlockStageDic = {{0, 0}, {1, 2}, {2, 5}, {3, 10}, {4, 20}};

  // Fractions of one, unlike the weights above: 0.05 is one merge in 20, and 0.0009 about one
  // wreck hit in 1,100. The keys are the `situation` numbers that callers pass, so renumbering
  // them here means changing the callers too.
  LootChanceEquipSituationDic = {
      {1, 0.0009f},                // a hit on a wreck
      {2, 0.05f},                  // a merge
      {3, 0.001f},  {4, 0.0005f},  // an upgrade, or half of the beast level-ups
      {5, 0.005f},                 // the other half
  };

  // The hour for EquipCook is not what a dish takes: EquipData::CookMinutes gives 10 to 59.9
  // minutes by grade.
  CoolTimeDic = {
      {eCoolTime::ADSpeedBuff, TimeSpan::FromMinutes(20)},
      {eCoolTime::ADGoldBuff, TimeSpan::FromMinutes(20)},
      {eCoolTime::ADCandy, TimeSpan::FromMinutes(10)},
      {eCoolTime::ADRecovery, TimeSpan::FromMinutes(20)},
      {eCoolTime::BattleAssistA, TimeSpan::FromMinutes(3)},
      {eCoolTime::BattleAssistB, TimeSpan::FromMinutes(5)},
      {eCoolTime::BattleAssistC, TimeSpan::FromMinutes(7)},
      {eCoolTime::BattleAssistD, TimeSpan::FromSeconds(11)},
      {eCoolTime::EquipCook, TimeSpan::FromMinutes(60)},
  };

  // Splits each species into two entries by beast id: 1000010 gets StrongFist and 1000011 gets
  // Rush. The 35 species make 70 entries.
  for (const SpeciesSkills& species : kSkills) {
    SkillDic.Add(species.id, species.normal);
    SkillDic.Add(species.id + 1, species.mutant);
  }

  // Gives each status an entry, so that a read finds its key from the start. The zeros are not the
  // player's values; those come with ReloadStatusValues.
  for (const eBattleStatus status : engine::EnumValues<eBattleStatus>()) BattleStatusDic.Add(status, 0);
  for (const eLobbyStatus status : engine::EnumValues<eLobbyStatus>()) LobbyStatusDic.Add(status, 0);
}
