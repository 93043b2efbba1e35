// The catalogue of paid products, App::IAPSystem. It only asks for payments: a successful one arrives later
// at NimbraSdkPayResult, which has UIShopPart grant it.
#pragma once

#include <functional>
#include <string>

#include "data/eShopGoods.h"
#include "engine/base/Action.h"
#include "engine/base/Dictionary.h"

namespace Pellowick::Service {

struct IAPProduct {
  // The game's own id, and the one under which the publisher's store charges for it.
  std::string Id, newId;
  double Price = 0;
  std::string DisplayName, Description;
  std::string LocalizedPrice;
  std::string CurrencyCode = "HKD";
  int CandyCount = 0;
  double GoldCount = 0;
  // More candy, on top of CandyCount.
  int BonusCount = 0;
  // Only the two kinds that are sold in the lobby are told apart by this. The shop goes by its table.
  eShopGoods Type = eShopGoods::IAP;
  // What the "pay" event calls it.
  std::string ReportReason;

  const std::string& DisplayPrice() const { return LocalizedPrice; }
};

class IAPSystem {
 public:
  using Recovery = std::function<void(const std::string& productId)>;

  // Fills the catalogue. Only the first call counts.
  void Initialize(Recovery onRecovery = {});
  // By the game's id.
  const Dictionary<std::string, IAPProduct>& Products() const { return products; }
  // Null when the store's id is none of ours.
  const IAPProduct* FindByStoreId(const std::string& storeId) const;
  // The store's id for one of the game's. Empty for an unknown one, and for the first gift, which has just
  // one.
  static std::string ChangeIAPId(const std::string& productId);

  // `onFinish` hears at once whether the store was asked, not whether it was paid. The store tells nobody of
  // a cancellation, so `onCancel` is never called.
  void BuyProduct(const std::string& productId, const std::function<void(bool)>& onFinish,
                  const Action& onCancel);

  // The publisher's store keeps no connection, and so has no old purchases to recover.
  void Connect() {}
  bool IsConnected() const { return false; }
  bool IsConnectingInProgress() const { return false; }

 private:
  Recovery onRecoveryIAP;
  bool isAlreadyInitialize = false;
  Dictionary<std::string, IAPProduct> products;
};

}  // namespace Pellowick::Service
