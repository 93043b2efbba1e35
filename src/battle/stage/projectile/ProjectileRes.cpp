/*
 * Carries out the actions of a shared projectile descriptor and writes one beast's look and hit
 * sounds into it. The setters overwrite the fields in place, so they belong right before the
 * descriptor is read.
 */
#include "battle/stage/projectile/ProjectileRes.h"

#include <algorithm>

#include "battle/actors/BeastSound.h"
#include "battle/stage/flow/GameHostBattle.h"
#include "battle/stage/projectile/ProjectileBehaviours.h"
#include "battle/stage/projectile/ProjectilePlayerElements.h"
#include "core/App.h"

// A part is unset until a projectile has filled it in, hence the tests.
void ProjectileRes::StopAllBehaviors() {
  if (OnMove) OnMove->AllStop();
  if (OnJudge) OnJudge->AllStop();
  if (OnPerform) OnPerform->AllStop();
}

std::string ProjectileRes::RandomSoundFileName() const {
  if (SoundFileNames.empty()) return "";
  // Relies on Range leaving out its upper bound: with two names the index has to be 0 or 1.
  return SoundFileNames[engine::Random::Range(0, static_cast<int>(SoundFileNames.size()))];
}

void ProjectileRes_Beast::SetProjectileTemplateByBeastID(int beastID) {
  using Shots = ProjectilePlayerElements;
  // The rows hold pointers to members, so the table keeps no asset itself and the catalogue is
  // read at each call. Beast 1000291, for example, gets beast_Long_Laser.
  static const std::pair<Ref<ProjectilePlayer> Shots::*, std::vector<int>> kUsers[] = {
      {&Shots::beast_Fly_Poison, {1000030, 1000031, 1000150, 1000151}},
      {&Shots::beast_Long_Fire, {1000040, 1000041}},
      {&Shots::beast_Fly_Energy, {1000060, 1000061, 1000120, 1000121}},
      {&Shots::beast_Long_Normal, {1000080, 1000081, 1000160, 1000161, 1000260, 1000261}},
      {&Shots::beast_Long_Wind, {1000110, 1000111}},
      {&Shots::beast_Fly_Fire, {1000190, 1000191, 1000240, 1000241, 1000270, 1000271}},
      {&Shots::beast_Long_Laser, {1000200, 1000291}},
      {&Shots::beast_Long_Laser2, {1000201, 1000290}},
      {&Shots::beast_Long_Energy, {1000230, 1000231}},
      {&Shots::beast_TankerAndClose_GodSeries, {1000310, 1000311}},
      {&Shots::beast_Fly_Planet, {1000330}},
      {&Shots::beast_Fly_Planet2, {1000331}},
      {&Shots::beast_Long_Laser3, {1000340, 1000341}},
  };
  for (const auto& [shot, ids] : kUsers) {
    // An id without a row changes nothing. The loop runs on after a match, so an id put in two
    // rows would take the later one.
    if (std::ranges::count(ids, beastID) > 0)
      ProjectileTemplate = App::Instance()->ProjectilePlayerElements->*shot;
  }
}

void ProjectileRes_Beast::SetSoundFileNameByBeastID(int beastID) {
  SoundFileNames = GameHost::BeastSound->GetNormalAttackHitSFXName(beastID);
}
