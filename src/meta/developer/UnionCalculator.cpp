/*
 * Counts the merges behind one beast of the target grade, doubling with each grade further down,
 * and writes them out as a text grouped by grade and by price.
 */
#include "meta/developer/UnionCalculator.h"

#include <map>
#include <stdexcept>

#include "engine/text/Format.h"

using engine::Format;

int UnionCalculator::getCost(int grade) {
  // Each price with the last grade that pays it.
  constexpr std::pair<int, int> kBands[] = {{4, 5},    {8, 30},   {12, 60},  {16, 150},
                                            {20, 300}, {22, 600}, {25, 1000}};
  // The bands ascend, so the first that fits is right: grade 5 fails the 4 and pays 30.
  for (const auto& [lastGrade, cost] : kBands) {
    if (grade <= lastGrade) return cost;
  }
  return 2000;
}

std::string UnionCalculator::CalcUnionMeatCount(int targetGrade) {
  if (targetGrade < 1 || targetGrade > kTopGrade)
    throw std::out_of_range(Format("The merge calculator has no grade {0}", targetGrade));

  int total = 0;
  std::map<int, int> mergesByCost;
  std::string merges, held, meat;
  for (int grade = 1; grade < kTopGrade; ++grade) {
    // Every merge takes two beasts, each made by a merge of the grade below.
    const int count = grade < targetGrade ? 1 << (targetGrade - 1 - grade) : 0;
    // Target 4 needs 4, 2 and 1 merges, in all 7. Target 30 comes to 2^29 - 1, which still fits an
    // int.
    total += count;
    // Grades of one price add up here; a count of 0 still gives its price a line.
    mergesByCost[getCost(grade)] += count;
    merges += Format("{0} 등급 :\t{1} 번\n", grade, count);
    held += Format("{0} 등급 :\t{1} 마리\n", grade, grade == targetGrade ? 1 : 0);
  }
  for (const auto& [cost, count] : mergesByCost) meat += Format("{0} 등급 :\t{1} 번\n", cost, count);

  return Format("합성 횟수 총 {0} 번\n\n", total) + merges + "\n현재 괴수\n\n" + held + "\n고기 소비\n\n" +
         meat;
}
