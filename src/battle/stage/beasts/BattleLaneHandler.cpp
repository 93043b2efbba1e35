/*
 * Works out where the lanes lie and picks one for each beast that asks. Initialize fills the table
 * the other methods read. A request does not mark its lane as used; that takes a separate call of
 * UpdateUsedLaneInfo.
 */
#include "battle/stage/beasts/BattleLaneHandler.h"

#include "core/GameHost.h"
#include "core/GameScreen.h"
#include "data/UserProperty.h"
#include "engine/base/Random.h"

void BattleLaneHandler::Initialize() {
  const Vec2 first = GameHost::GameScreen->BattleOffsetLeftBottom() + kFirstLaneOffset;
  for (int lane = 0; lane < TOTAL_LANE_NUM; ++lane) {
    activeLaneInfos[lane] = {.info = {lane, {first.x, first.y + lane * kLaneGap, 0}}};
  }
}

void BattleLaneHandler::ListenToStageChangeEvent() {
  for (Lane& lane : activeLaneInfos) lane.isUsed = false;
}

LaneInfo BattleLaneHandler::RequestEmptyLane() const {
  // The upper bound is left out, as the index lookups below rely on, so this gives lane 2 or 3,
  // used or not.
  if (UserProperty::BeastSlots.Count() == 1) return activeLaneInfos.at(engine::Random::Range(2, 4)).info;

  std::vector<LaneInfo> free;
  for (const Lane& lane : activeLaneInfos) {
    if (!lane.isUsed) free.push_back(lane.info);
  }
  // Sharing a lane does no harm.
  if (free.empty()) return activeLaneInfos.at(engine::Random::Range(0, TOTAL_LANE_NUM)).info;
  return free.at(engine::Random::Range(0, static_cast<int>(free.size())));
}

void BattleLaneHandler::UpdateUsedLaneInfo(int laneNumber, bool isUsed) {
  if (laneNumber >= 0 && laneNumber < TOTAL_LANE_NUM) activeLaneInfos[laneNumber].isUsed = isUsed;
}
