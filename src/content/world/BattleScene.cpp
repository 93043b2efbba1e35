/*
 * Builds the battle's objects under the stage and hands them to SubScene_Battle, which keeps the
 * references. The root comes first, then empty parents for skill projectiles and pooled effects,
 * and last a canvas of the battle's own size with the labels for the stage.
 */
#include "content/world/BattleScene.h"

#include "battle/stage/SubScene_Battle.h"
#include "content/kit/Kit.h"
#include "core/Layout.h"

namespace content {
namespace {

constexpr int kStageWord = 99100004;

void BuildHud(Ref<Object> root, SubScene_Battle& battle) {
  battle.Canvas = kit::Canvas(root, "Canvas",
                              {.distance = layout::kCanvasDistance,
                               .order = layout::kBattleHudOrder,
                               .size = layout::kBattleCanvasSize});
  battle.CanvasRect = battle.Canvas->Rect();
  auto area = kit::Group(battle.Canvas, "BattleArea");
  battle.BattleAreaRect = kit::RectOf(area);

  // Both appear once the stage is ready.
  const float y = -layout::kTopBarHeight - 10;
  // The word is aligned to its end and the number to its start, so they meet in the middle however
  // long either gets. The word's box runs from -69 to 1 and the number's from 6 to 66, which
  // leaves a gap of 5.
  battle.Stage = kit::Hidden(kit::Label(area, "Stage",
                                        {.at = {-34, y},
                                         .size = {70, 20},
                                         .anchor = kit::kTop,
                                         .word = kStageWord,
                                         .style = kit::kCaption,
                                         .align = kit::kEnd}));
  battle.StgaeNumberText = kit::Hidden(kit::Label(
      area, "StageNumber",
      {.at = {36, y}, .size = {60, 20}, .anchor = kit::kTop, .style = kit::kNumber, .align = kit::kStart}));
}

}  // namespace

void BuildBattleScene(Ref<Object> stage) {
  auto root = Object::Create("SubScene_Battle", stage);
  root->Layer = layout::kBattleLayer;
  SubScene_Battle& battle = *root->Add<SubScene_Battle>();

  battle.SkillProjectileTrans = Object::Create("SkillProjectiles", root);
  battle.FXPoolParent = Object::Create("FXPools", root);
  BuildHud(root, battle);
}

}  // namespace content
