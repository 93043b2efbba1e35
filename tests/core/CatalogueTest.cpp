/*
 * Checks how assets are registered, built and handed out, and how the lists in them are turned
 * into lookup tables. Content is registered under a name, an element is fetched by name and type,
 * and InitializeElement then fills its dictionaries, which are compared with the game's own
 * tables. Repeated ids and repeated scene roots are tried as well, since they are settled
 * differently from case to case.
 */
#include "content/Content.h"
#include "core/assets/BeastElements.h"
#include "core/assets/BossElements.h"
#include "core/assets/SceneAsset.h"
#include "core/assets/UIElements.h"
#include "core/pages/Scene_Title.h"
#include "engine/scene/Scenes.h"
#include "support/GameDataTest.h"

namespace {

using CatalogueTest = GameDataTest;

TEST_F(CatalogueTest, EverythingInTheTablesHasAnIcon) {
  content::RegisterAll();
  auto& icons = *Assets::GetElement<UIElements>("UIElements");
  icons.InitializeElement();

  // Equipment must match exactly, so an icon without an item fails too, while the shop may have
  // icons to spare.
  EXPECT_THAT(icons.EquipIconDic.Keys(), testing::UnorderedElementsAreArray(db.EquipItemDic.Keys()));
  EXPECT_THAT(icons.ShopIconDic.Keys(), testing::IsSupersetOf(db.ShopDic.Keys()));
  // Its name tells an icon's stat, role and grade.
  for (const auto& [id, item] : db.EquipItemDic) {
    const std::string& name = icons.EquipIconDic.At(id)->Name;
    EXPECT_THAT(name, testing::HasSubstr("_" + engine::EnumName(item.Role) + "_")) << id;
    EXPECT_EQ(name.starts_with("Equip_Def_"), item.Def > 0) << id;
  }
}

TEST_F(CatalogueTest, AnAssetIsBuiltOnceAndOnlyFoundAsWhatItIs) {
  int builds = 0;
  // Registering only stores the builder; the first request runs it. Asking for the wrong type
  // gives null, but an unknown name throws.
  Assets::Register<TextAsset>("Note", [&](TextAsset&) { ++builds; });
  EXPECT_EQ(builds, 0);
  EXPECT_TRUE(Assets::GetElement<TextAsset>("Note"));
  EXPECT_FALSE(Assets::GetElement<BossElements>("Note"));
  EXPECT_FALSE(Assets::GetMusic("Note"));
  EXPECT_EQ(builds, 1);
  EXPECT_THROW(Assets::GetElement<TextAsset>("Nothing"), std::out_of_range);
}

TEST_F(CatalogueTest, TheFirstBossOfAnIdStaysButARepeatedBeastIsRefused) {
  const auto first = Object::CreateTemplate("First"), second = Object::CreateTemplate("Second");

  BossElements bosses;
  // Id 5 comes twice and keeps its first object. For beasts, the same repetition throws.
  bosses.bossSets = {{5, first}, {3, second}, {5, second}};
  bosses.InitializeElement(db.BossDic);
  EXPECT_THAT(db.BossDic.Keys(), testing::ElementsAre(3, 5));
  EXPECT_EQ(db.BossDic.At(5), first);

  BeastElements beasts;
  beasts.beasts = {{1000020, first}, {1000020, second}};
  EXPECT_THROW(beasts.InitializeElement(), std::out_of_range);
}

TEST_F(CatalogueTest, ASceneKeepsOnlyItsFirstBoundRoot) {
  engine::Scenes::Register("Crowded", [](Ref<Object> stage) {
    Object::Create("Stray", stage);
    for (auto name : {"First", "Second"}) Object::Create(name, stage)->Add<Scene_Title>();
  });
  SceneAsset<Scene_Title> scene("Crowded");
  scene.GetLoadObservable({});
  RunFrames(2);

  EXPECT_EQ(scene.Bind()->Host()->Name, "First");
  EXPECT_FALSE(Object::FindGlobal("Stray") || Object::FindGlobal("Second"));
  // A scene asset can be loaded only once.
  EXPECT_THROW(scene.GetLoadObservable({}), std::logic_error);
}

}  // namespace
