// The templates that a stage is made of.
#pragma once

class FXElements;
class MapElements;
class ResourceLinker;

namespace content {

// Five maps for each theme, and the zones.
void FillMaps(MapElements& catalogue);
void FillWrecks(ResourceLinker& catalogue);
void FillBollards(ResourceLinker& catalogue);
// Gold, meat and candy.
void FillLoot(FXElements& catalogue);

}  // namespace content
