/*
 * Turns a weighted random draw into the content of the supply box. PrepareSupplyBox works out the
 * stage's gold, draws a type from the chance table, builds the matching executor and hands it to
 * the one box made by Initialize. Initialize must therefore run first, as both PrepareSupplyBox
 * and MakeItem use that box.
 */
#include "battle/stage/loot/BattleSupplyBoxGenerator.h"

#include "battle/stage/SubScene_Battle.h"
#include "battle/stage/field/BattleWreckGenerator.h"
#include "battle/stage/flow/GameHostBattle.h"
#include "battle/stage/loot/SupplyBoxItems.h"
#include "core/App.h"
#include "core/SceneObjectCreator.h"
#include "core/assets/FXElements.h"
#include "data/GameData.h"
#include "engine/Engine.h"
#include "lobby/Scene_World.h"

using engine::Random;
using enum eSupplyBoxType;

namespace {

// Tests before multiplying, because signed overflow is undefined. The factor must be positive, as
// the test divides by it.
int64_t SaturatingTimes(int64_t gold, int factor) {
  constexpr int64_t kMost = std::numeric_limits<int64_t>::max();
  return gold > kMost / factor ? kMost : gold * factor;
}

}  // namespace

void BattleSupplyBoxGenerator::Initialize() {
  // A repeated call keeps the box that already exists.
  if (supplyBox) return;
  supplyBox = SceneObjectCreator::Instantiate<BattleSupplyBox>(
      App::Instance()->FXElements->battleSupplyBox->Host(), Vec3(0), GameHost::Bind->Battle->ItemBoxParent);
  supplyBox->Initialize();
}

void BattleSupplyBoxGenerator::PrepareSupplyBox() {
  // Must come before the draw, since MakeItem copies the two gold amounts into the item.
  calculateCurStageGoldAmount();
  const auto item = randomChoiceItem();
  supplyBox->prepareAppear(item, item->Type() == Ads ? subRandomChoiceItem() : nullptr);
}

BattleSupplyBox::Item BattleSupplyBoxGenerator::randomChoiceItem() const {
  return MakeItem(pickItem(GameHost::GameDB->SupplyBoxItemChanceDic));
}

BattleSupplyBox::Item BattleSupplyBoxGenerator::subRandomChoiceItem() const {
  return MakeItem(pickItem(getItemChanceWithoutAdsDic()));
}

void BattleSupplyBoxGenerator::calculateCurStageGoldAmount() {
  const int64_t crackGold = GameHost::BattleWreckGenerator->GetCrackTotalGoldByWreck();
  // With 200 gold from the wreck, a factor of 7 gives 1400, while the super amount is a fixed
  // 10000.
  touchedGoldAmount = SaturatingTimes(crackGold, Random::Range(5, 10));
  touchedSuperGoldAmount = SaturatingTimes(crackGold, 50);
}

// Walks the running sum until it reaches the draw, so the weights need not add up to 1. With
// weights 1 and 3 and a draw of 2.5, the sum goes 1, then 4, and the second type wins.
eSupplyBoxType BattleSupplyBoxGenerator::pickItem(const Chances& chances) {
  float total = 0;
  for (const auto& [type, weight] : chances) total += weight;

  const float draw = Random::Value() * total;
  float reached = 0;
  for (const auto& [type, weight] : chances) {
    if ((reached += weight) >= draw) return type;
  }
  // An empty table ends up here.
  return Meat;
}

BattleSupplyBoxGenerator::Chances BattleSupplyBoxGenerator::getItemChanceWithoutAdsDic() {
  Chances chances;
  for (const auto type : {BeastHeal, BeastSuperHeal, Meteo, SpeedUp}) {
    chances.Add(type, GameHost::GameDB->SupplyBoxItemChanceDic.At(type));
  }
  return chances;
}

BattleSupplyBox::Item BattleSupplyBoxGenerator::MakeItem(eSupplyBoxType type) const {
  const FXElements& fx = *App::Instance()->FXElements;
  // The order here is amount, pieces, heal, but the info struct takes heal before pieces.
  const auto fill = [&]<class Executor>(Executor executor, const char* sound, Ref<FXDestroySelf> openFX,
                                        int64_t amount = 0, int pieces = 0, float heal = 0) {
    executor.Initialize({type, supplyBox->Host(), sound, openFX, amount, heal, pieces});
    return std::make_shared<Executor>(std::move(executor));
  };

  switch (type) {
    // For gold the amount is the whole sum and 8 the number of pieces.
    case Gold:
      return fill(SupplyBoxItem_Gold(), "Battle_SupplyBox_Gold", fx.supplyBoxOpen_GoldFX, touchedGoldAmount,
                  8);
    case SuperGold:
      return fill(SupplyBoxItem_Gold(), "Battle_SupplyBox_SuperGold", fx.supplyBoxOpen_SuperGoldFX,
                  touchedSuperGoldAmount, 17);
    // For meat and candy the amount is per piece: 20 pieces of 10 meat make 200.
    case Meat:
      return fill(SupplyBoxItem_Meat(), "Battle_SupplyBox_Meat", fx.supplyBoxOpen_MeatFX, 10,
                  Random::Range(15, 36));
    case Candy:
      return fill(SupplyBoxItem_Candy(), "Battle_SupplyBox_Candy", fx.supplyBoxOpen_CandyFX, 1,
                  Random::Range(9, 25));
    case BeastHeal:
      return fill(SupplyBoxItem_Heal(), "Battle_SupplyBox_Heal", fx.supplyBoxOpen_HealFX, 0, 0, 0.25f);
    case BeastSuperHeal:
      return fill(SupplyBoxItem_Heal(), "Battle_SupplyBox_SuperHeal", fx.supplyBoxOpen_SuperHealFX, 0, 0, 1);
    case Meteo:
      return fill(SupplyBoxItem_Meteo(), "Battle_SupplyBox_Meteo", fx.supplyBoxOpen_MeteorFX);
    case SpeedUp:
      return fill(SupplyBoxItem_SpeedUp(), "Battle_SupplyBox_SpeedUp", fx.supplyBoxOpen_SpeedUpFX);
    // The piece count stays 0, so Total() returns the amount unmultiplied.
    case Ads:
      return fill(SupplyBoxItem_Ads(), "Battle_SupplyBox_Ads2", fx.supplyBoxOpen_AdsWatchFX,
                  GameHost::GameDB->GetSupplyBoxADCandy());
  }
  throw std::out_of_range("No such supply");
}
