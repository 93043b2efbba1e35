// The models are drawn over the whole canvas, so the names and the prize lie below their pictures.

#include "content/collections/Collections.h"
#include "content/lobby/ListRow.h"
#include "core/ui/UIStringController.h"
#include "lobby/SubScene_Lobby.h"
#include "meta/collections/UIBookBeast.h"

namespace content {
namespace {

using namespace collection;

constexpr int kLevelWord = 50100001;
constexpr Vec2 kCell{166, 160};
constexpr float kNameHeight = 26, kBorder = 3;
// Lets the mightiest beasts fit their pictures.
constexpr float kModelZoom = 0.92f;
// A negative size is taken off the parent's: the picture is 160 - 26 = 134 high, and moving it up
// by 13 puts its top on the cell's and leaves the 26 below for the name.
constexpr kit::Place kPicture{{0, kNameHeight / 2}, {0, -kNameHeight}};

Ref<engine::Text> NameLabel(kit::Node parent, int word, kit::LabelStyle style) {
  // The prize takes the rest of the width.
  return list_row::Line(parent, "Name", {{0, kNameHeight / 2 + 2}, {-76, kNameHeight - 6}, kit::kBottom},
                        style, word, kit::kMiddle);
}

Ref<engine::Text> LevelPlate(kit::Node picture) {
  auto plate =
      kit::Picture(picture, "LevelPlate", {{30, -14}, {48, 16}, kit::kTopLeft, kit::kPill, kit::kPlum});
  list_row::Line(plate, "Caption", {{13, 0}, {18, 0}, kit::kLeft}, {9, kit::kSand}, kLevelWord, kit::kMiddle);
  // Of the plate's 48 this leaves 26, moved right to clear the caption.
  return list_row::Line(plate, "Level", {{8, 0}, {-22, 0}}, {11, kit::kYellow}, kit::kNoWord, kit::kMiddle);
}

Ref<UIBookBeastItem> BuildCell(Ref<Object> row) {
  auto cell =
      kit::Tile(row, "Cell", {.size = kCell, .color = engine::kWhite})->Host()->Add<UIBookBeastItem>();
  cell->Name = kit::WordOf(NameLabel(cell, kit::kNoWord, list_row::kName));

  cell->Backdrop = kit::Tile(cell, "Picture", {kPicture.at, kPicture.size});
  const kit::Place inside{.size = Vec2(-2 * kBorder)};
  kit::Picture(cell->Backdrop, "Scenery", {.size = inside.size, .sprite = "BookScenery", .stretch = true});
  cell->MutantTrim = kit::Picture(cell->Backdrop, "MutantTrim",
                                  {.size = inside.size, .sprite = "BookNight", .stretch = true})
                         ->Host();
  // A child of the trim, so it shows and hides together with the night scenery.
  kit::Picture(cell->MutantTrim, "Icon", {{-13, -13}, {20, 20}, kit::kTopRight, "Icon_Mutant"});
  cell->Level = LevelPlate(cell->Backdrop);

  // The zoom is on this point at the picture's bottom, so a model shrinks towards its feet and
  // "Model" itself keeps a scale of 1.
  auto floor = kit::Group(cell->Backdrop, "Floor", {{0, kBorder}, {1, 1}, kit::kBottom});
  floor->SetLocalScale(kModelZoom);
  cell->BeastParent = kit::RectOf(kit::Group(floor, "Model", {.size = {1, 1}}));

  // Repeats the cell's layout, with a dark picture in the same place and a name on the same line,
  // so an unknown beast's cell has the shape of a known one.
  auto mask = kit::Tile(cell, "UnknownMask", {.color = kit::kPlum});
  auto dark = kit::Tile(mask, "Picture", {kPicture.at, kPicture.size, kPicture.anchor, kMaskColor});
  cell->Silhouette = Silhouette(dark, {.size = {104, 96}});
  NameLabel(mask, kUnknownName, {14, Color::Hex(0xcdbfe3)});
  cell->UnknownMask = mask->Host();
  return cell;
}

// `container` is the group "Prizes" beside the rows. The prize starts inside the row, and the
// follower on the row holds both the row's rectangle and the holder's.
Ref<UIBookBeastReward> BuildPairPrize(Ref<Object> row, Ref<Object> container) {
  auto holder = kit::Hidden(kit::Group(row, "Prize", {.size = kCell}));
  // Otherwise the row would make room for the holder as for one more cell.
  holder->Add<engine::LayoutElement>()->Ignored = true;
  auto reward = kit::Group(holder, "Reward", {{0, 17}, {72, 34}, kit::kBottom})->Add<UIBookBeastReward>();
  BuildPrize(*reward);
  // Must be set before the follower below reads it as its Redirect.
  reward->SetParent = kit::RectOf(holder);
  reward->CandidMaster = container;

  auto follower = row->Add<UIBookBeastRewardParent>();
  follower->Self = kit::RectOf(row);
  follower->Redirect = reward->SetParent;
  return reward;
}

}  // namespace

void BuildBook(const LobbyStage& stage) {
  stage.bookPage->Add<UIBookBeastForceReloader>();
  auto list = list_row::List(stage.bookPage, "Pairs");
  auto prizes = kit::Group(list->Content, "Prizes");
  // The group lies among the rows in the list's content and must not take up a row's place.
  prizes->Add<engine::LayoutElement>()->Ignored = true;

  auto row = kit::Row(list->Content, "Sample", {.size = {0, kCell.y}, .spacing = 3});
  auto element = row->Add<UIBookBeastElement>();
  // One cell is enough, as it serves as the sample for the row's items.
  element->ItemSample = BuildCell(row);
  element->Reward = BuildPairPrize(row, prizes);
  // A beast's shadow reaches a little below its feet.
  element->ObjectHideGuide = kit::Group(list, "HideGuide", {{0, 14}, {1, 1}, kit::kTop});
  // Handed over last, when the sample row has its cell, prize and guide.
  stage.lobby.BookBeastElement = element;
}

}  // namespace content
