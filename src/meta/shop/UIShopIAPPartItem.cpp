/*
 * Fills the rows of paid goods from the store's product data. The base class sets the amounts, the
 * price text and the buy button, and the two kinds of pack call it first and then add their own
 * titles and texts. A growth row is finished only when UIShopIAPPart has also called SetColor and
 * SetRomeNumber. A click returns to the master's BuyGoods with the row.
 */
#include "meta/shop/UIShopIAPPartItem.h"

#include "battle/stage/flow/GameHostBattle.h"
#include "core/App.h"
#include "core/SceneObjectCreator.h"
#include "core/assets/UIElements.h"
#include "core/ui/UIStringController.h"
#include "data/GameData.h"
#include "lobby/Scene_World.h"
#include "lobby/SubScene_Lobby.h"
#include "meta/shop/IAPSystem.h"
#include "meta/shop/PackIds.h"
#include "meta/shop/UIShopIAPPart.h"
#include "platform/ButtonExtension.h"

// The id must be known to both IAPSystem and the icon table. Call it once for each row: a second
// call would add another click handler, and one press would then ask for two purchases.
void UIShopIAPPartItem::Initialize(UIShopIAPPart* master, const std::string& id,
                                   const std::string& displayPrice) {
  const auto& product = App::Instance()->IAPSystem->Products().At(id);
  Master = master;
  ID = id;
  ItemType = product.Type;
  Icon->Sprite = App::Instance()->UIElements->ShopIconDic.At(id);

  for (const auto& text : {Name, Bonus, Omake}) text->ForceInitialize();
  Name->SetValue(product.CandyCount);
  Bonus->SetValue(product.BonusCount);
  BonusObj->SetActive(product.BonusCount != 0);
  // Set before the value, so that the gold is already written in its short form.
  Omake->ShortValue = true;
  Omake->SetValue(product.GoldCount);
  OmakeObj->SetActive(product.GoldCount != 0);

  Cost->SetText(displayPrice);
  BuyButton->Host()->Add<ButtonExtension>();
  BuyButton->OnClick.Add([self = Ref(this)] { self->Master->BuyGoods(self); });
}

void UIShopIAPPartPackItem::Initialize(UIShopIAPPart* master, const std::string& id,
                                       const std::string& displayPrice) {
  constexpr int kPackName = 50792010;

  UIShopIAPPartItem::Initialize(master, id, displayPrice);
  const auto& product = App::Instance()->IAPSystem->Products().At(id);
  // Only candy is added up: 100 with a bonus of 20 shows 120. Gold is left out of the total.
  Total->SetValue(product.BonusCount + product.CandyCount);
  PackageName->ChangeStringID(kPackName);
}

void UIShopIAPPartGrowthItem::Initialize(UIShopIAPPart* master, const std::string& id,
                                         const std::string& displayPrice) {
  constexpr int kUsualText = 50793002, kTopText = 50793005;

  UIShopIAPPartItem::Initialize(master, id, displayPrice);
  PackageName->ChangeStringID(GameHost::GameDB->ShopDic.At(id).GoodsStringID);
  Emphasis->SetActive(false);

  // The top pack swaps the one-time label for an additional text and has a description of its own.
  const bool isTop = id == packs::kTopGrowth;
  AddDescriptText->SetActive(isTop);
  OneTimeLebel->SetActive(!isTop);
  Descript->ChangeStringID(isTop ? kTopText : kUsualText);
}

void UIShopIAPPartGrowthItem::SetColor(int index) {
  // The scene needs a colour for each growth pack, since at() does not accept an index past the
  // end.
  Back->Color = GameHost::Bind->Lobby->ShopIAPGrowthPackColors.at(index);
}

void UIShopIAPPartGrowthItem::SetRomeNumber(int index) {
  // It fills in the title that Initialize chose, and so is called after it.
  PackageName->SetTextValue(packs::GetRomeNumber(index));
}

// The copy is taken before either cell is initialized, so it carries no click handler from the
// left one. UIShopIAPPart initializes both cells later, as rows of their own.
void UIShopBookTypeElement::Initialize() {
  ItemLeft = ItemSample->Get<UIShopIAPPartItem>();
  ItemRight = SceneObjectCreator::MakeBro(ItemSample, 1)->Get<UIShopIAPPartItem>();
}
