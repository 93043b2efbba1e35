// The five lanes of the road. Lane 0 is the lowest, and its height is the ground line that shots aim at.
#pragma once

#include <array>

#include "battle/stage/LaneInfo.h"

class BattleLaneHandler {
 public:
  static constexpr int TOTAL_LANE_NUM = 5;
  // From the bottom left corner of the battle view.
  static constexpr Vec2 kFirstLaneOffset{-7.3f, 1.2f};
  static constexpr float kLaneGap = 0.468f;

  // In the default sorting layer: who stands in a lower lane is drawn in front.
  static constexpr int DrawingOrder(int laneNum) { return TOTAL_LANE_NUM - laneNum; }

  // After the screen has been measured.
  void Initialize();
  void ListenToStageChangeEvent();

  // The lane's position.
  Vec3 Item(int laneNum) const { return activeLaneInfos.at(laneNum).info.LanePos; }
  Vec3 operator[](int laneNum) const { return Item(laneNum); }

  // A lone beast always gets one of the middle lanes.
  LaneInfo RequestEmptyLane() const;
  void UpdateUsedLaneInfo(int laneNumber, bool isUsed);

 private:
  struct Lane {
    LaneInfo info;
    bool isUsed = false;
  };

  std::array<Lane, TOTAL_LANE_NUM> activeLaneInfos;
};
