#include "content/tutorial/TutorialViews.h"

#include "content/effects/Presets.h"
#include "content/kit/Motion.h"
#include "content/lobby/LobbyLayout.h"
#include "core/App.h"
#include "core/Layout.h"
#include "core/ui/UINoneTouchGuide.h"
#include "engine/particles/ParticleSystem.h"
#include "lobby/SubScene_Lobby.h"
#include "lobby/UIBeastCreator.h"
#include "lobby/lanes/UIBeastLaneSlot.h"
#include "meta/tutorial/UITutorial.h"

namespace content {
namespace {

using namespace engine;

// The guides lie over a held beast and under the windows; the curtain hides whatever of the lobby lies in the
// battle band.
constexpr int kGuideOrder = layout::kLobbyWindowOrder - 5;
constexpr int kCurtainOrder = kGuideOrder - 6;

// A state that waits, and one that the episode plays.
Controller OnCue(std::string cue, Clip clip) {
  return MakeController(
      {{.states = {{.name = "Waiting"}, {.name = std::move(cue), .clip = std::move(clip)}}}});
}

// A pen that stays put while the real one is out of sight with the terrace. Its origin is the ground's.
Ref<Object> BuildFloor(kit::Node canvas, const SubScene_Lobby& lobby) {
  auto floor = kit::Hidden(kit::Group(canvas, "FloorTutorial", {.size = {1, 1}}));
  for (const auto& piece : lobby.Floor->Children()) {
    piece->Clone(floor)->SetLocalPosition(piece->LocalPosition() - lobby.FloorMesh->LocalPosition());
  }
  return floor;
}

// The city behind a theatre curtain, which rises when there is a beast to send there.
Ref<Animator> BuildCurtain(kit::Node canvas) {
  const Vec2 size = layout::kBattleCanvasSize + Vec2(0, 2);
  auto mask = kit::Group(canvas, "UpperScreenMask", {{0, -size.y / 2}, size, kit::kTop});
  kit::SortApart(mask, kCurtainOrder);
  auto cloth =
      kit::Picture(mask, "Cloth", {.sprite = "StageCurtain", .color = Color::Hex(0x9fd8ff), .stretch = true});
  kit::Picture(cloth, "Logo", {.at = {0, 44}, .size = {230, 88}, .sprite = "Logo"});
  kit::Picture(cloth, "Hem", {.at = {0, 1}, .size = {0, 3}, .anchor = kit::kBottom, .color = kit::kInk});
  return kit::Animate(
      mask, OnCue("TurnOn", {.length = 0.6f,
                             .tracks = {{"Cloth", Channel::Y, {{0, 0}, {0.55f, size.y + 4, Ease::In}}}}}));
}

// An egg in the dark, which shakes and bursts open on the pen.
Ref<Animator> BuildIntro(kit::Node canvas) {
  auto intro = kit::Group(canvas, "Intro");
  kit::Picture(intro, "Night", {.sprite = "LoadingCurtain", .color = kit::kPlum, .stretch = true});
  auto egg = kit::Group(intro, "Egg", {.at = {0, -120}, .size = {96, 108}});
  kit::Picture(egg, "Glow", {.size = {260, 260}, .sprite = kit::kGlow, .color = kit::kYellow});
  kit::Picture(egg, "Shell", {.sprite = "LoadingEgg"});
  return kit::Animate(
      intro,
      OnCue(
          "Intro",
          {.length = 1.1f,
           .tracks = {{"Shell", Channel::Rotation, {{0, 0}, {0.1f, 12}, {0.25f, -14}, {0.4f, 14}, {0.5f, 0}}},
                      {"Egg", Channel::Scale, {{0.4f, 1}, {0.55f, 0.85f}, {1, 2.4f, Ease::Out}}},
                      {"Egg", Channel::Alpha, {{0.6f, 1}, {1, 0}}},
                      {"Night", Channel::Alpha, {{0.5f, 1}, {1.05f, 0}}}}}));
}

void BuildCircle(kit::Node canvas, UITutorial& tutorial) {
  auto circle = kit::Hidden(kit::Picture(canvas, "Circle", {.size = {60, 60}, .sprite = "GuideRing"}));
  kit::Picture(circle, "Ripple", {.sprite = "GuideRipple"});
  kit::Animate(circle, Clip{.length = 0.9f,
                            .loop = true,
                            .tracks = {{"Ripple", Channel::Scale, {{0, 1}, {0.9f, 1.6f, Ease::Out}}},
                                       {"Ripple", Channel::Alpha, {{0, 0.9f}, {0.9f, 0}}}}});
  tutorial.Circle = circle->Rect();
  tutorial.CircleImg = circle;

  // Wider than the ring, as the buttons under it are.
  tutorial.Faker = kit::TouchArea(circle, "Faker");
  tutorial.Faker->Rect()->SetSizeDelta({44, 12});
  tutorial.Faker->SetEnabled(false);
}

// An arrow that bounces on the ring, and a hand that taps in time with it.
Ref<Object> BuildTapArrow(kit::Node canvas) {
  auto arrow = kit::Hidden(kit::Group(canvas, "Arrow", {.size = {1, 1}}));
  kit::Picture(arrow, "Point", {.at = {0, 42}, .size = {36, 40}, .sprite = "GuideArrow"});
  auto hand = kit::Picture(arrow, "Hand", {.at = {24, -24}, .size = {44, 44}, .sprite = "Icon_Hand"});
  hand->Host()->SetLocalRotation(50);
  kit::Animate(arrow, Clip{.length = 0.9f,
                           .loop = true,
                           .tracks = {{"Point", Channel::Y, {{0, 12}, {0.45f, 0}, {0.9f, 12}}},
                                      {"Hand", Channel::X, {{0, 9}, {0.45f, 0}, {0.9f, 9}}},
                                      {"Hand", Channel::Scale, {{0, 1.1f}, {0.45f, 0.9f}, {0.9f, 1.1f}}}}});
  return arrow;
}

// A line of arrowheads along a drag. It lives in the world, like the beasts.
Ref<ParticleSystem> BuildMovingArrow(Ref<Object> root) {
  auto arrow = kit::Hidden(Object::Create("ArrowMove", root));
  auto trail = fx::Attach(arrow,
                          Emitter{.sprite = "Fx_Chevron",
                                  .loops = true,
                                  .ratePerDistance = 0.7f,
                                  .worldSpace = true,
                                  .lifetime = 1.2f,
                                  .size = 1.6f,
                                  .alignsToVelocity = true,
                                  .color = fx::kYellow},
                          {.layer = SortingLayer::UI, .order = kGuideOrder + 1, .playsOnEnable = false});
  arrow->Add<UIFXSpeedController>();
  return trail;
}

// A hand whose fingertip is its origin, over a ghost of the beast that it carries.
void BuildDragHand(Ref<Object> root, UITutorial& tutorial) {
  constexpr float kHandScale = 1.5f;
  // Where the finger's tip lies on the picture, from its lower left corner.
  constexpr Vec2 kFingertip{13.f / 32, 31.f / 32};

  auto hand = kit::Hidden(Object::Create("DragHand", root));
  tutorial.DragGhost = Object::Create("Ghost", hand)->Add<SpriteRenderer>();
  tutorial.DragGhost->Layer = SortingLayer::UI;
  tutorial.DragGhost->Order = kGuideOrder + 2;

  auto finger = Object::Create("Hand", hand);
  finger->SetLocalScale(kHandScale);
  auto picture = Object::Create("Picture", finger)->Add<SpriteRenderer>();
  picture->Sprite = Sprite::Get("Icon_Hand");
  const Box bounds = picture->Sprite->Bounds;
  picture->Host()->SetLocalPosition({-(bounds.min + bounds.Size() * kFingertip), 0});
  picture->Layer = SortingLayer::UI;
  picture->Order = kGuideOrder + 3;
  tutorial.DragHand = hand;
}

}  // namespace

void BuildTutorial(const LobbyStage& stage) {
  SubScene_Lobby& lobby = stage.lobby;
  auto root = Object::Create("Tutorial", stage.root);
  UITutorial& tutorial = *(lobby.Tutorial = root->Add<UITutorial>());
  auto canvas = kit::Canvas(
      root, "Guides",
      {.camera = App::Instance()->LobbyCamera, .distance = layout::kCanvasDistance, .order = kGuideOrder});

  tutorial.TouchPads[UITutorial::kSlotsPad] = lobby.LaneSlotSample->Host()->GetInParents<Raycaster>();
  tutorial.TouchPads[UITutorial::kLobbyPad] = lobby.Canvas->Host()->Get<Raycaster>();
  // A window that opens during a lesson must still take its answer.
  stage.windows->GetOrAdd<Raycaster>();
  tutorial.BeastCreator = lobby.BeastCreator->Host()->GetOrAdd<Button>();

  tutorial.FloorTutorial = BuildFloor(canvas, lobby);
  tutorial.UpperScreenMask = kit::Hidden(BuildCurtain(canvas));
  BuildLessonCards(canvas, lobby.Tutorial);
  BuildCircle(canvas, tutorial);
  tutorial.Arrow = BuildTapArrow(canvas);
  tutorial.ArrowHold =
      kit::Hidden(kit::Picture(canvas, "ArrowHold", {.size = {44, 44}, .sprite = "Icon_Hand"}))->Host();
  tutorial.ArrowMove = BuildMovingArrow(root);
  BuildDragHand(root, tutorial);
  tutorial.IntroAni = kit::Hidden(BuildIntro(canvas));
  BuildLockLesson(canvas, tutorial);
}

void BuildDragGuide(const LobbyStage& stage) {
  auto marker = kit::Group(stage.overlay, "NoneTouchGuide", {.size = {1, 1}});
  stage.lobby.NoneTouchGuide = marker->Add<UINoneTouchGuide>();
  auto sign = kit::Picture(marker, "Guide",
                           {.size = {34, 34}, .sprite = kit::kFramedDisc, .color = kit::ColorOf(kit::kRed)});
  kit::Picture(sign, "Bar", {.size = {20, 6}, .sprite = kit::kPill});
  kit::SortApart(sign, kGuideOrder);
  stage.lobby.NoneTouchGuide->Guide = kit::Hidden(sign)->Host();
}

}  // namespace content
