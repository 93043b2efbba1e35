// The real battle, with one wreck that cannot fall and a beast that stands still wherever it is put.
#pragma once

#include "battle/stage/beasts/BattleLaneHandler.h"
#include "battle/stage/projectile/ProjectilePool.h"
#include "battle/stage/projectile/ProjectileResFactory.h"
#include "support/BattleTest.h"

class ShootingRange : public BattleTest {
 protected:
  using AttrPtr = std::shared_ptr<ProjectileAttr>;

  ShootingRange() {
    StartAt(1);
    wreck = Wrecks().at(0);
    wreck->Stat.MaxHP = wreck->Stat.HP = 1e6f;
    wreck->Stat.Def = 1;
  }

  static float Lane(int lane) { return GameHost::BattleLaneHandler->Item(lane).y; }

  // Replaces the beast with one of that kind, `distance` short of the wreck.
  void Field(int id, float distance, int lane = 0) {
    auto& team = GameHost::BattleBeastGenerator->GenerateBeasts;
    for (const auto& each : std::exchange(team, {})) engine::Destroy(each->Host());
    GameHost::BattleBeastGenerator->EnterTheBattle(0, std::make_shared<BeastData>(id, 1, false, 1), false);
    beast = team.back();
    beast->SelfData->SetStamina(beast->Stat.MaxStamina());
    beast->SetCurrentState(ePawnState::Battle_ForceIdle);
    beast->SetPositionByLane({wreck->Position().x - distance, Lane(lane), 0});
    beast->TargetWreck = wreck;
  }

  Vec3 Muzzle() const { return beast->Host()->FindDeep("ContactorA")->Position(); }

  // A record that counts how often it is finished and cleared.
  AttrPtr Record(eProjectileType type, Ref<Beast> owner, Vec3 target) {
    const AttrPtr attr = owner ? GameHost::GameDB->GetProjectileAttr(type, owner->Host(), owner->SkillPower())
                               : GameHost::GameDB->GetProjectileAttr(type);
    attr->TargetPosition = target;
    attr->AffectAmount = 10;
    attr->CriRatio = -1;
    attr->OnActFinish = [this] { ++finishes; };
    attr->OnProjectilePlayerDeath = [this](Ref<ProjectilePlayer>) { ++deaths; };
    finishes = deaths = 0;
    return attr;
  }

  Ref<ProjectilePlayer> Fire(eProjectileType type, const AttrPtr& attr, Vec3 from) {
    ProjectileRes* res = GameHost::ProjectileResFactory->GetProjectileResByBeastID(type, beast->Stat.ID());
    const auto player = res->ProjectileTemplate->Host()->CloneAt(from)->Get<ProjectilePlayer>();
    player->Initialize(res, attr, GameHost::Bind->Battle->SkillProjectileTrans);
    player->Play();
    return player;
  }

  // Calls `fire`, plays until the shot is cleared, and counts the frames in which the wreck was hurt.
  int HitsOf(const Action& fire) {
    float health = wreck->Stat.HP;
    int hits = 0;
    fire();
    Game().WaitUntil(
        [&] {
          hits += std::exchange(health, wreck->Stat.HP) > wreck->Stat.HP;
          return deaths > 0;
        },
        20, "the shot to end");
    EXPECT_EQ(finishes, 1);
    return hits;
  }

  Ref<Wreck> wreck;
  Ref<Beast> beast;
  int finishes = 0, deaths = 0;
};
