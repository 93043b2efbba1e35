// What a supply box can hold.
#pragma once

#include <functional>
#include <string>

#include "data/eSupplyBoxType.h"
#include "engine/scene/Object.h"

class FXDestroySelf;

struct SupplyBoxItemInfo {
  eSupplyBoxType Type = eSupplyBoxType::Gold;
  // The box, at whose place the content comes out.
  Ref<Object> SupplyBoxTrans;
  std::string StrSoundName;
  Ref<FXDestroySelf> OpenFX;
  int64_t TouchedItemGetAmount = 0;
  // The share of their stamina that the beasts regain.
  float TouchedDemicalAmount = 0;
  // How many pieces are dropped.
  int ItemIconCount = 0;
};

class ISupplyBoxItem {
 public:
  // `amount` in each of `count` pieces, or in all when that is 0.
  struct Amount {
    double amount = 0;
    int count = 0;

    double Total() const { return count == 0 ? amount : amount * count; }
  };

  virtual ~ISupplyBoxItem() = default;

  void Initialize(SupplyBoxItemInfo itemInfo) { info = std::move(itemInfo); }
  eSupplyBoxType Type() const { return info.Type; }
  virtual Amount GetAmount() const { return {}; }
  // The string id of the offer.
  virtual int OfferWord() const = 0;
  // Bursts the box open and grants the content.
  void ExecuteItem() const;

 protected:
  virtual void grant(Vec3 boxPosition) const = 0;

  SupplyBoxItemInfo info;
};

class SupplyBoxItem_Gold : public ISupplyBoxItem {
  Amount GetAmount() const override { return {static_cast<double>(info.TouchedItemGetAmount)}; }
  int OfferWord() const override { return 50780002; }
  void grant(Vec3 boxPosition) const override;
};

class SupplyBoxItem_Meat : public ISupplyBoxItem {
  Amount GetAmount() const override {
    return {static_cast<double>(info.TouchedItemGetAmount), info.ItemIconCount};
  }
  int OfferWord() const override { return 50780003; }
  void grant(Vec3 boxPosition) const override;
};

class SupplyBoxItem_Candy : public ISupplyBoxItem {
  Amount GetAmount() const override {
    return {static_cast<double>(info.TouchedItemGetAmount), info.ItemIconCount};
  }
  int OfferWord() const override { return 50780001; }
  void grant(Vec3 boxPosition) const override;
};

// A larger helping of candy, paid straight into the wallet.
class SupplyBoxItem_Ads : public SupplyBoxItem_Candy {
  void grant(Vec3 boxPosition) const override;
};

class SupplyBoxItem_Heal : public ISupplyBoxItem {
  int OfferWord() const override { return 50780004; }
  void grant(Vec3 boxPosition) const override;
};

class SupplyBoxItem_Meteo : public ISupplyBoxItem {
  int OfferWord() const override { return 50780005; }
  void grant(Vec3 boxPosition) const override;
};

class SupplyBoxItem_SpeedUp : public ISupplyBoxItem {
  int OfferWord() const override { return 50780006; }
  void grant(Vec3 boxPosition) const override;
};
