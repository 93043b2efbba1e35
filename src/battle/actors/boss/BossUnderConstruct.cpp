/*
 * Runs a boss that fights through flying troops instead of firing itself. Initialize creates the
 * troops, and PrepareBossPower then divides the boss's power among them, so it has to come second.
 * The troops burst together with the boss when he is destroyed, and their objects are removed when
 * he enters Death or is destroyed himself.
 */
#include "battle/actors/boss/BossUnderConstruct.h"

#include "battle/actors/Troop.h"
#include "battle/stage/SubScene_Battle.h"
#include "battle/stage/beasts/BattleLaneHandler.h"
#include "battle/stage/flow/GameHostBattle.h"
#include "core/IDFinder.h"
#include "data/GameData.h"
#include "lobby/Scene_World.h"

using engine::Random;
using enum ePawnState;

namespace {

int getRandomSubTroopCreateCount() {
  constexpr int kFewest = 4, kMost = 7;
  // The upper end of an integer range is left out, so the + 1 makes seven possible.
  return Random::Range(kFewest, kMost + 1);
}

// The list must not be empty, which initSubTroops makes sure of before it calls.
int getRandomFlyTroopID(const std::vector<int>& flyers) {
  return flyers.at(Random::Range(0, static_cast<int>(flyers.size())));
}

}  // namespace

void BossUnderConstructB::Initialize() {
  Boss::Initialize();
  InitializeState(Battle_Idle);
  initSubTroops();
}

// There is no attack state in the list: the boss stays in Idle while his troops do the fighting.
void BossUnderConstructB::InitializeFSMStates() {
  StateList.Add(Battle_Spawn, std::make_unique<WreckStateBattle_Spawn>(this));
  StateList.Add(Battle_Idle, std::make_unique<WreckStateBattle_Idle>(this));
  StateList.Add(Battle_Destroying, std::make_unique<BossStateBattle_UnderConstructB_Destroying>(this));
  StateList.Add(Battle_Death, std::make_unique<BossStateBattle_UnderConstructB_Death>(this));
}

void BossUnderConstructB::initSubTroops() {
  const std::vector<int> flyers = IDFinder::FindCurrentStageTroopIDsByRole(eTroopRole::Fly);
  if (flyers.empty()) return;

  const int count = getRandomSubTroopCreateCount();
  for (int i = 0; i < count; ++i) {
    // The troops take the lanes in turn and start again at the first when there are more troops
    // than lanes.
    const int lane = i % BattleLaneHandler::TOTAL_LANE_NUM;
    const Ref<Troop> troop =
        Troop::Create(getRandomFlyTroopID(flyers), lane, GameHost::Bind->Battle->TroopsParent);
    setSubTroopPos(*troop, lane);
    BossSubTroops.push_back(troop);
  }
}

void BossUnderConstructB::setSubTroopPos(Troop& troop, int lane) const {
  constexpr float kAltitude = 11;

  // This puts a troop 4 to 8.5 units beyond the boss along x.
  const float x = Position().x + 4 + Random::Range(0.0f, 4.5f);
  troop.SetPositionAndScale({x, GameHost::BattleLaneHandler->Item(lane).y + kAltitude, troop.Position().z});
}

void BossUnderConstructB::PrepareBossPower() {
  // A stage without flyers leaves the list empty, and the division below needs at least one troop.
  if (BossSubTroops.empty()) return;
  AttackDelay = 1;
  Stat.Power = GameData::GetBossPower() / BossSubTroops.size() * AttackDelay;
  setEachSubTroopPower();
}

void BossUnderConstructB::setEachSubTroopPower() {
  for (const auto& troop : BossSubTroops) {
    // Turns a troop's share per second into the power of one shot. With a boss power of 600 and
    // six troops the share is 100; a troop that fires 2 shots every 1.5 seconds gets 100 / 2 * 1.5
    // = 75 a shot, which is 150 per attack and 100 per second.
    troop->Stat.Power = Stat.Power / troop->Attr.OneTimeAttackCount * troop->Attr.AttackDelay;
  }
}

void BossUnderConstructB::DestorySubTroops() {
  // The list is emptied before the first troop is destroyed, so a second call finds nothing left
  // to do. Entries whose troop is already gone are skipped.
  for (const auto& troop : std::exchange(BossSubTroops, {})) {
    if (!troop) continue;
    troop->Host()->SetActive(false);
    engine::Destroy(troop->Host());
  }
}

void BossUnderConstructB::OnDestroyed() {
  Boss::OnDestroyed();
  DestorySubTroops();
}

BossStateBattle_UnderConstructB_Destroying::BossStateBattle_UnderConstructB_Destroying(
    Ref<BossUnderConstructB> boss)
    : WreckStateBattle_Destroying(boss), bossUnderConstructB(boss) {
  fewestCandies = 1;
  mostCandies = 5;
}

void BossStateBattle_UnderConstructB_Destroying::Enter() {
  wreck->SetAnimatorByDeath(true);
  explode();
  startSinking();
  // The troops burst here but stay in the list, so that DestorySubTroops can still remove their
  // objects later.
  for (const auto& troop : bossUnderConstructB->BossSubTroops) {
    troop->PlayTroopExplosionFX([] {});
    troop->BurstWithoutGenerator();
  }
}

BossStateBattle_UnderConstructB_Death::BossStateBattle_UnderConstructB_Death(Ref<BossUnderConstructB> boss)
    : WreckStateBattle_Death(boss), bossUnderConstructB(boss) {}

void BossStateBattle_UnderConstructB_Death::Enter() {
  // OnDestroyed makes the same call, which covers a boss that is removed without ever reaching
  // this state.
  bossUnderConstructB->DestorySubTroops();
  WreckStateBattle_Death::Enter();
}
