/*
 * Turns the boss list into a lookup by id; dropping repeated ids first keeps Add from meeting a
 * key twice.
 */
#include "core/assets/BossElements.h"

#include "core/Sorter.h"

void BossElements::InitializeElement(Dictionary<int, Ref<Object>>& bossDic) {
  Sorter::SortDistinct(bossSets, &BossSet::SubId);
  for (const auto& boss : bossSets) bossDic.Add(boss.SubId, boss.MapTemplate);
}
