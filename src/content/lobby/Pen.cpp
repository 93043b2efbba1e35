/*
 * Builds the pen: its ground and fences, the creator with its selector and hint, the two automatic
 * switches, the bin and the head count, and makes the templates for the cage and the lock badge.
 * The builders create objects, add the game's components to them and store both in SubScene_Lobby,
 * which is how later steps find earlier ones. BuildPenMachines sets the order, and the selector's
 * hint depends on it, since it reads the selector that the creator's step has stored. Canvas parts
 * are placed in canvas units, ten to a world unit, while the two templates are built in world
 * units.
 */
#include "content/lobby/Pen.h"

#include "content/beasts/BeastRig.h"
#include "content/effects/Presets.h"
#include "content/kit/Motion.h"
#include "core/Layout.h"
#include "core/fx/FXDeactiveSelf.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Figure.h"
#include "lobby/ItemBeastCage.h"
#include "lobby/SubScene_Lobby.h"
#include "lobby/UIAutoFunc.h"
#include "lobby/UIBeastCreateSelector.h"
#include "lobby/UIBeastCreator.h"
#include "lobby/UIBeastTrash.h"

namespace content {
namespace {

using engine::Channel;
using engine::Clip;
using engine::Ease;
using engine::SortingLayer;

constexpr int kAutoSummon = 40000201, kAutoMerge = 40000202, kSelectorHint = 40000203;

// "3 / 10", in two labels that lean on the stroke between them.
std::pair<Ref<engine::Text>, Ref<engine::Text>> Fraction(kit::Node parent, Vec2 at, float side, float size) {
  // The three boxes stand side by side without a gap. With a side of 14 the count takes -17 to -3,
  // the stroke -3 to 3 and the maximum 3 to 17, so the whole is 2 * 14 + 6 = 34 wide.
  constexpr float kStroke = 6;
  const kit::LabelStyle bright{size, kit::kYellow}, plain{size, engine::kWhite};
  const Vec2 offset{(side + kStroke) / 2, 0}, box{side, size + 4};

  kit::Label(parent, "Stroke", {.at = at, .size = {kStroke, box.y}, .text = "/", .style = plain});
  // The count is aligned to its end and the maximum to its start, so both hug the stroke however
  // many digits they have.
  auto count =
      kit::Label(parent, "Count", {.at = at - offset, .size = box, .style = bright, .align = kit::kEnd});
  auto most =
      kit::Label(parent, "Most", {.at = at + offset, .size = box, .style = plain, .align = kit::kStart});
  // A number too wide for its box stays on one line instead of breaking below the stroke.
  count->Style.wrap = most->Style.wrap = false;
  return {count, most};
}

// The creator

engine::Controller CreatorController() {
  // The loop closes without a jump: the body, the egg and the lamp end as they began, and the
  // crank ends on a full turn, which looks the same as none. The egg rests until 1.5 and then
  // wobbles.
  const Clip hum{
      .length = 2.4f,
      .loop = true,
      .tracks = {
          {"Body", Channel::ScaleY, {{0, 1}, {1.2f, 1.025f}, {2.4f, 1}}},
          {"Egg", Channel::Rotation, {{0, 0}, {1.5f, 0}, {1.65f, 9}, {1.85f, -9}, {2.05f, 5}, {2.2f, 0}}},
          {"Lamp", Channel::Scale, {{0, 1}, {0.3f, 1.2f}, {0.7f, 1}}},
          {"Crank", Channel::Rotation, {{0, 0}, {2.4f, -360, Ease::Linear}}}}};
  // A squash and stretch: at 0.06 the body is 0.8 high and 1.16 wide, at 0.18 it is 1.16 high and
  // 0.9 wide, and then it settles to 1. The egg hops and the crank makes one whole turn meanwhile.
  const Clip summon{
      .length = 0.42f,
      .tracks = {
          {"Body", Channel::ScaleY, {{0, 1}, {0.06f, 0.8f}, {0.18f, 1.16f}, {0.3f, 0.96f}, {0.42f, 1}}},
          {"Body", Channel::ScaleX, {{0, 1}, {0.06f, 1.16f}, {0.18f, 0.9f}, {0.3f, 1.03f}, {0.42f, 1}}},
          {"Egg", Channel::Y, {{0, 0}, {0.16f, 8}, {0.34f, 0}}},
          {"Lamp", Channel::Scale, {{0, 1}, {0.12f, 1.6f}, {0.42f, 1}}},
          {"Crank", Channel::Rotation, {{0, 0}, {0.42f, -360, Ease::Out}}}}};
  // SummonBeast cuts to Summon at once, without a blend, and Summon falls back to Hum when its
  // clip ends. That cut doesn't show, because Summon ends on the values with which Hum starts.
  // Keep those ends matched while the blend is 0.
  return engine::MakeController(std::vector<engine::AnimatorLayer>{
      {.states =
           {{.name = "Hum", .clip = hum},
            {.name = "Summon", .clip = summon, .transitions = {{.to = "Hum", .atEnd = true, .blend = 0}}}},
       .fromAny = {{.to = "Summon", .when = {{"SummonBeast"}}, .blend = 0}}}});
}

// The whole plate is one button. The knob marks one of the two icons, which are stacked with a
// layout group.
void BuildSelector(Ref<Object> creator, SubScene_Lobby& lobby) {
  constexpr Vec2 kIcon{25, 25};
  constexpr float kGap = 2;

  auto plate = kit::Tile(creator, "Selector", {.at = {55, -2}, .size = {33, 60}, .color = kit::kPlum});
  auto& selector = *(lobby.BeastCreateSelector = plate->Host()->Add<UIBeastCreateSelector>());
  selector.SelectButton = kit::Pressable(plate);

  auto icons = kit::Column(plate, "Icons", {.spacing = kGap});
  selector.LayoutGroup = icons->Get<engine::LayoutGroup>();
  auto first = kit::Well(icons, "First", {.size = kIcon, .color = kit::kSky});
  kit::Picture(first, "Icon", {.sprite = "Beast_1000010_Icon"});
  selector.SelectIconRect = first->Rect();
  selector.UpgradeTargetBackground = kit::Well(icons, "Upgraded", {.size = kIcon});
  selector.UpgradeTargetIcon = kit::Picture(selector.UpgradeTargetBackground, "Icon");

  // The knob's positions count from the lower icon.
  auto rail = kit::Group(plate, "Rail", {{0, -(kIcon.y + kGap) / 2}, kIcon});
  // The rail is centred at -(25 + 2) / 2 = -13.5, on the lower icon. A knob at y 0 is therefore on
  // the lower icon and one at 27 on the upper. At 30 across, it shows 2.5 around an icon.
  selector.SelectRect =
      kit::Picture(rail, "Knob", {.size = kIcon + 5.f, .sprite = kit::kHighlight, .color = kit::kYellow})
          ->Rect();
}

// Needs lobby.BeastCreateSelector and its SelectRect, so BuildSelector must have run.
void BuildSelectorHint(Ref<Object> yard, SubScene_Lobby& lobby) {
  auto group = kit::Group(yard, "SelectorHint");
  auto& hint = *(lobby.TutorialCreatorSelector = group->Add<UIBeastCreatorSelectorTutorial>());
  // This is the rail, not the knob, so the hint's target stays put while the knob moves along it.
  hint.SelectorT = lobby.BeastCreateSelector->SelectRect->Host()->Parent();
  hint.Circle =
      kit::Hidden(kit::Gauge(group, "Circle", {.size = {76, 76}, .color = kit::kYellow, .round = true}));
  // Clears the image on the gauge's own object; the yellow was given to the gauge separately.
  hint.Circle->Host()->Get<engine::Image>()->Color = engine::kClear;

  auto bubble = kit::Tile(group, "Popup", {.size = {220, 46}, .color = kit::kCream});
  // A pivot below the lower edge lifts the bubble off the point at which it is placed, by 0.15 *
  // 46 = 6.9 units.
  bubble->Rect()->SetPivot({0.5f, -0.15f});
  kit::Label(bubble, "Text", {.size = {-16, -8}, .word = kSelectorHint});
  hint.Popup = kit::Hidden(kit::Pressable(bubble));
  // A press on the bubble hides it. The handler keeps its own reference, since the local one ends
  // with this function.
  hint.Popup->OnClick.Add([popup = bubble->Host()] { popup->SetActive(false); });
}

void BuildCreator(Ref<Object> yard, SubScene_Lobby& lobby) {
  // It stands before the beasts and the fence, but under the pages.
  auto pad = kit::Group(yard, "CreatorPad");
  // The front fence is in the same layer with order 0, so 1 puts the creator before it.
  kit::SortApart(pad, /*order=*/1, SortingLayer::Foreground);

  auto object = kit::TouchArea(pad, "Creator", {{0, 44}, {72, 80}, kit::kBottom})->Host();
  auto& creator = *(lobby.BeastCreator = object->Add<UIBeastCreator>());
  // The machine keeps its colours even while its button can't be pressed.
  object->Get<engine::Button>()->GreysOut = false;

  auto machine = kit::Figure(object, "Machine", "Creator", {0, 6});
  creator.Animator = kit::Animate(machine, CreatorController());
  // The numbers hang on the figure's "Counter" part, so they move with it. The figure must have a
  // part of that name.
  std::tie(creator.StackCount, creator.MaxCount) = Fraction(machine->FindDeep("Counter"), {0, 0}, 14, 10);
  creator.Gauge = kit::Gauge(object, "Refill", {.at = {0, -35}, .size = {52, 8}, .color = kit::kYellow});
  BuildSelector(object, lobby);
}

// The rest

template <class Switch>
Ref<Switch> BuildAutoSwitch(Ref<Object> yard, std::string name, float y, std::string_view icon, int word) {
  // Switch can be any component with the fields set below. A switch reaches from 24.5 below its
  // centre, at the gauge's foot, to 26.5 above it, at the name's top: 51 in all. The callers set
  // the two 54 apart, so there is little room to spare.
  auto group = kit::Group(yard, std::move(name), {{25, y}, {40, 40}, kit::kBottomLeft});
  auto autoSwitch = group->Add<Switch>();
  autoSwitch->ActiveButton =
      kit::IconButton(group, "Switch", {.size = {38, 38}, .icon = icon, .tone = kit::kTintable});
  // The button's own image, in a tone meant for tinting, is what ActiveColor is for.
  autoSwitch->SliderImg = autoSwitch->ActiveButton->Image;
  autoSwitch->ActiveColor = kit::ColorOf(kit::kGreen);
  autoSwitch->Process =
      kit::Gauge(group, "Progress", {.at = {0, -21}, .size = {36, 7}, .color = kit::kYellow});
  kit::Label(group, "Name",
             {.at = {1, 20}, .size = {52, 13}, .word = word, .style = {9, engine::kWhite, 1.3f}});

  // The text starts at 72 - 50 = 22, just right of the button, whose edge is at 19.
  autoSwitch->StateText = kit::Label(
      group, "Result",
      {.at = {72, 0}, .size = {100, 26}, .style = {10, engine::kWhite, 1.4f}, .align = kit::kStart});
  autoSwitch->StateString = kit::WordOf(autoSwitch->StateText);
  return autoSwitch;
}

void BuildTrash(Ref<Object> yard, SubScene_Lobby& lobby) {
  // The bin's root is a clear picture that takes the touches and carries the size. The glow, the
  // picture and the seat are its children.
  auto bin = kit::Picture(yard, "Trash",
                          {.at = {-6, 14},
                           .size = Vec2(UIBeastTrash::kRestSize),
                           .anchor = kit::kBottomRight,
                           .color = engine::kClear,
                           .touchable = true});
  // It grows into the pen.
  bin->Rect()->SetPivot(kit::kBottomRight);
  auto& trash = *(lobby.BeastTrash = bin->Host()->Add<UIBeastTrash>());
  trash.TrashRect = bin->Rect();

  auto glow = kit::Picture(bin, "Glow", {.sprite = kit::kGlow, .color = kit::ColorOf(kit::kRed)});
  glow->Host()->SetLocalScale(1.8f);
  trash.TouchOverFXObj = glow->Host();
  kit::Picture(bin, "Bin", {.sprite = "TrashPicture"});
  trash.BeastParent = kit::Group(bin, "Seat", {{0, -16}, {1, 1}, kit::kTop});

  auto puff = kit::Group(bin, "Puff", {.size = {1, 1}});
  fx::Attach(puff, (fx::Smoke(fx::kSnow, 7, 8) + fx::Stars(fx::kYellow, 6, 8)).Scaled(10),
             {.layer = SortingLayer::UI, .playsOnEnable = false});
  // The puff doesn't play when enabled; it waits for the holder of DeleteFXObj.
  trash.DeleteFXObj = puff->Add<FXDeactiveSelf>();
}

void BuildHeadCount(Ref<Object> view, SubScene_Lobby& lobby) {
  auto plate = kit::Picture(view, "BeastCount",
                            {{42, -4}, {68, 18}, kit::kTopLeft, kit::kPill, kit::kInk.WithAlpha(0.72f)});
  kit::Picture(plate, "Icon", {{7, 1}, {23, 23}, kit::kLeft, "Icon_Beast"});
  // The numbers take 44 of the plate's 68 and are moved 8 to the right, which leaves room for the
  // icon.
  std::tie(lobby.BeastCount, lobby.BeastMaxCount) = Fraction(plate, {8, 0}, 19, 12);
}

}  // namespace

void BuildPenGround(Ref<Object> area, SubScene_Lobby& lobby) {
  constexpr float kTop = layout::kLobbyTop * 10, kFloor = layout::kLobbyFloor * 10;
  constexpr float kBackFence = 336, kFrontFence = 50, kFenceHeight = 30;

  // Floor is a point that hangs from the area's top at the floor's height. Objects under it count
  // their y from the floor, not from the bottom.
  lobby.Floor = kit::Group(area, "Floor", {{0, kFloor - kTop}, {1, 1}, kit::kTop});
  // Takes the height of a sprite's foot above the bottom and places its centre. The back fence
  // gets 336 + 15 - kFloor; as Floor itself lies at kFloor, its foot comes out at 336 again. The
  // sprite's name is also the object's.
  const auto scenery = [&](const char* sprite, float foot, float height, SortingLayer layer, int order) {
    auto picture =
        kit::Picture(lobby.Floor, sprite,
                     {.at = {0, foot + height / 2 - kFloor}, .size = {480, height}, .sprite = sprite});
    kit::SortApart(picture, order, layer);
    return picture->Host();
  };
  lobby.FloorMesh = scenery("PenGround", 0, kTop, SortingLayer::Ground, 0);
  scenery("PenFenceBack", kBackFence, kFenceHeight, SortingLayer::Ground, 1);
  scenery("PenFenceFront", kFrontFence, kFenceHeight, SortingLayer::Foreground, 0);
}

// BuildCreator must come before BuildSelectorHint. The head count goes into lobbyView, which
// BuildMainMenu fills in, so the menu has to be built first.
void BuildPenMachines(const LobbyStage& stage) {
  SubScene_Lobby& lobby = stage.lobby;
  BuildCreator(stage.yard, lobby);
  lobby.AutoCreator =
      BuildAutoSwitch<UIAutoCreator>(stage.yard, "AutoSummon", 34, "Lobby_AutoCreate", kAutoSummon);
  lobby.AutoUnion = BuildAutoSwitch<UIAutoUnion>(stage.yard, "AutoMerge", 88, "Lobby_AutoUnion", kAutoMerge);
  BuildTrash(stage.yard, lobby);
  BuildHeadCount(stage.lobbyView, lobby);
  BuildSelectorHint(stage.yard, lobby);
}

Ref<ItemBeastCage> MakeCageTemplate() {
  auto root = Object::CreateTemplate("BeastCage");
  root->Layer = layout::kLobbyLayer;
  auto cage = root->Add<ItemBeastCage>();

  cage->CageObj = Object::Create("Cage", root);
  // The group sorts the cage's parts as one, so they can't mix with what stands around it.
  cage->CageObj->Add<engine::SortingGroup>()->Layer = SortingLayer::Effect;
  engine::Figure::Build("Cage", cage->CageObj);

  // The offset of 2 applies to the ring, the shards and the sparkles; the dust stays at the foot.
  // There is no scale of 10 here, because this effect isn't on the canvas.
  const fx::Look burst =
      fx::Dust(7) +
      (fx::Ring(fx::kSnow, 8) + fx::Debris("Fx_Shard", fx::kStone, 8, 7, 1.1f) + fx::Sparkles(fx::kYellow, 6))
          .At({0, 2});
  // Landing is beside Cage and not inside it, so hiding CageObj leaves the effect running.
  auto landing = Object::Create("Landing", root);
  cage->LandingFX = fx::Attach(landing, burst, {.playsOnEnable = false});
  landing->Add<UIFXSpeedController>();
  return cage;
}

Ref<Object> MakeLockBadgeTemplate() {
  auto root = Object::CreateTemplate("Lock");
  // It is worn inside the beast's scale.
  auto badge = Object::Create("Badge", root, {-0.06f, 0.03f, 0});
  // The offset and the scale are on the child, so the root can be placed and scaled without losing
  // them.
  badge->SetLocalScale(0.25f);
  auto sprite = badge->Add<engine::SpriteRenderer>();
  sprite->Sprite = engine::Sprite::Get("LockBadge");
  sprite->Order = kBeastTopOrder + 3;
  return root;
}

}  // namespace content
