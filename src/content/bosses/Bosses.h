// The bosses' templates, and the scenery of their coming and going. See docs/bosses.md.
#pragma once

#include "engine/scene/Ref.h"

class BossElements;
class UIBossScreenWarning;

namespace content {

void FillBosses(BossElements& catalogue);

// Gives a boss map its BossClearFXHandler. `bossX` is where the boss stands, in the map's own x.
void AddFireworks(Ref<Object> map, float bossX);

// Fills `area`, the battle's part of the screen.
Ref<UIBossScreenWarning> BuildBossWarning(Ref<Object> area);

}  // namespace content
