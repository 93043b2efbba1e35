#include "core/assets/BossElements.h"

#include <algorithm>

void BossElements::InitializeElement(Dictionary<int, Ref<Object>>& bossDic) {
  std::ranges::stable_sort(bossSets, {}, &BossSet::SubId);
  auto repeats = std::ranges::unique(bossSets, {}, &BossSet::SubId);
  bossSets.erase(repeats.begin(), repeats.end());
  for (const auto& boss : bossSets) bossDic.Add(boss.SubId, boss.MapTemplate);
}
