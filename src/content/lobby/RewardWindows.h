// The windows for a new beast and for a new account level.
#pragma once

#include "content/kit/Kit.h"
#include "content/lobby/LobbyLayout.h"

namespace content {

void BuildRewardWindows(const LobbyStage& stage);

// Two pieces that the pack windows use too: rays that fill a tile, and a dark plate with an icon and an
// amount.
void BuildRays(kit::Node tile, float alpha = 0.6f);
Ref<engine::Text> RewardPlate(kit::Node parent, std::string name, std::string_view icon, Vec2 size,
                              Vec2 at = {0, 0});

}  // namespace content
