// Every question about where the player's beasts stand. It is GameHost::BattleBeastGenerator->Finder.
//
// A beast is alive unless it is escaping. Lists are copies, and empty when nothing is found.
#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Ref.h"

class Beast;

class BattleBeastFinder {
 public:
  using Beasts = std::vector<Ref<Beast>>;

  // Keeps looking at that very list.
  BattleBeastFinder(const Beasts& beasts, Ref<Object> camera, float viewWidth);

  // The living, in list order.
  Beasts FindAliveBeasts() const;
  Ref<Beast> FindAliveBeast() const;
  Ref<Beast> FindOnBattleFlyOrLongRoleBeast() const;

  // The living, from the right.
  Beasts FindBeastOrderByDescRightSide() const;
  Ref<Beast> FindMostRightSideBeast() const;
  // This one alone leaves out a beast that stands exactly at `rangeMin`.
  Ref<Beast> FindClosestBeast(float rangeMin, float rangeMax) const;
  Ref<Beast> FindClosestGroundBeast(float rangeMin, float rangeMax) const;
  Beasts FindClosestTankerOrCloseRoleBeasts(float rangeMin, float rangeMax) const;

  // These count escaping beasts too. The first is ordered from the right.
  Beasts ClosestBeastsInScreen() const;
  Ref<Beast> FindMostLeftSideBeast(Ref<Beast> ignoreBeast) const;
  Beasts FindBeastsInRange(float rangeMin, float rangeMax) const;
  Beasts FindLeftSideBeastsByPos(Vec3 position) const;
  Beasts FindRightSideBeastsByPos(Vec3 position) const;

  static bool IsMutant(int beastID) { return (beastID - 1000000) % 10 == 1; }

 private:
  const Beasts& generateBeasts;
  Ref<Object> battleCamTrans;
  // The view's whole width, so that beasts a little way off screen still count.
  float screenHalfWidth;
};
