// What a troop's template says about it. Start-up copies this into the troop's TroopDB.
#pragma once

#include <vector>

#include "data/eMapType.h"
#include "data/eTroopRole.h"
#include "engine/scene/Component.h"

class TroopPredefinedData : public engine::Component {
 public:
  std::vector<eMapType> CoverageRegion;
  eTroopSize Size = eTroopSize::Normal;
  eTroopRole Role = eTroopRole::Ground;
  eTroopFire FireType = eTroopFire::Normal;
  int OntTimeShootCount = 0;
};
