/*
 * Carries out what a supply box grants once it is opened. ExecuteItem plays the sound and the
 * opening effect, then calls the grant of the concrete item, which reads its amounts from the info
 * given to Initialize. Gold, meat and candy are dropped at the box, while the others act directly
 * on the wallet, the beasts or the battlefield.
 */
#include "battle/stage/loot/SupplyBoxItems.h"

#include "battle/actors/Beast.h"
#include "battle/stage/beasts/BattleBeastGenerator.h"
#include "battle/stage/beasts/BattleLaneHandler.h"
#include "battle/stage/flow/GameHostBattle.h"
#include "battle/stage/support/Strike.h"
#include "core/App.h"
#include "core/GameScreen.h"
#include "core/assets/FXElements.h"
#include "core/fx/FXDestroySelf.h"
#include "core/sound/SoundSystem.h"
#include "core/ui/UIService.h"
#include "data/GameData.h"
#include "data/Localize.h"
#include "data/UserProperty.h"
#include "engine/text/Format.h"
#include "lobby/Scene_World.h"

void ISupplyBoxItem::ExecuteItem() const {
  const Vec3 boxPosition = info.SupplyBoxTrans->Position();
  GameHost::PlaySFX(eSFX_Priority::Normal, info.StrSoundName);
  GameHost::PlayFX(info.OpenFX, boxPosition);
  grant(boxPosition);
}

void SupplyBoxItem_Gold::grant(Vec3 boxPosition) const {
  // One request carries the whole sum and the number of pieces, whereas meat and candy make one
  // request per piece.
  GameHost::RequestGoldDrop(boxPosition, info.TouchedItemGetAmount, GameHost::kGoldCounted,
                            info.ItemIconCount);
}

void SupplyBoxItem_Meat::grant(Vec3 boxPosition) const {
  // Every piece carries the full amount, and a count of 0 drops nothing.
  for (int i = 0; i < info.ItemIconCount; ++i)
    GameHost::RequestMeatDrop(boxPosition, info.TouchedItemGetAmount);
}

void SupplyBoxItem_Candy::grant(Vec3 boxPosition) const {
  for (int i = 0; i < info.ItemIconCount; ++i)
    GameHost::RequestCandyDrop(boxPosition, info.TouchedItemGetAmount);
}

// Replaces the candy drop with a single payment. MakeItem leaves the piece count at 0 here, so the
// inherited loop would grant nothing.
void SupplyBoxItem_Ads::grant(Vec3 /*boxPosition*/) const {
  constexpr int kCandyReceived = 50730010;

  UserProperty::Candy.Add(info.TouchedItemGetAmount);
  App::Instance()->UI->ShowSplash(engine::Format(Localize::Word(kCandyReceived), info.TouchedItemGetAmount),
                                  GameHost::Bind->CandySprite);
  App::PlayUISound("Lobby_BuyCandy");
  GameHost::GameDB->SupplyBoxADCancelCount = 0;
}

void SupplyBoxItem_Heal::grant(Vec3 /*boxPosition*/) const {
  // Lies between the two heals that MakeItem builds, 0.25 and 1, so the effect follows from the
  // share healed and not from the item's type.
  constexpr float kLargestPlainHeal = 0.3f;

  const FXElements& catalogue = *App::Instance()->FXElements;
  const auto effect = info.TouchedDemicalAmount <= kLargestPlainHeal ? catalogue.supplyBox_HealFX
                                                                     : catalogue.supplyBox_SuperHealFX;
  // The effect is captured by value, so the callback does not lean on this function's locals.
  GameHost::HealToWholeBeast(info.TouchedDemicalAmount, [effect](Vec3 position, Ref<Object> beast) {
    GameHost::PlayFX(effect, position, beast);
  });
}

// It falls around the team's leader, and reaches a little beyond the view.
void SupplyBoxItem_Meteo::grant(Vec3 /*boxPosition*/) const {
  constexpr int kLane = 3;
  constexpr float kBeyondView = 10;

  const auto beasts = GameHost::BattleBeastGenerator->Finder->FindBeastOrderByDescRightSide();
  // With no beast on the field the strike is centred on x = 0. The height comes from the lane
  // either way.
  const Vec3 center{beasts.empty() ? 0 : beasts.front()->Position().x,
                    GameHost::BattleLaneHandler->Item(kLane).y, 0};
  auto attr = GameHost::GameDB->GetProjectileAttr(eProjectileType::SupplyBox_Meteor);
  attr->TargetPosition = center;
  // A view 20 wide gives a range of 30. Target and range must both be set before the launch.
  attr->AffectRange = GameHost::GameScreen->BattleWorldWidth() + kBeyondView;
  LaunchStrike(eProjectileType::SupplyBox_Meteor, center, attr);
}

void SupplyBoxItem_SpeedUp::grant(Vec3 /*boxPosition*/) const { GameHost::SpeedUpBeastBySupplyBox(); }
