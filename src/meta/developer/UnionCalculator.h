// What it takes to merge one beast of a grade from beasts of the first, with no luck at all.
#pragma once

#include <string>

struct UnionCalculator {
  static constexpr int kTopGrade = 30;

  // A report of the merges at each grade, the beasts left, and the merges at each price in meat. Throws for a
  // grade outside 1 to kTopGrade.
  static std::string CalcUnionMeatCount(int targetGrade);
  // The meat for merging two beasts of that grade.
  static int getCost(int grade);
};
