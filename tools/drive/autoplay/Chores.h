// The automatic player's chores. Each looks at the game, does what is worth doing just now, and returns.
#pragma once

#include "drive/autoplay/Hands.h"

namespace drive {

// Pen.cpp: merges, summons, and clears out what will never find a partner.
void TendPen(Hands& hands);

// Lanes.cpp: fields the strongest beasts, and relieves the tired.
void TendLanes(Hands& hands);

// Gold.cpp: buys whatever adds most to the team's damage for its price.
void SpendGold(Hands& hands);

// Candy.cpp
void SpendCandy(Hands& hands);

// Equipment.cpp: wears the best, cooks the next best and throws the worst away.
void TendEquipment(Hands& hands);

// Errands.cpp
void ClaimRewards(Hands& hands);
void BuyMeat(Hands& hands);
void FireSupport(Hands& hands);
void WatchEnding(Hands& hands);
void ChooseLowFrameRate(Hands& hands);

// Adverts.cpp: twelve an hour at most.
class Adverts {
 public:
  void Watch(Hands& hands);

 private:
  bool watchOne(Hands& hands);

  // In real time.
  double nextAt = 0;
  bool wantsSupplyBox = false;
};

}  // namespace drive
