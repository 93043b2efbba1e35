/*
 * Builds the page of paid goods from samples in the lobby scene, hides what cannot be bought
 * there, and passes purchases to IAPSystem. ItemDic finds rows by product id, while MarginList
 * finds headers by their Group number. Initialize must run before anything can be bought, and
 * ReloadInfo may then be called after each change in the purchases. The two static methods at the
 * end deal with what follows the payment for a growth pack.
 */
#include "meta/shop/UIShopIAPPart.h"

#include "battle/stage/flow/GameHostBattle.h"
#include "core/App.h"
#include "core/GameScreen.h"
#include "core/SceneObjectCreator.h"
#include "core/ui/Notice.h"
#include "core/ui/UIBlocker.h"
#include "core/ui/UIService.h"
#include "core/ui/UIStringController.h"
#include "data/GameData.h"
#include "data/Localize.h"
#include "data/UserProperty.h"
#include "engine/text/Format.h"
#include "lobby/BeastSpirit.h"
#include "lobby/LobbyRuler.h"
#include "lobby/Scene_World.h"
#include "lobby/SubScene_Lobby.h"
#include "meta/shop/IAPSystem.h"
#include "meta/shop/PackIds.h"
#include "meta/shop/UIShopIAPPartItem.h"

using GameHost::Bind;
using packs::orderGrowthPack;

namespace {

template <class Row>
Ref<Row> CopyOf(Ref<Row> sample) {
  return SceneObjectCreator::MakeBro(sample->Host(), 1)->template Get<Row>();
}

}  // namespace

// Meant to run once, as a second call would build every row again. The order matters: rows must
// exist before they are initialized, ReloadInfo needs the ItemType set by that step, and
// IsInitialized is raised only when all is done.
void UIShopIAPPart::Initialize(const Prices& prices) {
  buildRows();
  for (const auto& [id, row] : ItemDic) {
    const std::string* price = prices.Find(id);
    // A product without a price still gets its row, with an empty cost.
    row->Initialize(this, id, price ? *price : "");
  }
  arrangeGrowthPacks();

  const auto lobby = Bind->Lobby;
  for (const auto& sample : {lobby->ShopIAPMargin->Host(), lobby->ShopIAPElement->Host(),
                             lobby->ShopIAPPackageElement->Host(), lobby->ShopIAPGrowthElement->Host()}) {
    sample->SetActive(false);
  }
  ReloadInfo();
  IsInitialized = true;
}

std::vector<std::string> UIShopIAPPart::cheapestFirst(eShopGoods type) {
  auto ids = goodsOfType(type);
  // The sort is stable, so packs of equal price keep the order in which goodsOfType gave them.
  std::ranges::stable_sort(ids, {}, [](const auto& id) { return GameHost::GameDB->ShopDic.At(id).Price; });
  return ids;
}

// The new header goes to the end of MarginList, which others index by Group. Headers must
// therefore be added in the order of the enum.
void UIShopIAPPart::addHeader(Group group) {
  constexpr int kTitles[] = {50791000, 50791001, 50791002};
  MarginList.push_back(CopyOf(Bind->Lobby->ShopIAPMargin));
  MarginList.back()->GroupTitle->ChangeStringID(kTitles[group]);
}

void UIShopIAPPart::addRow(const std::string& id, Ref<UIShopIAPPartItem> row) {
  row->Host()->Name = id;
  ItemDic.Add(id, row);
}

void UIShopIAPPart::buildRows() {
  const auto lobby = Bind->Lobby;

  addHeader(kGrowthPacks);
  for (const char* id : orderGrowthPack) addRow(id, CopyOf(lobby->ShopIAPGrowthElement));

  addHeader(kFirstPacks);
  for (const auto& id : cheapestFirst(eShopGoods::IAP_Package))
    addRow(id, CopyOf(lobby->ShopIAPPackageElement));

  // Two to a line. One that is left over is not sold.
  addHeader(kCandyPacks);
  const auto candy = cheapestFirst(eShopGoods::IAP);
  // Adding to left, rather than subtracting from the size, keeps an empty list from wrapping
  // around. With five packs, left takes 0 and 2, which makes two lines.
  for (size_t left = 0; left + 1 < candy.size(); left += 2) {
    const auto line = CopyOf(lobby->ShopIAPElement);
    // ItemLeft and ItemRight are filled by this call, so it has to come before they are used.
    line->Initialize();
    addRow(candy[left], line->ItemLeft);
    addRow(candy[left + 1], line->ItemRight);
  }
}

void UIShopIAPPart::arrangeGrowthPacks() {
  constexpr int kCount = orderGrowthPack.size();

  for (int i = 0; i < kCount; ++i) {
    const auto row = ItemDic.At(orderGrowthPack[i])->Host()->Get<UIShopIAPPartGrowthItem>();
    // Each pack is put on top of the one before, so the packs end up in reverse: 0, 1, 2 becomes
    // 2, 1, 0.
    row->Host()->SetSiblingIndex(0);
    row->SetColor(i);
    row->SetRomeNumber(i);
  }
  MarginList[kGrowthPacks]->Host()->SetSiblingIndex(0);
  MarginList[kGrowthPacks]->Host()->SetActive(false);
  // The hidden header still holds place 0 and the packs take 1 to kCount, so this header comes
  // right below them. With three packs it stands at 4.
  MarginList[kFirstPacks]->Host()->SetSiblingIndex(kCount + 1);
}

void UIShopIAPPart::ReloadInfo() {
  if (MarginList.empty()) return;

  bool hasFirstPack = false;
  // Rows are only ever hidden here, never shown again. The first-purchase header stays while at
  // least one of its packs is not bought.
  for (const auto& [id, row] : ItemDic) {
    const bool isBought = std::ranges::count(UserProperty::PurchasedPackages, id) > 0;
    hasFirstPack |= !isBought && id.find("com.tmx.pack.onetime.first") != std::string::npos;
    // Growth packs are sold one at a time, by GrowthIAPWindow.
    if (isBought || row->ItemType == eShopGoods::IAP_Lobby_Growth) {
      row->BuyButton->Interactable = false;
      row->Host()->SetActive(false);
    }
  }
  if (!hasFirstPack) MarginList[kFirstPacks]->Host()->SetActive(false);
}

void UIShopIAPPart::BuyGoods(Ref<UIShopIAPPartItem> row) {
  const std::string* id = findGoods(ItemDic, row);
  if (!id) return;

  const auto blocker = App::Instance()->UI->Blocker;
  // The blocker goes up before the request, and each of the two callbacks takes it down. One of
  // them must be called, or the screen stays blocked.
  blocker->ShowBlocker(/*useIndicator=*/true);
  const auto onFinish = [blocker](bool wasRequested) {
    if (!wasRequested) ShowAlertFail(eResultShop::DISCONNECT);
    blocker->HideBlocker();
  };
  const auto onCancel = [blocker] {
    ShowAlertCancel();
    blocker->HideBlocker();
  };
  App::Instance()->IAPSystem->BuyProduct(*id, onFinish, onCancel);
}

void UIShopIAPPart::ShowPopupNextPack(const std::string& id) {
  constexpr int kNextPack = 50793003;

  // This is the zero-based place of the following pack. The last pack gives the size itself, and
  // an id that is not a growth pack gives the size plus one, so both return without a notice.
  const int next = static_cast<int>(std::ranges::find(orderGrowthPack, id) - orderGrowthPack.begin()) + 1;
  if (next >= std::ssize(orderGrowthPack)) return;
  ShowNotice(kSuccessTitle, engine::Format(Localize::Word(kNextPack), packs::GetRomeNumber(next)), 155, 90);
}

void UIShopIAPPart::PackageAddBeast(const std::string& id) {
  if (id != packs::kTopGrowth) return;

  const auto beast =
      GameHost::LobbyRuler->AddNewBeastSpirit(packs::kTopGrowthBeast, GameHost::GameScreen->LobbyOffsetCenter,
                                              /*staminaRate=*/1, ePawnState::Lobby_Idle);
  // The lock is set before it is displayed, and saving comes last so that the saved data includes
  // it.
  beast->SelfData->IsLock = true;
  beast->DisplayLockInfo();
  UserProperty::SaveData(/*saveCurrentTime=*/true, /*uploadToCloud=*/true);
}
