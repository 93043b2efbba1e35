// The blocks of the ids of what stands on a stage, and what each block holds. An id is its kind's base, plus
// its theme (a thousand for every 200 stages), plus its region (a hundred), plus its number; IDFinder works
// them out for a stage. Content makes a template for every id below and for no other, so these are all that
// IDFinder can find.
#pragma once

#include <array>

#include "data/eTroopRole.h"

namespace content_id {

inline constexpr int kWreck = 2100000;
inline constexpr int kBollard = 2200000;
inline constexpr int kTroop = 2300000;
inline constexpr int kProb = 2400000;
inline constexpr int kMap = 3000000;
inline constexpr int kBossMap = 3100000;
inline constexpr int kBoss = 4100000;
// A kind's ids lie below its base plus this.
inline constexpr int kKindBlock = 100000;

// A theme's id, as it stands in the names of its art and the ids of its templates. The tenth is 0.
inline constexpr std::array kThemes{1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000, 0};

// Each theme's buildings and bollards, by region and number: 1xx in the fields, 2xx on the way into the city,
// 3xx in the city and 4xx on the way out.
inline constexpr int kWreckNumbers[] = {101, 102, 201, 202, 301, 302, 303, 401};
inline constexpr int kBollardNumbers[] = {101, 102, 103, 201, 202, 203, 301, 302, 303, 401};

// Troops and props come by army: neighbouring themes share one, under the id of the first of them. Every
// troop may stand in every region.
inline constexpr int kArmies[] = {1000, 4000, 7000, 9000};
inline constexpr int kPropNumbers[] = {1, 2, 3, 4, 101, 301};

struct TroopKind {
  int number;
  eTroopRole role;
  eTroopFire fire;
  eTroopSize size;
  // A troop's damage a second is given, so more shots are only weaker ones.
  int shots;
};

inline constexpr TroopKind kTroopKinds[] = {
    {1, eTroopRole::Ground, eTroopFire::Normal, eTroopSize::Normal, 2},  // soldier
    {2, eTroopRole::Ground, eTroopFire::Normal, eTroopSize::Normal, 3},  // light car
    {3, eTroopRole::Ground, eTroopFire::Normal, eTroopSize::Large, 1},   // tank
    {4, eTroopRole::Ground, eTroopFire::Missile, eTroopSize::Large, 2},  // launcher
    {5, eTroopRole::Fly, eTroopFire::Normal, eTroopSize::Normal, 3},     // gunship
    {6, eTroopRole::Fly, eTroopFire::Missile, eTroopSize::Large, 2},     // bomber
};

}  // namespace content_id
