// The element catalogues and resource linkers. Each area fills its own entries, in a file of its own.
#pragma once

class UIElements;

namespace content {

void RegisterCatalogues();

// The icons of upgrades, inventions, quests, equipment and shop goods.
void FillIcons(UIElements& catalogue);

}  // namespace content
