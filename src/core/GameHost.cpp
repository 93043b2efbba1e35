/*
 * Works out the stage's place in its period, where an exact multiple counts as the last place.
 */
#include "core/GameHost.h"

#include "data/UserProperty.h"

namespace GameHost {

void updateStagePeriodIndex() {
  const int remainder = static_cast<int>(UserProperty::CurrentStage % STAGE_PERIOD);
  StagePeriodIndex = remainder == 0 ? STAGE_PERIOD : remainder;
}

}  // namespace GameHost
