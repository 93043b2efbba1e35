/*
 * Builds the ending as a template: a root with its own camera and one canvas, holding six pages.
 * Each page is a hidden group with a cut component on it, and the build overload for that cut
 * draws the page and hands the component the pieces it is to drive. Nothing here plays the story;
 * apart from a few looping clips, the movement is left to the cuts. Pieces made later are drawn
 * over earlier ones, so the order of calls within a build is the stacking order, with the covers
 * near the end.
 */
#include "content/ending/EndingTemplate.h"

#include "battle/stage/ending/Ending.h"
#include "battle/stage/ending/EndingCuts.h"
#include "content/kit/Kit.h"
#include "content/kit/Motion.h"
#include "core/Layout.h"
#include "core/ui/SetUIBoundsForNotch.h"

namespace content {
namespace {

using namespace engine;

constexpr int kCharging = 130000301, kOneMore = 130000302;
constexpr int kTheEnd = 130000303, kThanks = 130000304, kTapToGoOn = 130000305;

constexpr std::string_view kLastBoss = "Boss_4100301_Icon";

// The creator at scale 1, and the place of its dome.
constexpr Vec2 kCreatorSize{152, 168}, kDomeSize{96, 96}, kDomeAt{0, 24};
// Where the third picture leaves the creator and the fourth finds it.
constexpr Vec2 kCloseUpAt{0, -70};
constexpr float kCloseUpScale = 1.7f;

// The clips repeat, so a track should end on a value that looks like its first one, or the piece
// jumps at each round. The empty name in a track stands for the piece itself.
void animate(kit::Node piece, float length, std::vector<Track> tracks) {
  kit::Animate(piece, Clip{length, true, std::move(tracks)});
}

void throb(kit::Node piece) {
  animate(piece, 0.9f, {{"", Channel::Scale, {{0, 1}, {0.45f, 1.08f}, {0.9f, 1}}}});
}

// The extra 8 units reach 4 past each edge, so that no strip of the page shows beside a
// full-screen colour.
Ref<Image> cover(kit::Node parent, std::string name, Color color) {
  return kit::Picture(parent, std::move(name), {.size = kit::kScreen + 8.f, .color = color});
}

// Each round turns by 30 degrees and then starts again from 0, so the sprite has to look the same
// after a turn of 30 degrees. At 0.5 seconds a round that is 60 degrees a second.
void rays(kit::Node parent, Vec2 at, Color color, float turnSeconds) {
  auto picture =
      kit::Picture(parent, "Rays", {.at = at, .size = {1000, 1000}, .sprite = "EndingRays", .color = color});
  animate(picture, turnSeconds, {{"", Channel::Rotation, {{0, 0}, {turnSeconds, -30, Ease::Linear}}}});
}

void night(kit::Node parent) { kit::Picture(parent, "Night", {.sprite = "EndingNight"}); }

// `feet` is the height of the soles in the parent's space, `height` how tall the beast is drawn,
// and `beat` the seconds that one hop takes. Different beats keep the crowd from hopping in step.
struct Cheer {
  int id;
  float x, feet, height, beat;
};

// Draws each beast with its shadow in the order given, so later ones overlap earlier ones. Each id
// needs a Beast_<id>_Icon sprite, because its bounds are read right away to work out the width.
void crowd(kit::Node parent, std::initializer_list<Cheer> beasts) {
  for (const Cheer& beast : beasts) {
    std::string sprite = "Beast_" + std::to_string(beast.id) + "_Icon";
    Vec2 shape = Sprite::Get(sprite)->Bounds.Size();
    // Keeps the sprite's proportions: bounds of 2 by 2.5 at a height of 120 give 96 by 120.
    Vec2 size = shape * (beast.height / shape.y);
    kit::Picture(parent, "Shadow",
                 {.at = {beast.x, beast.feet + 2},
                  .size = {size.x * 0.8f, 12},
                  .sprite = kit::kDisc,
                  .color = kit::kInk.WithAlpha(0.18f),
                  .stretch = true});
    auto picture = kit::Picture(parent, "Beast",
                                {.at = {beast.x, beast.feet + size.y / 2}, .size = size, .sprite = sprite});
    // They all face the middle.
    if (beast.x > 0) picture->Host()->SetLocalScale({-1, 1, 1});
    float beat = beast.beat;
    // With a beat of 1 second the beast is 12 up at 0.4, lands at 0.8, is squashed to 0.93 at 0.9
    // and upright again at 1. The squash uses ScaleY alone, which leaves the mirrored x scale as
    // it was set.
    animate(picture, beat,
            {{"", Channel::Y, {{0, 0}, {beat * 0.4f, 12, Ease::Out}, {beat * 0.8f, 0, Ease::In}}},
             {"", Channel::ScaleY, {{0, 1}, {beat * 0.8f, 1}, {beat * 0.9f, 0.93f}, {beat, 1}}}});
  }
}

// A face is a child of the creator, placed in its space, so it moves and grows with it. Faces
// share one spot and the latest covers the others.
Ref<Image> face(kit::Node creator, std::string name, std::string_view sprite) {
  return kit::Picture(creator, std::move(name), {.at = kDomeAt, .size = kDomeSize, .sprite = sprite});
}

Ref<Image> creator(kit::Node parent, Vec2 at) {
  auto machine =
      kit::Picture(parent, "Creator", {.at = at, .size = kCreatorSize, .sprite = "CreatorPicture"});
  // The dark screen lies under any face added later, so it shows again once those are hidden.
  face(machine, "Dome", "EndingFaceOff");
  return machine;
}

// Draws nothing; it marks a place, and where set a scale, that a cut can read.
Ref<Object> mark(kit::Node parent, Vec2 at) {
  return kit::Group(parent, "Target", {.at = at, .size = {1, 1}});
}

void build(Ref<Object> page, EndingCut01& cut) {
  cover(page, "Dark", Color::Hex(0x5a1f45));
  rays(page, {0, 0}, Color::Hex(0xff7a45, 0.45f), 0.5f);
  auto boss = [&](const char* name, Vec2 at, float tilt, float light) {
    auto picture = kit::Picture(page, name, {.at = at, .size = {330, 400}, .sprite = kLastBoss});
    picture->Host()->SetLocalRotation(tilt);
    // Red gets the most light and blue the least, for a warm glow: 0.6 becomes 0.6, 0.54 and 0.36.
    picture->Material.AddedLight = {light, light * 0.9f, light * 0.6f};
    return picture;
  };
  cut.DeathLord01 = boss("Struck", {0, 0}, 0, 0);
  cut.DeathLord02 = boss("Reeling", {6, -4}, -4, 0.25f);
  cut.DeathLord03 = boss("Breaking", {-4, -10}, -9, 0.6f);
  for (Vec2 at : {Vec2(-80, 70), Vec2(95, -20), Vec2(-30, -110)}) {
    // Children of the third boss picture, so they appear and vanish with it.
    kit::Picture(cut.DeathLord03, "Burst", {.at = at, .size = {130, 130}, .sprite = "EndingBurst"});
  }
  cut.White = cover(page, "White", kWhite);
}

void build(Ref<Object> page, EndingCut02& cut) {
  cut.BackBlack = cover(page, "Back", kBlack);
  auto hill = kit::Picture(page, "Hill", {.at = {0, -160}, .size = {360, 960}, .sprite = "EndingHill"});
  // Beasts and creator are children of the hill, so moving the hill carries them all. Their places
  // are relative to it: the creator at -225 is at -385 on the page, as the hill is at -160.
  crowd(hill, {{1000340, -105, 68, 120, 0.9f},
               {1000330, 100, 110, 100, 1.1f},
               {1000250, 112, 42, 82, 0.7f},
               {1000210, -8, 70, 128, 0.8f},
               {1000130, -112, 8, 78, 0.65f},
               {1000090, 62, 2, 66, 0.5f},
               {1000010, -28, 0, 50, 0.45f}});
  cut.BeastVictoryT = hill->Host();
  auto machine = creator(hill, {0, -225});
  cut.BeastCreatorT = machine->Host();
  cut.BeastCreatorScreen = face(machine, "Screen", "EndingFaceHappy");
  cut.BeastCreatorScreenOffFX01 = face(machine, "Line", "EndingOffLine");
  cut.BeastCreatorScreenOffFX02 = face(machine, "Dot", "EndingOffDot");
  // On the page and not on the hill, so the goal stays put while the hill moves.
  cut.CreatorTweenTarget = mark(page, {0, -70});
  cut.FrontWhite = cover(page, "White", kWhite);
  cut.FrontBlack = cover(page, "Black", kBlack);
}

void build(Ref<Object> page, EndingCut03& cut) {
  constexpr Vec2 kCreatorAt{0, -10};

  night(page);
  auto machine = creator(page, kCreatorAt);
  cut.BeastCreatorT = machine->Host();
  cut.BeastCreatorScreenOnFX = face(machine, "Screen", "EndingFaceSly");
  cut.CreatorTweenTarget = mark(page, kCloseUpAt);
  // The mark carries the scale as well as the place. The next cut starts its creator with the same
  // two values and the same face, so changing them in one cut alone would make the picture jump.
  cut.CreatorTweenTarget->SetLocalScale(kCloseUpScale);
  cut.FrontBlack = cover(page, "Black", kBlack);
  // Made after the black cover, so it shows on top of the darkness. It is a child of the page at
  // (0, 14), where the dome is at first, and does not follow the creator.
  cut.BeastCreatorRebootScreen = kit::Gauge(page, "Reboot", {.at = kCreatorAt + kDomeAt, .size = {62, 12}});
}

void build(Ref<Object> page, EndingCut04& cut) {
  night(page);
  auto machine = creator(page, kCloseUpAt);
  machine->Host()->SetLocalScale(kCloseUpScale);
  face(machine, "Screen", "EndingFaceSly");
  cut.BeastCreator = kit::Pressable(machine);
  // Inside the scaled creator: 62 by 16 comes out at about 105 by 27 on the page.
  cut.BeastCreatorGauge =
      kit::Gauge(machine, "Charge", {.at = {0, -49}, .size = {62, 16}, .color = kit::kYellow});

  auto sign = [&](const char* name, int word, Color color) {
    auto plate = kit::Picture(
        page, name, {.at = {0, 140}, .size = {240, 50}, .sprite = kit::kFramedPill, .color = color});
    // A negative size is an inset from the parent, so the 240 by 50 plate leaves 212 by 40 for the
    // text.
    kit::Label(plate, "Text", {.size = {-28, -10}, .word = word, .style = {22, kWhite, 2.4f}});
    return plate;
  };
  cut.BeastCreatorText01 = sign("Charging", kCharging, kit::ColorOf(kit::kPurple));
  cut.BeastCreatorText11 = sign("Ready", kOneMore, kit::ColorOf(kit::kGreen));
  throb(cut.BeastCreatorText11);
  // A child of the sign, so it throbs and hides with it. From the sign at (0, 140) it lands at
  // (70, -75), on the creator.
  kit::Picture(cut.BeastCreatorText11, "Hand", {.at = {70, -215}, .size = {56, 56}, .sprite = "Icon_Hand"});
  cut.FrontBlack = cover(page, "Black", kBlack);
}

// The fist starts hidden: its top is at -170, behind the junk heap, which reaches up to -75 and is
// drawn after it. The burst is drawn before the fist and the scrap after the heap, so a blow has
// one behind and one in front.
void build(Ref<Object> page, EndingCut05& cut) {
  night(page);
  cut.Impact01 = kit::Picture(page, "Burst", {.at = {0, 90}, .size = {350, 350}, .sprite = "EndingBurst"});
  cut.RobotArmT =
      kit::Picture(page, "Fist", {.at = {0, -400}, .size = {170, 460}, .sprite = "EndingFist"})->Host();
  cut.TargetT = mark(page, {0, -50});
  cut.JunkT =
      kit::Picture(page, "Junk", {.at = {0, -205}, .size = {380, 260}, .sprite = "EndingJunk"})->Host();
  cut.Impact02 = kit::Picture(page, "Scrap", {.at = {0, 10}, .size = {360, 280}, .sprite = "EndingScrap"});
  cut.FrontBlack = cover(page, "Black", kBlack);
}

void build(Ref<Object> page, EndingCut06& cut) {
  kit::Picture(page, "Hill", {.at = {0, -160}, .size = {360, 960}, .sprite = "EndingHill"});
  // This crowd stands on the page, not on the hill, so its numbers differ from the second cut's:
  // feet at -90 here match 70 there.
  crowd(page, {{1000350, -5, -90, 175, 1.3f},
               {1000100, -125, -125, 66, 0.8f},
               {1000040, 130, -125, 62, 0.6f},
               {1000020, -62, -160, 48, 0.9f},
               {1000010, 58, -160, 46, 0.45f}});
  kit::Picture(page, "Logo", {.at = {0, 240}, .size = {260, 100}, .sprite = "Logo"});
  kit::Label(page, "TheEnd",
             {.at = {0, 158}, .size = {320, 56}, .word = kTheEnd, .style = {40, kit::kYellow, 4}});
  // The hill behind them is pale, so the last words stand on dark plates.
  const Color shade = kit::kPlum.WithAlpha(0.85f);
  auto thanks = kit::Picture(page, "Thanks",
                             {.at = {0, -212}, .size = {336, 84}, .sprite = kit::kRounded, .color = shade});
  kit::Label(thanks, "Text", {.size = {-20, -16}, .word = kThanks, .style = {16, kWhite, 2}});
  auto tap =
      kit::Picture(page, "Tap", {.at = {0, -286}, .size = {224, 38}, .sprite = kit::kPill, .color = shade});
  kit::Label(tap, "Text", {.size = {-28, -8}, .word = kTapToGoOn, .style = {19, kit::kYellow, 2.2f}});
  throb(tap);
  cut.FrontBlack = cover(page, "Black", kBlack);
}

// Picks the build overload by the type of the cut, so a new cut needs its own build above this
// template. Pages are numbered from the cuts already added, and the order of calls becomes the
// order in Cuts.
template <class Cut>
Ref<Cut> addCut(Ending& ending, kit::Node canvas) {
  auto page = kit::Hidden(kit::Group(canvas, "Cut" + std::to_string(ending.Cuts.size() + 1)));
  auto cut = page->Add<Cut>();
  build(page, *cut);
  ending.Cuts.push_back(cut);
  return cut;
}

}  // namespace

Ref<Ending> MakeEndingTemplate() {
  auto root = Object::CreateTemplate("Ending");
  root->Layer = layout::kEndingLayer;
  auto ending = root->Add<Ending>();

  ending->Cam = Object::Create("Camera", root, {0, 0, layout::kCameraZ})->Add<Camera>();
  // An orthographic size is half the height of the view, so a world 20 high needs 10.
  ending->Cam->OrthographicSize = layout::kWorldSize.y / 2;
  // One bit per layer: this camera draws the ending's layer and nothing else.
  ending->Cam->LayerMask = 1u << layout::kEndingLayer;
  ending->Cam->Depth = layout::kEndingCameraDepth;

  // The cuts move things at z 0, so that is where the canvas stands.
  auto canvas = kit::Canvas(root, "Canvas", {.camera = ending->Cam, .distance = -layout::kCameraZ});
  ending->CanvasScaler = canvas->Host()->Get<CanvasScaler>();
  ending->UIBound = root->Add<SetUIBoundsForNotch>();
  ending->UIBound->Canvas = canvas;

  auto first = addCut<EndingCut01>(*ending, canvas);
  addCut<EndingCut02>(*ending, canvas);
  addCut<EndingCut03>(*ending, canvas);
  addCut<EndingCut04>(*ending, canvas);
  addCut<EndingCut05>(*ending, canvas);
  addCut<EndingCut06>(*ending, canvas);
  // On the canvas and made after the six pages, so it covers them all and stays when the first
  // page is hidden.
  first->EndingWhite = cover(canvas, "White", kWhite);
  return ending;
}

}  // namespace content
