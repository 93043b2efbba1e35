// The effects of the catalogue.
#pragma once

class FXElements;

namespace content {

// Every entry but the loot, the gauge, the support units, the supply box and the cage.
void FillEffects(FXElements& effects);

}  // namespace content
