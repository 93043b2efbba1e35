/*
 * Holds the two ways a troop shoots, both as coroutines that the troop starts and that run on over
 * several frames. Gunfire settles its damage itself and draws a trail to the point hit or missed,
 * while missiles hand the power to a pooled projectile. Both move the troop back and forth through
 * the rebound callback. The ranges are worked out from the owner's present position on each call,
 * so they follow it.
 */
#include "battle/actors/TroopAttack.h"

#include "battle/actors/Troop.h"
#include "battle/stage/flow/GameHostBattle.h"
#include "battle/stage/projectile/ProjectilePool.h"
#include "core/fx/DeactiveFXPool.h"
#include "data/GameData.h"
#include "data/ProjectileAttr.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

// Seconds of rest after a shot's recoil has ended, on top of the frames that the shot itself
// takes.
constexpr float kShotGap = 0.1f;

}  // namespace

RangeXInfo TroopAttackAttr::LeftAttackRange() const {
  return RangeCreator::GetRangeX(eRangePivot::Left, owner->Position().x, AttackRange);
}

RangeXInfo TroopAttackAttr::RightAttackRange() const {
  return RangeCreator::GetRangeX(eRangePivot::Right, owner->Position().x, AttackRange);
}

RangeXInfo TroopAttackAttr::AttackRangeByLookAt() const {
  return owner->IsLookAtLeft() ? LeftAttackRange() : RightAttackRange();
}

// Gunfire

TroopNormalAttack::TroopNormalAttack(Ref<Troop> troop, int oneTimeAttackCnt, Ref<Object> fireSpawn,
                                     Rebound reboundTroop, SortTrail locusSortingOrder)
    : oneTimeAttackCnt(oneTimeAttackCnt),
      troop(troop),
      fireSpawn(fireSpawn),
      reboundTroop(std::move(reboundTroop)),
      locusSortingOrder(std::move(locusSortingOrder)) {}

Routine TroopNormalAttack::ExecuteAttack() {
  // The attack check is repeated before each shot, so a burst can end early. It comes after the
  // count, so it is not asked once the shots are used up.
  for (int shot = 0; shot < oneTimeAttackCnt && GameHost::AttemptAttackToBeast(troop); ++shot) {
    reboundTroop(true);
    troop->PlayShootSound();
    const Vec2 muzzle = fireSpawn->Position();
    const auto flashes =
        troop->IsGroundRole() ? GameHost::Troop_GroundShootFXPool() : GameHost::Troop_FlyShootFXPool();
    const Ref<Object> flash = flashes->PopObj(muzzle)->Host();
    // The facing is -1 or 1, which mirrors the flash for a flyer that looks right.
    flash->SetLocalScale({troop->FaceDir().x, flash->LocalScale().y, flash->LocalScale().z});
    const Ref<FXDeactiveSelf> trail = GameHost::TroopFireLocusFXPool()->PopObj(muzzle);
    locusSortingOrder(trail);
    // The trail spends a frame at the muzzle, so that its line begins there. The damage therefore
    // falls one frame after the flash.
    co_await NextFrame();

    // The trail draws itself along the way that it is moved.
    trail->Host()->SetPosition(Vec3(hitOrMiss(), 0));
    // Gives the moved trail a frame at its end point before it is stopped.
    co_await NextFrame();

    reboundTroop(false);
    trail->Stop();
    co_await Seconds(kShotGap);
  }
}

// Returns the point where the trail ends. A successful roll deals the damage at once; if no beast
// is found, the zero vector comes back and the shot counts as a miss.
Vec2 TroopNormalAttack::hitOrMiss() const {
  if (GameHost::IsHitSuccessByTroop()) {
    const Vec2 hit = GameHost::SendDamageToClosestAnyRoleBeast(troop->TargetRange(), troop->Stat.Power);
    // The beast may have left since the shot began.
    if (hit != Vec2(0)) return hit;
  }
  const bool isGround = troop->IsGroundRole();
  const float rise = isGround ? Random::Range(6.f, 9.f) : Random::Range(-2.5f, 0.f);
  const float reach = isGround ? Random::Range(5.f, 13.f) : Random::Range(10.f, 18.f);
  // Ground shots miss upwards, flyers' shots level or downwards. From a muzzle at (20, 3), facing
  // left with a reach of 8 and a rise of 7, the miss is at (12, 10).
  const Vec2 miss = Vec2(fireSpawn->Position()) + Vec2(reach * troop->FaceDir().x, rise);
  GameHost::TroopMissileShootFXPool()->PopObj(miss);
  return miss;
}

// Missiles

TroopMissileAttack::TroopMissileAttack(Ref<Troop> owner, Rebound reboundTroop)
    : owner(owner), reboundTroop(std::move(reboundTroop)) {}

Routine TroopMissileAttack::ExecuteAttack() {
  // Asked once for the whole salvo, unlike gunfire, which asks before each shot.
  if (!GameHost::AttemptAttackToBeast(owner)) co_return;
  GameHost::Troop_GroundShootFXPool()->PopObj(owner->Attr.FireSpawnPos());
  owner->PlayShootSound();
  for (int missile = 0; missile < owner->Attr.OneTimeAttackCount; ++missile) {
    // The troop may have died during the pause. Testing before the recoil starts means that no
    // recoil is left half done.
    if (owner->CurrentState() == ePawnState::Battle_Death) co_return;
    reboundTroop(true);
    launch();
    co_await NextFrame();
    reboundTroop(false);
    co_await Seconds(kShotGap);
  }
  co_await NextFrame();
}

void TroopMissileAttack::launch() const {
  auto attr = GameHost::GameDB->GetProjectileAttr(eProjectileType::Troop_Missile);
  attr->Force = Random::Range(12.f, 15.f);
  // A troop's power is the damage of one shot, and is set only once the whole stage stands.
  attr->AffectAmount = owner->Stat.Power;
  attr->Spread = Random::Range(0.f, 1.f);
  // Missiles fly left whichever way the owner faces. A rise of 0.5 climbs one unit for every two
  // across.
  attr->FireDir = {-1, Random::Range(0.175f, 0.75f)};
  GameHost::Troop_MissileProjectilePool()->PopObj(owner->Attr.FireSpawnPos(), attr);
}
