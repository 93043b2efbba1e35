// Stretches of the road, as every battle query takes them.
#pragma once

#include "core/Margin.h"

// World x, closed at both ends.
struct RangeXInfo {
  float StartX = 0;
  float EndX = 0;

  constexpr bool Contains(float x) const { return StartX <= x && x <= EndX; }
};

// Which way a range reaches from the given x.
enum class eRangePivot { Left, Center, Right };

struct RangeCreator {
  // A negative width gives a range that contains nothing.
  static constexpr RangeXInfo GetRangeX(eRangePivot pivot, float targetPosX, float range,
                                        Margin margin = {}) {
    switch (pivot) {
      case eRangePivot::Left:
        return {targetPosX - range - margin.left, targetPosX + margin.right};
      case eRangePivot::Right:
        return {targetPosX - margin.left, targetPosX + range + margin.right};
      default:
        return {targetPosX - range / 2 - margin.left, targetPosX + range / 2 + margin.right};
    }
  }
};
