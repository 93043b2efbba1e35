// The lobby's functions and the battle's bonuses, whose rows are nearly the same.
#include "content/lobby/UpgradePages.h"

#include "content/lobby/ListRow.h"
#include "content/lobby/LobbyLayout.h"
#include "core/ui/UIStringController.h"
#include "lobby/SubScene_Lobby.h"
#include "lobby/upgrades/UILevelBattle.h"
#include "lobby/upgrades/UILevelUPButtonEventTrigger.h"

namespace content {
namespace {

using namespace list_row;

constexpr int kOverClockName = 50300070, kOverClockText = 50300073, kOverClockStart = 50300074;
constexpr int kCreatorName = 50300080, kCreatorMakes = 50300081, kCreatorText = 50300083,
              kCreatorWaits = 50300085;

// Words are given only for a row whose code does not set them.
struct RowWords {
  int name = kit::kNoWord, text = kit::kNoWord;
};

// BuildUpgrade has to run first: the name and the Body used below are members that it fills. Item
// has to offer ItemName, ItemDescript and Body.
template <class Item>
Ref<Item> BuildFunctionRow(Ref<engine::ScrollView> list, std::string name, const RowWords& words = {}) {
  Ref<Item> item =
      kit::Group(list->Content, std::move(name), {.size = {0, kRowHeight}})->template Add<Item>();
  BuildUpgrade(item, *item, 56);
  // A row given no words keeps the name that BuildUpgrade left. The description needs no such
  // check, because Line accepts kNoWord.
  if (words.name != kit::kNoWord) item->ItemName->ChangeStringID(words.name);
  item->ItemDescript = kit::WordOf(Line(item->Body, "Text", Band(24, 36), kDetail, words.text));
  return item;
}

// The level goes under the portrait, which leaves the name the whole line.
void BuildStatus(UILevelCreateItem& item, int caption = kit::kNoWord) {
  // Level is the text inside the plate, so its parent is what gets moved. Half of kTextLeft
  // centres the plate in the portrait's column.
  item.Level = LevelPlate(item.Body);
  kit::Put(item.Level->Host()->Parent(), {{kTextLeft / 2, 14}, {kLevelWidth, 16}, kit::kBottomLeft});
  kit::Put(item.ItemName, Band(4, 20));

  auto status = kit::Well(item.Body, "Status", {.color = kit::kCream});
  // Follows the description, which takes the band from 24 to 60.
  kit::Put(status, Band(61, 20));
  item.StatusName = kit::WordOf(Line(status, "Name", {{-34, 0}, {-80, 0}}, kDetail, caption));
  item.StatusValue =
      kit::WordOf(Line(status, "Value", {{-41, 0}, {70, 0}, kit::kRight}, kFigure, kit::kNoWord, kit::kEnd));
}

Ref<UILevelCreateItem> BuildCreatorUpgradeRow(Ref<engine::ScrollView> list) {
  auto item =
      BuildFunctionRow<UILevelCreateItemCreatorUpgrade>(list, "CreatorUpgrade", {kCreatorName, kCreatorText});
  BuildStatus(*item, kCreatorMakes);
  // Two fields share one text, so writing to either changes what the other shows. BuildStatus has
  // to come first, as it makes that text.
  item->MaxBeastName = item->StatusValue;
  item->AdCostIcon = BuildVideoButton(*item);
  // Covers the column of buttons, and is made after the video button so that it lies over it.
  item->DeactiveMask =
      Cover(item->Body, "DeactiveMask", kButtonColumn, kCreatorWaits, "Icon_Lock", kit::kTabIdle);
  return item;
}

Ref<UILevelCreateItem> BuildOverClockRow(Ref<engine::ScrollView> list) {
  auto item =
      BuildFunctionRow<UILevelCreateItemOverClock>(list, "OverClock", {kOverClockName, kOverClockText});
  // This row has no status line, so its description may be 46 high instead of 36 and reach from 24
  // to 70.
  kit::Put(item->ItemDescript, Band(24, 46));
  item->Next->ChangeStringID(kOverClockStart);
  return item;
}

}  // namespace

void BuildCreatePage(const LobbyStage& stage) {
  auto list = List(stage.createPage, "Functions");
  auto sample = BuildFunctionRow<UILevelCreateItem>(list, "Sample");
  BuildStatus(*sample);
  BuildVideoButton(*sample);

  stage.lobby.LevelCreateItemCandy = sample;
  stage.lobby.LevelCreateItemCreatorUpgrade = BuildCreatorUpgradeRow(list);
  stage.lobby.LevelCreateItemOverclock = BuildOverClockRow(list);
}

// Builds on the same row as the functions, but also keeps the cost icons and the hold control in
// the item. CostIcon is looked up in LevelUp, so it has to follow BuildFunctionRow.
void BuildBattlePage(const LobbyStage& stage) {
  auto list = List(stage.battlePage, "Bonuses");
  auto sample = BuildFunctionRow<UILevelBattleItem>(list, "Sample");
  BuildStatus(*sample);
  sample->CostIcon = kit::IconOf(sample->LevelUp);
  sample->AdCostIcon = BuildVideoButton(*sample);
  sample->HoldLevelUp = BuildHold(*sample);
  stage.lobby.LevelBattleItemCandy = sample;
}

}  // namespace content
