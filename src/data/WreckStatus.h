// The numbers of one building, bollard, troop or boss.
#pragma once

#include <cstdint>

#include "engine/scene/Ref.h"

struct WreckStatus {
  int ID = 0;
  float MaxHP = 0;
  float HP = 0;
  float Def = 0;  // damage is divided by it
  int64_t CrackTotalGold = 0;
  int64_t RemainGold = 0;  // what hits can still loot
  double GoldPerDamage = 0;
  float Power = 0;
  float MoveSpeed = 0;

  float HPRate() const { return HP / MaxHP; }

  // What it may drop when it breaks.
  int64_t DropGold() const;
  float DropChanceGold() const;
  float DropChanceMeat() const;
  float DropChanceCandy() const;

  Ref<Object> Template() const;
};
