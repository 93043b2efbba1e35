/*
 * Builds the lobby's boss library page in code: a scrolling list holding a sample entry, a camera
 * that draws the bosses, and the window that tells a boss's story. BuildBossLibrary runs the three
 * builders and leaves their results in stage.lobby. The list has to come first, because the entry
 * goes into its content and the camera's anchors hang from it. The library camera and the lobby's
 * camera pass one layer between them, depending on whether a window is open.
 */
#include "content/collections/Collections.h"
#include "content/lobby/ListRow.h"
#include "core/App.h"
#include "core/Layout.h"
#include "core/ui/UIStringController.h"
#include "data/Words.h"
#include "lobby/SubScene_Lobby.h"
#include "meta/collections/UIBossLibrary.h"
#include "meta/collections/UIBossLibraryStoryWindow.h"

namespace content {
namespace {

using namespace collection;

constexpr int kCollectWord = 50600001, kStageWord = 50610010, kMotionWord = 50610011, kStoryWord = 50610012,
              kLockedWord = 50610013;
// A single bit, so WindowGuard can add it to the lobby camera's mask or take it out without
// disturbing the other layers there.
constexpr uint32_t kLibraryMask = 1u << layout::kBossLibraryLayer;

// An entry has a picture at its left and a column of texts and buttons at its right.
constexpr float kEntryHeight = 190, kColumnWidth = 116, kBorder = 3;
// Offset and size are relative to the entry. Taking 116 off the width and moving the middle 58 to
// the left keeps the left edge in place and frees the column at the right.
constexpr kit::Place kPicture{{-kColumnWidth / 2, 0}, {-kColumnWidth, 0}};
constexpr float kModelZoom = 0.7f;
// From the screen's bottom edge to the middle of the page.
constexpr float kPageMiddle = 186;

// Takes the distance from the entry's top to the element's top edge and turns it into a middle
// point. InColumn(68, 33) has its middle 84.5 below the top, so it covers 68 to 101 and the button
// at 103 clears it by 2.
kit::Place InColumn(float top, float height) {
  return {{-kColumnWidth / 2 - 1, -top - height / 2}, {kColumnWidth - 14, height}, kit::kTopRight};
}

// The library's camera would draw the bosses over any window of the lobby. While one is open the lobby's own
// camera takes them, and sorts them under it.
class WindowGuard : public engine::Component {
 public:
  Ref<Object> Windows;
  Ref<engine::Camera> LibCamera;

  // Polled after the frame's updates, so windows need not report that they open or close. Any
  // graphic found beneath Windows counts as an open window.
  void OnLateUpdate() override { handOver(static_cast<bool>(Windows->GetInChildren<engine::Graphic>())); }

 private:
  // Both masks are written together, so the layer is in just one of them and a boss is neither
  // drawn twice nor lost between the two cameras.
  void handOver(bool toLobby) const {
    uint32_t& lobbyMask = App::Instance()->LobbyCamera->LayerMask;
    lobbyMask = toLobby ? lobbyMask | kLibraryMask : lobbyMask & ~kLibraryMask;
    LibCamera->LayerMask = toLobby ? 0 : kLibraryMask;
  }
};

Ref<UIBossLibraryCamera> BuildCamera(const LobbyStage& stage, Ref<engine::ScrollView> list) {
  constexpr float kCanvasUnits = layout::kCanvasSize.y / layout::kWorldSize.y;

  auto rig = Object::Create("CameraRig", stage.bossPage)->Add<UIBossLibraryCamera>();
  rig->AnchorLeftTop = kit::Group(list, "LeftTop", {.size = {1, 1}, .anchor = kit::kTopLeft});
  rig->AnchorBottom = kit::Group(list, "Bottom", {.size = {1, 1}, .anchor = kit::kBottom});

  // The canvas distance is in world units, but the rig lives on the page and is measured in canvas
  // units, hence the factor.
  const Vec3 place{0, kPageMiddle, -layout::kCanvasDistance * kCanvasUnits};
  rig->LibCamera = Object::Create("LibraryCamera", rig->Host(), place)->Add<engine::Camera>();
  rig->LibCamera->LayerMask = kLibraryMask;
  rig->LibCamera->Depth = layout::kBossLibraryCameraDepth;
  // Clearing would wipe out what has been drawn before this camera's turn.
  rig->LibCamera->Clears = false;

  // The guard uses both references without a check, so they must be set before its first late
  // update.
  auto guard = rig->Host()->Add<WindowGuard>();
  guard->Windows = stage.windows;
  guard->LibCamera = rig->LibCamera;
  return rig;
}

void BuildPicture(UIBossLibraryItem& entry) {
  entry.Backdrop = kit::Tile(entry.Host(), "Picture", {kPicture.at, kPicture.size});
  // The skies of the ten lands.
  entry.BackdropColors = {{200, Color::Hex(0x9fdcff)},  {400, Color::Hex(0xffd08a)},
                          {600, Color::Hex(0xa9d4f0)},  {800, Color::Hex(0x7078c4)},
                          {1000, Color::Hex(0xeeb08c)}, {1200, Color::Hex(0x8fdcc4)},
                          {1400, Color::Hex(0x9a6fdc)}, {1600, Color::Hex(0xffc0e0)},
                          {1800, Color::Hex(0x7f6fa8)}, {2000, Color::Hex(0xff9470)}};
  // Inset by 3 on each side, so the backdrop shows as a frame. The mask sits here and not on the
  // backdrop, which clips the boss inside that frame.
  auto scenery = kit::Picture(entry.Backdrop, "Scenery",
                              {.size = Vec2(-2 * kBorder), .sprite = "LibraryScenery", .stretch = true});
  // Beams and blasts end at the frame.
  scenery->Host()->Add<engine::RectMask>();

  auto floor = kit::Group(scenery, "Floor", {{14, -9}, {1, 1}, kit::kBottom});
  floor->SetLocalScale(kModelZoom);
  entry.BossParent = kit::RectOf(kit::Group(floor, "Model", {.size = {1, 1}}));
  // The last boss is drawn small enough for the battle band, and would look lost here.
  entry.ModelZooms = {{2000, 1.65f}};
}

void BuildMask(UIBossLibraryItem& entry) {
  constexpr Color kPale = Color::Hex(0xcdbfe3);

  auto mask = kit::Tile(entry.Host(), "UnknownMask", {.color = kit::kPlum});
  // Lets the mask take the touches that would otherwise reach the buttons beneath it.
  mask->Touchable = true;
  auto dark = kit::Tile(mask, "Picture", {kPicture.at, kPicture.size, kPicture.anchor, kMaskColor});
  entry.Silhouette = Silhouette(dark, {.size = {156, 136}});
  list_row::Line(mask, "Name", InColumn(30, 36), {15, kPale}, kUnknownName, kit::kMiddle);
  kit::Put(kit::Picture(mask, "Lock", {.sprite = "Icon_Lock"}), InColumn(76, 36));
  list_row::Line(mask, "Hint", InColumn(118, 56), {11, kPale}, kLockedWord, kit::kMiddle);
  entry.UnknownMask = mask->Host();
}

void BuildBossPrize(UIBossLibraryItem& entry) {
  const kit::Place place = InColumn(138, 46);
  auto placeholder = kit::Group(entry.Host(), "Trophy", place);
  // What the prize leaves behind.
  kit::Picture(placeholder, "Icon", {.size = {34, 34}, .sprite = "Icon_Trophy"});
  entry.BossReward = kit::Group(entry.Host(), "Reward", place)->Add<UIBookBossReward>();
  // The group already has its place at this point, which matters because BuildPrize copies the
  // button's size from it.
  BuildPrize(*entry.BossReward, kCollectWord);

  auto follower = placeholder->Add<UIBookBossRewardParent>();
  follower->Self = kit::RectOf(placeholder);
  follower->Redirect = kit::RectOf(entry.BossReward);
}

// The parts fill the column from the top: plate 8 to 27, name 28 to 66, buttons 68 to 101 and 103
// to 136, prize 138 to 184, within a height of 190. A taller part means moving those below it.
// Later children are drawn over earlier ones, so the order of the calls matters too.
Ref<UIBossLibraryItem> BuildEntry(kit::Node content) {
  auto card = kit::Tile(content, "Sample", {.size = {0, kEntryHeight}, .color = engine::kWhite})->Host();
  auto entry = card->Add<UIBossLibraryItem>();
  const auto button = [&](std::string name, float top, int word, std::string_view icon, kit::Tone tone) {
    const kit::Place place = InColumn(top, 33);
    return kit::Button(card, std::move(name), {place.at, place.size, place.anchor, word, "", icon, "", tone});
  };

  BuildPicture(*entry);
  entry->Name = kit::WordOf(
      list_row::Line(card, "Name", InColumn(28, 38), list_row::kName, kit::kNoWord, kit::kMiddle));
  entry->MotionButton = button("Motion", 68, kMotionWord, "Icon_Sword", kit::kRed);
  entry->StoryPopupButton = button("Story", 103, kStoryWord, "Icon_Book", kit::kPurple);
  BuildBossPrize(*entry);
  BuildMask(*entry);

  // Over the mask: it tells the player how far there is to go.
  auto plate = kit::Picture(card, "StagePlate", {.sprite = kit::kPill, .color = kit::kInk});
  kit::Put(plate, InColumn(8, 19));
  list_row::Line(plate, "Caption", {{-20, 0}, {50, 0}}, {11, kit::kSand}, kStageWord, kit::kEnd);
  entry->StageText = list_row::Line(plate, "Stage", {{28, 0}, {38, 0}}, {12, kit::kYellow});
  return entry;
}

Ref<UIBossLibraryStoryWindow> BuildStoryWindow(Ref<Object> windows) {
  auto root = kit::Hidden(kit::Group(windows, "BossStory"));
  auto window = root->Add<UIBossLibraryStoryWindow>();
  window->Background = kit::Dimmer(root);

  auto panel =
      kit::Panel(root, "Panel", {.at = {0, -20}, .size = {310, 380}, .titleText = "Empress Limelight"});
  window->BossName = kit::WordOf(kit::TitleOf(panel));
  kit::Picture(panel, "Halo", {{0, -104}, {230, 190}, kit::kTop, kit::kGlow, kit::kYellow.WithAlpha(0.7f)});
  window->Portrait = kit::Picture(panel, "Portrait", {{0, -104}, {200, 144}, kit::kTop, "Icon_Skull"});
  // Reaches from 65 to 191 above the panel's bottom. In a panel 380 high its top is 189 below the
  // upper edge, 13 clear of the portrait, which ends at 176.
  auto paper = kit::Well(panel, "Paper", {{0, 128}, {-32, 126}, kit::kBottom});
  window->Content = kit::WordOf(kit::Label(paper, "Content", {.size = {-20, -12}}));
  window->Okay = kit::Button(panel, "Okay", {.at = {0, 38}, .anchor = kit::kBottom, .word = word::kOk});
  // It is switched off during the fade, which is no reason to flash grey.
  window->Okay->GreysOut = false;
  return window;
}

}  // namespace

void BuildBossLibrary(const LobbyStage& stage) {
  stage.bossPage->Add<UIBossLibraryForceReloader>();
  auto list = list_row::List(stage.bossPage, "Entries");
  stage.lobby.BossLibraryElement = BuildEntry(list->Content);
  stage.lobby.BossLibraryCamera = BuildCamera(stage, list);
  stage.lobby.BossLibraryWindow = BuildStoryWindow(stage.windows);
}

}  // namespace content
