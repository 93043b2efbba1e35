/*
 * Builds the title screen: a city with hopping beasts, and a canvas with logo, start button,
 * version and black mask. Movement comes from small looping animators made by Sway and Hopping,
 * and from one state machine on the root, Intro, which waits for its trigger. Where two movements
 * meet, they use different objects or different channels, so that neither overwrites the other.
 * PrefetchTitleScene names the city's figure, the shadow disc and the cast for loading ahead.
 */
#include "content/app/TitleScene.h"

#include "content/kit/Kit.h"
#include "core/Layout.h"
#include "core/pages/BuildInfo.h"
#include "core/pages/Scene_Title.h"
#include "core/ui/SetUIBoundsForNotch.h"
#include "engine/animation/Animator.h"
#include "engine/render/Figure.h"
#include "engine/render/Screen.h"

namespace content {
namespace {

using namespace engine;

constexpr int kPlayWord = 130000101, kWakingWord = 130000102;

// The beasts on the meadow, back to front. Places are from the middle of the screen; all face inwards.
struct Actor {
  const char* figure;
  Vec2 place;
  float height;
  // The periods all differ, so the beasts don't hop in step.
  float hopSeconds;
};

constexpr Actor kCast[] = {
    {"Beast_1000100", {-10.5f, -13.5f}, 7.5f, 1.5f}, {"Beast_1000210", {10.5f, -13.8f}, 9, 1.7f},
    {"Beast_1000030", {0.5f, -14.5f}, 4.5f, 1.1f},   {"Beast_1000040", {5.5f, -18.8f}, 6, 0.9f},
    {"Beast_1000010", {-4.5f, -19.2f}, 6, 0.75f},
};

// Loops between a value and its opposite.
Ref<Animator> Sway(Ref<Object> part, Channel channel, float amount, float seconds, float middle = 0) {
  // With amount 0.03, 1.2 seconds and middle 1, the value goes from 0.97 to 1.03 at 0.6 s and
  // back. A negative amount starts at the other end, which sets the two towers swaying against
  // each other.
  const std::vector<Key> keys = {
      {0, middle - amount}, {seconds / 2, middle + amount}, {seconds, middle - amount}};
  return part->Add<Animator>(
      MakeController(Clip{.length = seconds, .loop = true, .tracks = {{"", channel, keys}}}));
}

Controller Hopping(float seconds) {
  // Keys are given as shares of the cycle, so one pattern serves every beast: 0.5 is 0.75 s in a
  // hop of 1.5 s. The body is off the ground from 0.25 to 0.75, squashed to 0.9 just before and to
  // 0.92 just after.
  auto at = [seconds](float share, float value, Ease ease = Ease::Smooth) {
    return Key{share * seconds, value, ease};
  };
  return MakeController(
      Clip{.length = seconds,
           .loop = true,
           .tracks = {
               {"Hop", Channel::Y, {at(0.25f, 0), at(0.5f, 1, Ease::Out), at(0.75f, 0, Ease::In)}},
               {"Hop",
                Channel::ScaleY,
                {at(0, 1), at(0.2f, 0.9f), at(0.4f, 1.07f), at(0.75f, 1), at(0.85f, 0.92f), at(1, 1)}},
               {"ArmA", Channel::Rotation, {at(0.2f, 0), at(0.5f, 25), at(0.9f, 0)}},
               {"WingA", Channel::Rotation, {at(0, 0), at(0.25f, 25), at(0.5f, 0), at(0.75f, 25), at(1, 0)}},
               {"Tail", Channel::Rotation, {at(0, 0), at(0.6f, 10), at(1, 0)}}}});
}

void BuildCast(Ref<Object> parent) {
  int order = 100;
  for (const Actor& actor : kCast) {
    auto spot = Object::Create(actor.figure, parent, {actor.place, 0});
    // The group sorts a beast as a whole, from 100 for the first to 104 for the last. The shadow's
    // -1 therefore counts within its own beast.
    spot->Add<SortingGroup>()->Order = order++;
    spot->Add<Animator>(Hopping(actor.hopSeconds));

    auto shadow = Object::Create("Shadow", spot)->Add<SpriteRenderer>();
    shadow->Sprite = Sprite::Get(kit::kDisc);
    shadow->Color = kit::kInk.WithAlpha(0.18f);
    shadow->Order = -1;
    // Dividing by the sprite's size makes the shadow depend on the beast alone: a height of 7.5
    // gives one about 6.4 wide and 1.35 high.
    shadow->Host()->SetLocalScale({Vec2(0.85f, 0.18f) * actor.height / shadow->Sprite->Bounds.Size(), 1});

    // The shadow hangs on the spot and the figure on "Hop", so the shadow stays on the ground
    // during a jump. Scale and mirroring go on the inner object, where the hop's ScaleY doesn't
    // overwrite them.
    auto body = Object::Create("Figure", Object::Create("Hop", spot));
    const float scale = actor.height / Figure::Bounds(actor.figure).Size().y;
    body->SetLocalScale({actor.place.x < 0 ? scale : -scale, scale, 1});
    Figure::Build(actor.figure, body);
  }
}

void BuildCity(Ref<Object> root) {
  // Raised by half the world's height, so that places inside the city count from the middle of the
  // screen.
  auto city = Object::Create("City", root, {0, layout::kWorldSize.y / 2, 0});
  Figure::Build("TitleScene", city);
  Sway(city->FindDeep("Rays"), Channel::Rotation, 12, 14);
  Sway(city->FindDeep("CloudsFar"), Channel::X, 1.5f, 22);
  Sway(city->FindDeep("CloudsNear"), Channel::X, -2.5f, 16);
  Sway(city->FindDeep("TowerLeft"), Channel::Rotation, 2, 1.6f);
  Sway(city->FindDeep("TowerRight"), Channel::Rotation, -2, 1.6f);
  // This moves the debris up and down while Intro fades it in, each on a channel of its own.
  Sway(city->FindDeep("Debris"), Channel::Y, 0.4f, 1.6f);
  BuildCast(city);
}

// The giant rises behind the skyline, and the logo drops in above him.
Controller Intro() {
  const Clip entrance{.length = 1.1f,
                      .tracks = {{"Giant", Channel::Y, {{0, -12}, {0.7f, 0, Ease::Back}}},
                                 {"Debris", Channel::Alpha, {{0.4f, 0}, {0.6f, 1}}},
                                 {"Heading", Channel::Y, {{0.3f, 220}, {1.1f, 0, Ease::Back}}}}};
  // Starts at 0, where the entrance leaves the giant, so the change to "Idle" shows no jump.
  const Clip breathing{
      .length = 1.6f, .loop = true, .tracks = {{"Giant", Channel::Y, {{0, 0}, {0.8f, -0.5f}, {1.6f, 0}}}}};
  return MakeController({AnimatorLayer{
      .states = {{.name = "Wait", .transitions = {{.to = "Intro", .when = {{"StartIntro"}}, .blend = 0}}},
                 {.name = "Intro", .clip = entrance, .transitions = {{.to = "Idle", .atEnd = true}}},
                 {.name = "Idle", .clip = breathing}}}});
}

}  // namespace

void BuildTitleScene(Ref<Object> stage) {
  auto root = Object::Create("Scene_Title", stage);
  root->Layer = layout::kLobbyLayer;
  auto title = root->Add<Scene_Title>();
  BuildCity(root);

  auto canvas = title->UICanvas = kit::Canvas(root, "Canvas", {.distance = layout::kCanvasDistance});
  title->UIBounds = root->Add<SetUIBoundsForNotch>();
  title->UIBounds->Canvas = canvas;
  // Intro drops the "Heading" group while the sway turns the logo inside it.
  auto logo = kit::Picture(kit::Group(canvas, "Heading"), "Logo",
                           {.at = {0, 215}, .size = {330, 126}, .sprite = "Logo"});
  title->LogoAni = Sway(logo->Host(), Channel::Rotation, 1.2f, 3.2f);

  // The pulse acts on this group, leaving the button's own scale free.
  auto throb = kit::Group(canvas, "Throb", {.at = {0, -250}, .size = {190, 56}});
  Sway(throb, Channel::Scale, 0.03f, 1.2f, 1);
  title->StartButton =
      kit::Button(throb, "StartButton", {.size = {190, 56}, .word = kPlayWord, .tone = kit::kOrange});
  kit::CaptionOf(title->StartButton)->Style.size = 26;
  kit::CaptionOf(title->StartButton)->Style.outline = 2.6f;

  auto version = kit::Label(canvas, "Version",
                            {.at = {-48, 12},
                             .size = {80, 16},
                             .anchor = kit::kBottomRight,
                             .style = kit::kSmallCaption,
                             .align = kit::kEnd});
  version->Host()->Add<BuildNumberInfo>()->BuildVersionText = version;

  title->BlackMask = kit::Picture(canvas, "BlackMask", {.color = kBlack, .touchable = true});
  // Added after the mask, so that it is drawn over the black instead of under it.
  title->InitGO = kit::Label(canvas, "Waking", {.word = kWakingWord, .style = kit::kCaption})->Host();
  // On the root, because its tracks reach both the city's parts and the canvas's "Heading".
  title->IntroAni = root->Add<Animator>(Intro());
}

// Not the stage curtain, which comes only as the title is left: its curtains and egg are copied to a sheet of
// their own in the frame that first draws them, where its page read whole beside the title's would be the
// highest the game's memory ever comes.
void PrefetchTitleScene() {
  std::vector<std::string_view> shown{"TitleScene", kit::kDisc};
  for (const Actor& actor : kCast) shown.push_back(actor.figure);
  Screen::Prefetch(shown);
}

}  // namespace content
