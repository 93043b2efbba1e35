// The assets as the game data sees them.
#pragma once

#include "data/FloorsAbove.h"

class AssetsSide : public AssetSide {
 public:
  Dictionary<eTable, std::string> AllTables() const override;
  const std::string* BuildInfoText() const override;
};
