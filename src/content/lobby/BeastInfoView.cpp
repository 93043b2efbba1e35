/*
 * Builds the hidden window that breaks a beast's stats down into a table, and hands its parts to
 * the window's component. A table of rows drives the work: each entry names an icon and the
 * function that adds the right stat component to the row. Headings and cells share ColumnPlace, so
 * they line up, and the window receives the rows in the order of the table.
 */
#include "content/lobby/LaneViews.h"
#include "content/lobby/LobbyLayout.h"
#include "lobby/SubScene_Lobby.h"
#include "lobby/lanes/UIBeastInfoStatGroup.h"
#include "lobby/lanes/UIBeastInfoWindow.h"

namespace content {
namespace {

// Both are the first of a run of consecutive ids: the five headings use 99280010 to 99280014, the
// nine rows 99280020 to 99280028.
constexpr int kFirstColumnWord = 99280010, kFirstRowWord = 99280020;
constexpr int kColumns = 5;
constexpr float kRowHeight = 23, kRowGap = 2;
constexpr Vec2 kPanelSize{348, 276};

// From the row's right edge.
Vec2 ColumnPlace(int column) { return {-26.f - 46 * (kColumns - 1 - column), 0}; }

// Gives every stat type a function of one signature, so that kRows can hold them as plain
// pointers.
template <class Stat>
Ref<UIBeastInfoStatGroup> MakeRow(Ref<Object> row) {
  return row->Add<Stat>();
}

struct StatRow {
  const char* name;
  const char* icon;
  Ref<UIBeastInfoStatGroup> (*make)(Ref<Object>);
};

// In the order of their words.
constexpr StatRow kRows[] = {
    {"Attack", "Icon_Sword", MakeRow<UIBeastInfoStatAttack>},
    {"Stamina", "Icon_Heart", MakeRow<UIBeastInfoStatStamina>},
    {"Defense", "Icon_Shield", MakeRow<UIBeastInfoStatDef>},
    {"CriChance", "Icon_Target", MakeRow<UIBeastInfoStatCriChance>},
    {"CriRatio", "Icon_Critical", MakeRow<UIBeastInfoStatCriRatio>},
    {"LootChance", "Icon_Search", MakeRow<UIBeastInfoStatLootChance>},
    {"LootRatio", "Icon_Gold", MakeRow<UIBeastInfoStatLootRatio>},
    {"Recovery", "Icon_Heal", MakeRow<UIBeastInfoStatRecovery>},
    {"MoveSpeed", "Icon_Speed", MakeRow<UIBeastInfoStatMoveSpeed>},
};

Ref<UIBeastInfoStatGroup> BuildRow(kit::Node table, const StatRow& look, int word) {
  auto row = kit::Well(table, look.name, {.size = {0, kRowHeight}});
  kit::Picture(row, "Icon", {{12, 0}, {18, 18}, kit::kLeft, look.icon});
  kit::Label(row, "Name", {{59, 0}, {70, kRowHeight}, kit::kLeft, word, "", kit::kSmall, kit::kStart});

  // Cells are 45 wide at a pitch of 46. The last column sits at -26 from the right edge and the
  // first at -26 - 46 * 4 = -210.
  const auto cell = [&](std::string name, int column, kit::LabelStyle style = kit::kSmall) {
    return kit::Label(row, std::move(name),
                      {.at = ColumnPlace(column), .size = {45, 16}, .anchor = kit::kRight, .style = style});
  };
  auto stat = look.make(row->Host());
  stat->Basis = cell("Basis", 0);
  stat->Equip = cell("Equip", 1);
  stat->Research = cell("Research", 2);
  stat->Invent = cell("Invent", 3);
  stat->Sum = cell("Sum", 4, {13, Color::Hex(0xc2560c)});
  return stat;
}

}  // namespace

void BuildBeastInfoWindow(const LobbyStage& stage) {
  // The window's origin, which the code hangs under the slots, is the tip of its arrow.
  auto root = kit::Hidden(kit::Group(stage.windows, "BeastInfo", {.size = {kit::kScreen.x, 1}}));
  UIBeastInfoWindow& window = *(stage.lobby.BeastInfo = root->Add<UIBeastInfoWindow>());
  window.Background = kit::Dimmer(root, "Background", 0.35f);
  // The root is one unit high and moves with the slot it belongs to, so a backdrop of the root's
  // size wouldn't do. Twice the screen still covers it when the window is off centre.
  kit::Put(window.Background, {.size = kit::kScreen * 2.f});

  // A square turned by 45 degrees. The panel is made after it and starts at -12, so it hides the
  // lower part and leaves a triangle.
  auto arrow = kit::Tile(root, "Arrow", {.at = {0, -14}, .size = {24, 24}, .color = kit::kCream});
  window.Arrow = arrow->Host();
  window.Arrow->SetLocalRotation(45);

  auto panel =
      kit::Panel(root, "Panel", {.at = {0, -12 - kPanelSize.y / 2}, .size = kPanelSize, .close = true});
  window.Close = kit::CloseOf(panel);
  window.Top = panel->Get<engine::RectTransform>();
  // Panel puts the cross at the top right, over the last column; here it moves to the empty corner
  // left of the headings.
  kit::Put(window.Close, {{24, -21}, {28, 28}, kit::kTopLeft});

  // The heading and nine rows take 10 * 23 + 9 * 2 = 248 of the 276 - 22 = 254 units. One more row
  // needs a taller panel.
  auto table = kit::Column(panel, "Table", {.size = {-20, -22}, .spacing = kRowGap, .stretch = true});
  auto heading = kit::Group(table, "Heading", {.size = {0, kRowHeight}});
  for (int column = 0; column < kColumns; ++column) {
    kit::Label(
        heading, "Column",
        {ColumnPlace(column), {45, kRowHeight}, kit::kRight, kFirstColumnWord + column, "", kit::kNote});
  }
  for (int word = kFirstRowWord; const StatRow& look : kRows)
    window.Stats.push_back(BuildRow(table, look, word++));
}

}  // namespace content
