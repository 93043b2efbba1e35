// The pages on which the player admires what has been discovered and beaten.
#pragma once

#include "content/lobby/LobbyLayout.h"

class UICollectionReward;

namespace content {

void BuildBook(const LobbyStage& stage);
void BuildBossLibrary(const LobbyStage& stage);

// What the two share.
namespace collection {

inline constexpr int kUnknownName = 50610001;
inline constexpr Color kMaskColor = Color::Hex(0x6b5590);

// A dark shape under a question mark. Code gives it its sprite.
Ref<engine::Image> Silhouette(kit::Node mask, const kit::Place& place);
// Fills the reward's object with a glowing button.
void BuildPrize(UICollectionReward& reward, int word = kit::kNoWord);

}  // namespace collection
}  // namespace content
