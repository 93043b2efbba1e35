/*
 * Keeps the list of what can be bought for money and translates between the game's ids and the
 * store's. Initialize copies the fixed table into products once, keyed by the game's id. A
 * purchase goes out through BuyProduct, which looks the product up and passes the store's id to
 * AdManager; a payment comes back with the store's id, and FindByStoreId turns it into the product
 * again. Lookups in products find nothing until Initialize has run, whereas ChangeIAPId reads the
 * table itself.
 */
#include "meta/shop/IAPSystem.h"

#include "meta/shop/PackIds.h"
#include "platform/AdManager.h"

namespace Pellowick::Service {
namespace {

using enum eShopGoods;

// One row of the table. The number in an id is no guide to the contents: the candy pack whose id
// ends in price5000 holds 4000 candy and a bonus of 300. price and shownPrice are also
// independent, so a change to one needs a look at the other.
struct Listing {
  const char *id, *storeId, *shownPrice;
  double price;
  int candy, bonus;
  double gold;
  eShopGoods type;
  const char *reason, *description;
  // Where it is not the description.
  const char* name = nullptr;
};

// clang-format off
constexpr Listing kCatalogue[] = {
    {"com.tmx.candy.price2000", "com.lumenfold.quillory.diamonds20",
     "￥18", 19.9, 2000, 0, 0, MeatEgg, "twenty", "EGG_1"},
    {"com.tmx.candy.price5000", "com.lumenfold.quillory.diamonds40",
     "￥40", 39.9, 4000, 300, 0, MeatEgg, "forty", "EGG_2"},
    {"com.tmx.candy.price10000", "com.lumenfold.quillory.diamonds80",
     "￥78", 79.9, 8000, 800, 0, MeatEgg, "eighty", "EGG_3"},
    {"com.tmx.candy.price30000", "com.lumenfold.quillory.diamonds250",
     "￥198", 249.9, 25000, 3000, 0, MeatEgg, "twohundred", "EGG_4"},
    {"com.tmx.candy.price50000", "com.lumenfold.quillory.diamonds400",
     "￥328", 399.9, 40000, 10000, 0, MeatEgg, "fourhundred", "EGG_5"},
    {"com.tmx.candy.price100000", "com.lumenfold.quillory.diamonds600",
     "￥648", 599.9, 70000, 20000, 0, MeatEgg, "eighthundred", "EGG_6"},
    {"com.tmx.pack.onetime.first.price5000", "com.lumenfold.quillory.firstgift.39",
     "￥50", 39.9, 5000, 5000, 0, MeatEgg, "gift1", "Pack_ain app", "Special 1st Purchase PACK A"},
    {"com.tmx.pack.onetime.first.price10000", "com.lumenfold.quillory.firstgift.99",
     "￥98", 99.9, 11000, 11000, 0, MeatEgg, "gift2", "Pack_bin app", "Special 1st Purchase PACK B"},
    {"com.tmx.pack.onetime.first.price30000", "com.lumenfold.quillory.firstgift.259",
     "￥188", 259.9, 20000, 20000, 0, MeatEgg, "gift3", "Pack_cin app", "Special 1st Purchase PACK C"},
    {"com.tmx.pack.onetime.first.price50000", "com.lumenfold.quillory.firstgift.459",
     "￥328", 459.9, 35000, 35000, 0, MeatEgg, "gift4", "Pack_din app", "Special 1st Purchase PACK D"},
    {"com.tmx.onetime.growup.price10000", "com.lumenfold.quillory.growgift1",
     "￥78", 75.9, 10000, 0, 1e8, IAP_Lobby_Growth, "grow_gift", "GrowUpPackage1"},
    {"com.tmx.onetime.growup.price30000", "com.lumenfold.quillory.growgift2",
     "￥128", 199.9, 15000, 0, 1e11, IAP_Lobby_Growth, "grow_gift", "GrowUpPackage2"},
    {"com.tmx.onetime.growup.price60000", "com.lumenfold.quillory.growgift3",
     "￥188", 299.9, 20000, 0, 1e14, IAP_Lobby_Growth, "grow_gift", "GrowUpPackage3"},
    {"com.tmx.onetime.growup.price100000", "com.lumenfold.quillory.growgift4",
     "￥328", 499.9, 35000, 0, 1e17, IAP_Lobby_Growth, "grow_gift", "GrowUpPackage4"},
    {"com.tmx.onetime.growup.price300000", "com.lumenfold.quillory.growgift5",
     "￥648", 699.9, 70000, 0, 1e19, IAP_Lobby_Growth, "grow_gift", "GrowUpPackage5"},
    {packs::kFirstGift, packs::kFirstGift,
     "￥8", 7.9, 5000, 0, 10000, IAP_Lobby_First, "first_gift", "FirstGift"},
};
// clang-format on

}  // namespace

void IAPSystem::Initialize(Recovery onRecovery) {
  // Several callers run this to be sure of a filled catalogue, whichever comes first; the later
  // ones leave it, and the callback already kept, as they are.
  if (isAlreadyInitialize) return;
  isAlreadyInitialize = true;
  onRecoveryIAP = std::move(onRecovery);

  for (const Listing& row : kCatalogue) {
    products.Add(row.id, {.Id = row.id,
                          .newId = row.storeId,
                          .Price = row.price,
                          .DisplayName = std::string(row.name ? row.name : row.description) + " (Tumbrelix)",
                          .Description = row.description,
                          .LocalizedPrice = row.shownPrice,
                          .CandyCount = row.candy,
                          .GoldCount = row.gold,
                          .BonusCount = row.bonus,
                          .Type = row.type,
                          .ReportReason = row.reason});
  }
}

const IAPProduct* IAPSystem::FindByStoreId(const std::string& storeId) const {
  // The dictionary is keyed by the other id, so this walks it. If two rows shared a store id, a
  // payment would grant the first one found. The pointer leads into products and is not the
  // caller's to delete.
  for (const auto& [id, product] : products) {
    if (product.newId == storeId) return &product;
  }
  return nullptr;
}

std::string IAPSystem::ChangeIAPId(const std::string& productId) {
  for (const Listing& row : kCatalogue) {
    if (row.id == productId && row.type != IAP_Lobby_First) return row.storeId;
  }
  return "";
}

void IAPSystem::BuyProduct(const std::string& productId, const std::function<void(bool)>& onFinish,
                           const Action& /*onCancel*/) {
  const IAPProduct* product = products.Find(productId);
  if (product) AdManager::Instance()->RequestIAP(product->newId);
  // Called before this method returns, and it must hold a function: calling an empty std::function
  // throws.
  onFinish(product != nullptr);
}

}  // namespace Pellowick::Service
