// One shot. GameData::GetProjectileAttr starts it and the shooter completes it. It is held by shared_ptr, as
// the shooter and the projectile may both keep it.
#pragma once

#include <functional>

#include "data/RewardChance.h"
#include "engine/base/Action.h"
#include "engine/base/Math.h"
#include "engine/scene/Ref.h"

class ProjectilePlayer;

struct ProjectileAttr {
  Ref<Object> Owner;
  Ref<ProjectilePlayer> Player;
  Action OnActFinish = [] {};
  std::function<void(Ref<ProjectilePlayer>)> OnProjectilePlayerDeath;
  Vec3 TargetPosition{0};
  Vec2 FireDir{0};
  float LimitMagnitude = 0;
  float Force = 0;  // world units a second
  float Spread = 0;
  float AffectAmount = 0;  // damage or healing
  float AffectRange = 0;
  float AffectPeriod = 0;  // seconds between two of its AffectCount strikes
  int AffectCount = 0;
  float AffectDelay = 0;
  float CriRatio = 0;  // -1 for a hit that is not critical
  float MoveDist = 0;  // how far ahead of the shooter it aims
  ::RewardChance RewardChance;
};
