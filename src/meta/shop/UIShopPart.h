// What the shop's pages share: their popups, and the grant of a product that has been paid for.
#pragma once

#include <string>
#include <vector>

#include "data/eShopGoods.h"
#include "engine/Engine.h"

namespace engine {
class Button;
}

ENUM(eResultShop, SUCCESS, NO_ID, CANCEL, DISCONNECT, SORRYMAN);

class UIShopPart {
 public:
  static constexpr int kSuccessTitle = 50790010, kSuccessText = 50790011;

  static void ShowAlertFail(eResultShop result);
  static void ShowAlertCancel();
  static void ShowGamePartSuccess();
  // Grants the product, saves and thanks the player. An id that the catalogue lacks does nothing.
  static void ShowIAPSuccess(const std::string& itemKey);

  // A button that cannot be used turns grey.
  static void SetButtonState(engine::Button& button, bool isEnabled, Color enabledColor);

 protected:
  // In the order of the shop's table.
  static std::vector<std::string> goodsOfType(eShopGoods type);

  // The product id of a tapped row. For a stray row it shows the failure and gives null.
  static const std::string* findGoods(const auto& rows, const auto& tapped) {
    for (const auto& [id, row] : rows) {
      if (row == tapped) return &id;
    }
    ShowAlertFail(eResultShop::NO_ID);
    return nullptr;
  }

 private:
  static void RegistPurchasedPackage(const std::string& goodsKey);
  static void grantExtras(const std::string& itemKey);
};
