// The catalogue of bosses.
#pragma once

#include <vector>

#include "core/assets/Asset.h"
#include "engine/base/Dictionary.h"
#include "engine/scene/Ref.h"

class BossElements : public Asset {
 public:
  struct BossSet {
    int SubId = 0;
    // The boss itself, in spite of the name.
    Ref<Object> MapTemplate;
  };

  std::vector<BossSet> bossSets;

  // Keeps the first set of each id, sorts them, and adds them to `bossDic`.
  void InitializeElement(Dictionary<int, Ref<Object>>& bossDic);
};
