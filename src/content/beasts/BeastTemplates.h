// The seventy beasts as the lobby and the battle clone them, and the gauge and outline that pawns wear.
#pragma once

class BeastElements;
class FXElements;

namespace content {

void FillBeasts(BeastElements& catalogue);
void FillPawnTrim(FXElements& catalogue);

}  // namespace content
