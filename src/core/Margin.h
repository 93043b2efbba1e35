// World units added on either side of an x-range.
#pragma once

struct Margin {
  constexpr Margin(float left = 0, float right = 0) : left(left), right(right) {}

  float left, right;
};
