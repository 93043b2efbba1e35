/*
 * Finds a beast's battle scale in a table of base ids, in which the id one above a row's shares
 * that row, and derives the gauge's scale from the result.
 */
#include "battle/actors/BattleBeastScaler.h"

namespace {

constexpr float kUsualScale = 10;

struct SpeciesScale {
  int id;
  float scale;
  float mutantFactor = 1;
};

constexpr SpeciesScale kScales[] = {
    {1000010, 11.5f}, {1000030, 6},     {1000040, 8},       {1000060, 9},
    {1000080, 9.5f},  {1000110, 12.5f}, {1000120, 9, 1.1f}, {1000150, 7, 1.2f},
    {1000180, 11},    {1000190, 11.5f}, {1000200, 8.5f},    {1000260, 11.5f},
    {1000270, 11.5f}, {1000280, 11.5f}, {1000290, 11.5f},   {1000300, 11.5f},
};

}  // namespace

Vec3 BattleBeastScaler::FindBeastScale(int beastID) const {
  for (const SpeciesScale& species : kScales) {
    if (beastID == species.id) return Vec3(species.scale);
    // 1000121 gets 9 * 1.1 = 9.9. A row without a factor gives both ids the same scale.
    if (beastID == species.id + 1) return Vec3(species.scale * species.mutantFactor);
  }
  return Vec3(kUsualScale);
}

Vec3 BattleBeastScaler::FindBeastGaugeScale(int beastID) const {
  // At scale 6 the gauge gets 0.15 * 10 / 6 = 0.25. Under its parent that makes 1.5, the same as
  // for any other beast.
  return GAUGE_DEFAULT_SCALE * kUsualScale / FindBeastScale(beastID);
}
