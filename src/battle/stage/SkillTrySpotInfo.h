// A place on the road at which a marching beast tries its skill, once.
#pragma once

#include <algorithm>
#include <vector>

#include "data/eSkillType.h"

struct SkillTrySpotInfo {
  float SpotPosX = 0;
  bool IsChecked = false;
  // The skills that pass it by.
  std::vector<eSkillType> SkillFilter;

  void SetSkillFilter(std::vector<eSkillType> filter) { SkillFilter = std::move(filter); }
  bool IsFiltered(eSkillType type) const { return std::ranges::find(SkillFilter, type) != SkillFilter.end(); }
};
