// The templates that a stage is made of.
#pragma once

class FXElements;
class MapElements;
class ResourceLinker;
class SpawnTemplateElements;

namespace content {

// Five maps for each theme, and the zones.
void FillMaps(MapElements& catalogue);
void FillWrecks(ResourceLinker& catalogue);
void FillBollards(ResourceLinker& catalogue);
void FillTroops(ResourceLinker& catalogue);
void FillProps(ResourceLinker& catalogue);
void FillSpawns(SpawnTemplateElements& catalogue);
// The two support units and the supply box.
void FillSupport(FXElements& catalogue);
// Gold, meat and candy.
void FillLoot(FXElements& catalogue);

}  // namespace content
