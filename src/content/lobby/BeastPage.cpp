/*
 * Builds the page on which beasts are levelled up: a tip, a scrolling list and one sample tab in
 * it. The sample holds a complete row and two buttons to choose between the normal and the mutant
 * beast. The shared upgrade helpers lay out the row's common parts, and the code here adds stats,
 * skill and icons to them. The tab and the level-up effect end up in the lobby's fields, through
 * which the rest of the lobby reaches them.
 */
#include "content/effects/Presets.h"
#include "content/lobby/ListRow.h"
#include "content/lobby/LobbyLayout.h"
#include "content/lobby/UpgradePages.h"
#include "core/ui/UIAnimationControls.h"
#include "core/ui/UIStringController.h"
#include "engine/particles/ParticleSystem.h"
#include "lobby/SubScene_Lobby.h"
#include "lobby/upgrades/UILevelBeast.h"
#include "lobby/upgrades/UILevelUPButtonEventTrigger.h"

namespace content {
namespace {

using namespace list_row;

constexpr int kSkillLocked = 50100010, kHowToFindMutant = 50100011, kHowToHold = 50100012;

// `x` is the left edge of the pair. The icon covers x to x + 16 and the text x + 18 to x + 80, so
// the next pair can start at 82.
Ref<engine::Text> BuildStat(kit::Node stats, std::string name, std::string_view icon, float x) {
  kit::Picture(stats, name + "Icon", {{x + 8, 0}, {16, 16}, kit::kLeft, icon});
  return Line(stats, name, {{x + 49, 0}, {62, 0}, kit::kLeft}, {12, kit::kInk});
}

// A hint that takes the skill's place.
Ref<Object> BuildHint(kit::Node skill, std::string name, std::string_view icon, int word) {
  // It has no size of its own because it covers the whole skill group, like the learnt skill it
  // stands in for.
  auto hint = kit::Well(skill, std::move(name), {.color = kit::kCream});
  kit::Picture(hint, "Icon", {{15, 0}, {20, 20}, kit::kLeft, icon});
  Line(hint, "Text", {{12, 0}, {-32, -2}}, {10.5f, kit::kFaintInk}, word);
  return hint->Host();
}

// Three panels lie on top of each other in one group: the learnt skill, the lock and the mutant
// guide. The lock alone starts visible, so whoever shows another has to hide it.
void BuildSkill(UILevelBeastItem& item) {
  auto skill = kit::Group(item.Body, "Skill", Band(42, 41));
  item.SkillStatObj = kit::Hidden(kit::Well(skill, "Learnt", {.color = kit::kCream}))->Host();
  // The name and the text are made without a word; WordOf adds the controllers through which the
  // row can set them per beast.
  item.SkillName = kit::WordOf(
      Line(item.SkillStatObj, "Name", {{0, -7.5f}, {-10, 13.5f}, kit::kTop}, {11, Color::Hex(0x7a3fc4)}));
  item.SkillDescript =
      kit::WordOf(Line(item.SkillStatObj, "Text", {{0, 15}, {-10, 29}, kit::kBottom}, {10, kit::kPlum}));
  item.SkillLockObj = BuildHint(skill, "Locked", "Icon_Lock", kSkillLocked);
  item.MutantGuide = kit::Hidden(BuildHint(skill, "MutantGuide", "Icon_Mutant", kHowToFindMutant));
}

Ref<UILevelBeastItem> BuildBeastRow(kit::Node tab) {
  auto item = kit::Group(tab, "NormalItem")->Add<UILevelBeastItem>();
  // This has to come first: the lines below take Body, Icon and LevelUp from the item.
  BuildUpgrade(item, *item, 54);
  item->BasePanel = item->Body->Get<engine::Image>();
  item->Level = LevelPlate(item->Body);

  // The grade colours the frame only: an undiscovered beast's is black, and its shadow must still show.
  item->GradePanelA = item->Icon->Host()->Parent()->Get<engine::Image>();
  // Index 0 puts the backdrop behind the icon, which already exists. It is 5 units smaller on each
  // side, so a rim of the grade's colour stays visible.
  kit::Well(item->GradePanelA, "Backdrop", {.size = {-10, -10}, .color = kit::kCream})
      ->Host()
      ->SetSiblingIndex(0);
  kit::Put(item->Icon, {.size = {-6, -6}});

  auto stats = kit::Group(item->Body, "Stats", Band(23, 18));
  item->Power = BuildStat(stats, "Power", "Icon_Sword", 0);
  item->Stamina = BuildStat(stats, "Stamina", "Icon_Heart", 82);
  BuildSkill(*item);

  kit::IconOf(item->LevelUp)->Sprite = engine::Sprite::Get("Icon_Gold");
  BuildVideoButton(*item)->Sprite = engine::Sprite::Get("Icon_Gold");
  item->HoldLevelUp = BuildHold(*item);
  return item;
}

Ref<engine::ParticleSystem> BuildLevelUpEffect(kit::Node parent) {
  constexpr float kCanvasUnits = 10;
  // A burst, and a small one: a held button starts it over in every frame.
  const fx::Look sparkles = fx::Stars({fx::kGold, fx::kYellow}, 4, 4).Over({28, 4});
  auto host = Object::Create("LevelUpFX", parent);
  // It doesn't play on enable, so nothing shows until someone starts it. The look is designed in
  // small units and scaled by 10 for the canvas.
  auto effect = fx::Attach(host, sparkles.Scaled(kCanvasUnits).LeftBehind(),
                           {.layer = engine::SortingLayer::UI, .playsOnEnable = false});
  host->Add<UIFXSpeedController>();
  return effect;
}

}  // namespace

void BuildBeastPage(const LobbyStage& stage) {
  constexpr float kFooter = 18;
  Line(stage.beastPage, "Tip", {{0, 2 + kFooter / 2}, {-16, kFooter}, kit::kBottom}, kit::kNote, kHowToHold,
       kit::kMiddle);
  auto list = List(stage.beastPage, "Beasts", 0, kFooter);
  auto tab = kit::Group(list->Content, "Sample", {.size = {0, kRowHeight}})->Add<UILevelBeastTab>();
  // The row is made before the two buttons, so that they are drawn over it and get the touches.
  tab->ItemNormal = BuildBeastRow(tab);
  tab->MutantBasePanelSprite = engine::Sprite::Get("Kit_RowMutant");
  // Both are 30 wide and centred at 19 and 49, so they meet at 34 and read as one switch.
  const auto choice = [&](std::string name, float x, std::string_view icon, kit::Tone tone) {
    return kit::IconButton(tab, std::move(name),
                           {{x, 14}, {30, 24}, kit::kBottomLeft, kit::kNoWord, icon, tone});
  };
  tab->Normal = choice("Normal", 19, "Icon_Beast", kit::kGreen);
  tab->Mutant = choice("Mutant", 49, "Icon_Mutant", kit::kPurple);

  stage.lobby.LevelBeastTab = tab;
  // Every upgrade screen plays this one.
  stage.lobby.LevelUpFX = BuildLevelUpEffect(stage.overlay);
}

}  // namespace content
