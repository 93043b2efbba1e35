// The kinds of goods in the shop. Those named IAP cost real money.
#pragma once

#include "engine/base/Enum.h"

ENUM(eShopGoods, IAP, SpeedBuff, MeatGold, MeatEgg, IAP_Package, IAP_Growth, IAP_Lobby_First,
     IAP_Lobby_Growth);
