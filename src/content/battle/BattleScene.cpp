/*
 * Builds the object tree of the battle band and fills the fields of one SubScene_Battle with its
 * parts. BuildBattleScene makes the root and that component first, and each helper then adds
 * objects under the root and stores references to them in the component. The holders come first
 * because a later step reads one of them, and the HUD comes last on a canvas of its own. Within
 * the HUD, the stage's number, the controls and the boss warning share one area, whose rectangle
 * the component also keeps.
 */
#include "content/battle/BattleScene.h"

#include "battle/actors/TroopRoutineProxy.h"
#include "battle/stage/SubScene_Battle.h"
#include "battle/stage/beasts/BattleLaneHandler.h"
#include "battle/stage/flow/StageChanger.h"
#include "battle/stage/scenery/CurtainFX.h"
#include "battle/stage/scenery/TimeColorChanger.h"
#include "content/battle/BattleHud.h"
#include "content/battle/Field.h"
#include "content/bosses/Bosses.h"
#include "content/kit/Motion.h"
#include "core/Layout.h"

namespace content {
namespace {

// The holders are created without an offset of their own, so moving an object from one to another
// does not shift it.
void BuildParents(Ref<Object> root, SubScene_Battle& battle) {
  battle.MapParent = Object::Create("Map", root);
  battle.GroundParent = Object::Create("Ground", root);
  battle.WrecksParent = Object::Create("Wrecks", root);
  battle.TroopsParent = Object::Create("Troops", root);
  battle.ProbsParent = Object::Create("Props", root);
  battle.BeastsParent = Object::Create("Beasts", root);
  battle.ItemBoxParent = Object::Create("SupplyBoxes", root);
  battle.SupportFireBattlerTrans = Object::Create("SupportUnits", root);
  battle.BeastsProjectilePool = Object::Create("BeastProjectiles", root);
  battle.WrecksProjectilePool = Object::Create("EnemyProjectiles", root);
  battle.SupportFireFXPoolParent = Object::Create("SupportProjectiles", root);
  battle.SkillProjectileTrans = Object::Create("SkillProjectiles", root);
  battle.FXPoolParent = Object::Create("FXPools", root);
}

void BuildPlaces(Ref<Object> root, SubScene_Battle& battle) {
  // Out of sight also when the view is zoomed out.
  constexpr float kEscapeX = -32;
  constexpr float kLowestLane = BattleLaneHandler::kFirstLaneOffset.y;
  // Between n lanes lie n - 1 gaps. By the heights given in Field.h the span is 3.1 - 1.2 = 1.9.
  constexpr float kLaneSpan = (BattleLaneHandler::TOTAL_LANE_NUM - 1) * BattleLaneHandler::kLaneGap;

  // Raised to the top of the lobby, so that the three spots under it give their heights from the
  // bottom of the battle band.
  const auto band = battle.BattleResourcesTrans = Object::Create("Band", root, {0, layout::kLobbyTop, 0});
  battle.EscapeSpot = Object::Create("EscapeSpot", band, {kEscapeX, kLowestLane, 0});
  // The start is the highest lane and the end the lowest, so going from one to the other leads
  // down the screen.
  battle.LaneStart = Object::Create("LaneStart", band, {0, kLowestLane + kLaneSpan, 0});
  battle.LaneEnd = Object::Create("LaneEnd", band, {0, kLowestLane, 0});
}

Ref<CurtainFX> BuildCurtain(Ref<Object> root) {
  // Enough for the view at its widest.
  constexpr float kScale = 1.25f;

  auto object = Object::Create("Curtain", root);
  object->SetLocalScale(kScale);
  auto curtain = object->Add<CurtainFX>();
  // The two colours differ in alpha alone. A fade between them changes how much shows through and
  // not the hue, which a transparent black would darken on the way.
  curtain->TargetColor = kit::kPlum;
  curtain->oriColor = kit::kPlum.WithAlpha(0);

  auto cloth = object->Add<engine::SpriteRenderer>();
  cloth->Sprite = engine::Sprite::Get("StageCurtain");
  // The cloth begins transparent, so that the battle is in view before the curtain is first used.
  cloth->Color = curtain->oriColor;
  cloth->Layer = engine::SortingLayer::Foreground;
  // Above the verge at 0 and the weather at 10 in the same layer, so that a closed curtain hides
  // those too.
  cloth->Order = field::kCurtainOrder;
  return curtain;
}

Ref<TimeColorChanger> BuildDaylight(Ref<Object> root, Ref<Object> scenery) {
  using enum TimeColorChanger::eDayTime;
  // The same three times have a sun in BuildSuns of Skies.cpp. A time added to one list has no
  // counterpart until it is added to the other.
  auto daylight = root->Add<TimeColorChanger>();
  daylight->LitScenery = scenery;
  daylight->ColorSet = {
      {DayBreak, Color::Hex(0xeeeaff), Color::Hex(0x04040e), engine::kBlack},
      {NoonTime, engine::kWhite, engine::kBlack, engine::kBlack},
      {Dusk, Color::Hex(0xffe0d2), Color::Hex(0x120600), engine::kBlack},
  };
  return daylight;
}

// In the corner under the wallets: the middle of the band belongs to the wreck's gauge.
void BuildStageNumber(Ref<Object> area, SubScene_Battle& battle) {
  constexpr int kStageWord = 130000104;

  // At the height of kFirstLine in BattleHud.cpp, whose stage selector begins 4 past this plate's
  // right end. Moving or widening the plate means changing the constants there.
  auto plate =
      kit::Picture(area, "StagePlate",
                   {.at = {63, -layout::kTopBarHeight - 11},
                    .size = {110, 20},
                    .anchor = kit::kTopLeft,
                    .sprite = kit::kPill,
                    // Whole, as the battle's other plates: what goes by behind must not show through.
                    .color = kit::kInk});
  kit::Picture(plate, "Icon", {.at = {7, 0}, .size = {22, 22}, .anchor = kit::kLeft, .sprite = "Icon_Flag"});

  // Both appear once the stage is ready.
  battle.Stage = kit::Hidden(kit::Label(
      plate, "Stage", {.at = {-12, 0}, .size = {50, 18}, .word = kStageWord, .style = {12, engine::kWhite}}));
  // Counted from the plate's middle, the word spans -37 to 13 and the number 13 to 51, so they
  // meet without overlapping.
  battle.StgaeNumberText =
      kit::Hidden(kit::Label(plate, "StageNumber", {.at = {32, 0}, .size = {38, 20}, .style = kit::kNumber}));
  // A second line would not fit a plate that is 20 high, so long text runs on past its box.
  battle.Stage->Style.wrap = battle.StgaeNumberText->Style.wrap = false;
  kit::PopWhenChanged(battle.StgaeNumberText);
}

void BuildHud(Ref<Object> root, SubScene_Battle& battle) {
  battle.Canvas = kit::Canvas(root, "Canvas",
                              {.distance = layout::kCanvasDistance,
                               .order = layout::kBattleHudOrder,
                               .size = layout::kBattleCanvasSize});
  battle.CanvasRect = battle.Canvas->Rect();
  auto area = kit::Group(battle.Canvas, "BattleArea");
  battle.BattleAreaRect = kit::RectOf(area);

  BuildStageNumber(area, battle);

  BuildBattleControls(area, battle);

  // Made last under the area, so that the warning is drawn over the number and the controls.
  battle.BossScreenWarning = BuildBossWarning(area);
}

}  // namespace

void BuildBattleScene(Ref<Object> stage) {
  auto root = Object::Create("SubScene_Battle", stage);
  root->Layer = layout::kBattleLayer;
  SubScene_Battle& battle = *root->Add<SubScene_Battle>();

  BuildParents(root, battle);
  BuildPlaces(root, battle);
  battle.StageChanger = root->Add<StageChanger>();
  battle.TroopCorProxy = root->Add<TroopRoutineProxy>();
  battle.CurtainFx = BuildCurtain(root);
  // Reads MapParent, so BuildParents must have run, or the daylight would be given an empty
  // reference. The other holders are siblings of the map's and lie outside the scenery passed
  // here.
  battle.TimeColorChanger = BuildDaylight(root, battle.MapParent);
  BuildHud(root, battle);
}

}  // namespace content
