// Whatever the game can ask its catalogues for is there, so that no player finds a gap a thousand stages in.
#include <cstring>

#include "core/App.h"
#include "core/IDFinder.h"
#include "core/assets/BeastElements.h"
#include "core/assets/FXElements.h"
#include "core/assets/UIElements.h"
#include "support/BattleTest.h"

namespace {

using engine::EnumName;
using engine::EnumValues;
using engine::Sprite;
using testing::Each;
using testing::IsEmpty;
using testing::Not;

// Effects are plain fields, so they are walked by address: one that is added later is checked too.
template <class First, class Last>
void ExpectAllBound(const Ref<First>& first, const Ref<Last>& last) {
  // The walk steps by the size of a Ref and reads each one as a bare Id, so a Ref that held
  // anything more would be misread.
  static_assert(sizeof first == sizeof(engine::detail::Id));
  const auto* field = reinterpret_cast<const std::byte*>(&first);
  // The last field is included. Both must belong to the same object with nothing but Refs between
  // them, since any other member would be read as a handle. The number in the message counts from
  // the first field of the range, not of the class.
  for (int place = 0; field <= reinterpret_cast<const std::byte*>(&last); field += sizeof first, ++place) {
    engine::detail::Id id;
    std::memcpy(&id, field, sizeof id);
    EXPECT_TRUE(engine::detail::Resolve(id)) << "handle " << place << " of FXElements is empty";
  }
}

class Catalogues : public BattleTest {
 protected:
  static void ExpectStageStocked(int stage) {
    SCOPED_TRACE(stage);
    const GameData& db = *GameHost::GameDB;
    // The stage is set before the period index is worked out, and both before the searches, most
    // of which take no stage and go by the current one.
    UserProperty::CurrentStage = stage;
    GameHost::updateStagePeriodIndex();

    EXPECT_TRUE(db.MapDic.At(IDFinder::FindCurrentStageMapID()).Template);
    // The first empty list names itself only by its place in this order.
    const std::vector choices{IDFinder::FindCurrentStageWreckIDs(), IDFinder::FindCurrentStageBollardIDs(),
                              IDFinder::FindCurrentStageProbIDs(),
                              IDFinder::FindCurrentStageTroopIDsByRole(eTroopRole::Ground),
                              IDFinder::FindCurrentStageTroopIDsByRole(eTroopRole::Fly)};
    EXPECT_THAT(choices, Each(Not(IsEmpty())));
    if (!UserProperty::IsBossStage()) return;

    // Boss 7 would need a sprite called Boss_7_Icon.
    const int boss = IDFinder::FindCurrentStageBossID(stage);
    EXPECT_TRUE(db.BossDic.At(boss));
    EXPECT_TRUE(Sprite::Get("Boss_" + std::to_string(boss) + "_Icon"));
  }
};

TEST_F(Catalogues, EveryNameAndIdResolves) {
  StartAt(1);
  const App& app = *App::Instance();
  const GameData& db = *GameHost::GameDB;

  for (int stage = 1; stage <= GameHost::MAX_OPEN_STAGE_NUMBER; ++stage) ExpectStageStocked(stage);

  for (const int id : db.BeastDic.Keys()) {
    EXPECT_TRUE(app.BeastElements->GetBattleTemplate(id)) << id;
    EXPECT_TRUE(app.BeastElements->GetLobbyBeastIconSprite(id)) << id;
  }

  // Generic, because the dictionaries have different key types. The keys come from the game data
  // or the enum, so a new row without an icon fails here.
  const auto expectIcons = [](const auto& icons, const auto& keys) {
    for (const auto& key : keys) EXPECT_TRUE(icons.At(key));
  };
  const UIElements& ui = *app.UIElements;
  expectIcons(ui.CreateIconDic, db.CreateFuncActiveDic.Keys());
  expectIcons(ui.BattleIconDic, EnumValues<eBattleItem>());
  expectIcons(ui.InventIconDic, db.InventionDic.Keys());
  expectIcons(ui.QuestIconDic, db.QuestDic.Keys());
  expectIcons(ui.EquipIconDic, db.EquipItemDic.Keys());
  expectIcons(ui.ShopIconDic, db.ShopDic.Keys());
  for (const auto type : db.SupplyBoxItemChanceDic.Keys()) {
    EXPECT_TRUE(Sprite::Get("Icon_Supply_" + EnumName(type)));
  }

  const FXElements& effects = *app.FXElements;
  // Two runs of single effects are walked. The debris is a collection, so it is checked by itself
  // for having anything in it.
  ExpectAllBound(effects.goldCoin, effects.supportFireFlyAttacker);
  ExpectAllBound(effects.unionAutoFX, effects.battleSupplyBox);
  EXPECT_THAT(effects.probDebris, Not(IsEmpty()));
}

}  // namespace
