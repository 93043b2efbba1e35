/*
 * Scans the generator's own list afresh at every call and caches nothing, so an answer holds only
 * for the moment it is given. Plain searches keep the list's order, while the ordered ones sort a
 * copy by x, largest first.
 */
#include "battle/stage/beasts/BattleBeastFinder.h"

#include "battle/actors/Beast.h"
#include "battle/stage/projectile/RangeCreator.h"

namespace {

using Beasts = BattleBeastFinder::Beasts;

float X(const Ref<Beast>& beast) { return beast->Position().x; }
bool IsAlive(const Ref<Beast>& beast) { return beast->CurrentState() != ePawnState::Battle_Escape; }

template <class Test>
Beasts Where(const Beasts& beasts, Test test) {
  Beasts found;
  std::ranges::copy_if(beasts, std::back_inserter(found), test);
  return found;
}

// Null when nothing passes the test.
template <class Test>
Ref<Beast> First(const Beasts& beasts, Test test) {
  const auto found = std::ranges::find_if(beasts, test);
  return found == beasts.end() ? nullptr : *found;
}

// Of two that stand level, the earlier in the list. Troops ask this every frame, so it makes no list.
template <class Test>
Ref<Beast> RightmostAlive(const Beasts& beasts, Test test) {
  Ref<Beast> best;
  for (const auto& beast : beasts) {
    // The strict comparison keeps the earlier of two that stand level.
    if (IsAlive(beast) && test(beast) && (!best || X(beast) > X(best))) best = beast;
  }
  return best;
}

// Takes its list by value, so the sort never disturbs the caller's. Being stable, it leaves level
// beasts in list order.
Beasts FromTheRight(Beasts beasts) {
  std::ranges::stable_sort(beasts, std::greater(), X);
  return beasts;
}

}  // namespace

// The list is held by reference: it must outlive the finder, and what is added to it later is seen
// at once.
BattleBeastFinder::BattleBeastFinder(const Beasts& beasts, Ref<Object> camera, float viewWidth)
    : generateBeasts(beasts), battleCamTrans(camera), screenHalfWidth(viewWidth) {}

Beasts BattleBeastFinder::FindAliveBeasts() const { return Where(generateBeasts, IsAlive); }

Ref<Beast> BattleBeastFinder::FindAliveBeast() const { return First(generateBeasts, IsAlive); }

Ref<Beast> BattleBeastFinder::FindOnBattleFlyOrLongRoleBeast() const {
  return First(generateBeasts,
               [](const auto& beast) { return IsAlive(beast) && beast->IsRoleByFlyOrLong(); });
}

Beasts BattleBeastFinder::FindBeastOrderByDescRightSide() const { return FromTheRight(FindAliveBeasts()); }

Ref<Beast> BattleBeastFinder::FindMostRightSideBeast() const {
  return RightmostAlive(generateBeasts, [](const auto&) { return true; });
}

// With a range of 10 to 20, a beast at 10 is left out and one at 20 is found.
Ref<Beast> BattleBeastFinder::FindClosestBeast(float rangeMin, float rangeMax) const {
  return RightmostAlive(generateBeasts,
                        [=](const auto& beast) { return rangeMin < X(beast) && X(beast) <= rangeMax; });
}

Ref<Beast> BattleBeastFinder::FindClosestGroundBeast(float rangeMin, float rangeMax) const {
  return RightmostAlive(generateBeasts, [range = RangeXInfo{rangeMin, rangeMax}](const auto& beast) {
    return range.Contains(X(beast)) && !beast->IsRoleByFly();
  });
}

Beasts BattleBeastFinder::FindClosestTankerOrCloseRoleBeasts(float rangeMin, float rangeMax) const {
  // FindBeastsInRange() lets escaping beasts through, so they are sifted out here.
  return FromTheRight(Where(FindBeastsInRange(rangeMin, rangeMax),
                            [](const auto& beast) { return IsAlive(beast) && !beast->IsRoleByFlyOrLong(); }));
}

Beasts BattleBeastFinder::ClosestBeastsInScreen() const {
  // With the camera at 30 and a stored width of 20, beasts from x 10 onwards count. There is no
  // limit on the right.
  const float left = battleCamTrans->Position().x - screenHalfWidth;
  return FromTheRight(Where(generateBeasts, [left](const auto& beast) {
    return beast->CurrentState() != ePawnState::Battle_Spawn && X(beast) >= left;
  }));
}

// `ignoreBeast` must not be null, as its serial is read to leave it out.
Ref<Beast> BattleBeastFinder::FindMostLeftSideBeast(Ref<Beast> ignoreBeast) const {
  const Beasts others = Where(generateBeasts, [serial = ignoreBeast->SelfData->Serial](const auto& beast) {
    return beast->SelfData->Serial != serial;
  });
  // The minimum of an empty range is undefined, so that case is answered first.
  return others.empty() ? nullptr : std::ranges::min(others, {}, X);
}

Beasts BattleBeastFinder::FindBeastsInRange(float rangeMin, float rangeMax) const {
  const RangeXInfo range{rangeMin, rangeMax};
  return Where(generateBeasts, [range](const auto& beast) { return range.Contains(X(beast)); });
}

// A beast exactly at `position` is on neither side, here or in FindRightSideBeastsByPos().
Beasts BattleBeastFinder::FindLeftSideBeastsByPos(Vec3 position) const {
  return Where(generateBeasts, [position](const auto& beast) { return X(beast) < position.x; });
}

Beasts BattleBeastFinder::FindRightSideBeastsByPos(Vec3 position) const {
  return Where(generateBeasts, [position](const auto& beast) { return X(beast) > position.x; });
}
