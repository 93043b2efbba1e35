/*
 * Builds one lane slot with its layers and clips, the queue of returning beasts, and the marker
 * components on two of the menu's groups. BuildLanes binds the slot and the queue on the lobby,
 * and needs the terrace, the view and the equipment page to exist already. Clips find what they
 * move by the child's name, and some end with a named event for a component on the same object, so
 * the names in clips, builders and components must agree.
 */
#include "content/lobby/LaneViews.h"

#include "content/effects/Presets.h"
#include "content/kit/Motion.h"
#include "content/lobby/LobbyLayout.h"
#include "core/Layout.h"
#include "core/fx/FXDeactiveSelf.h"
#include "engine/particles/ParticleSystem.h"
#include "lobby/SubScene_Lobby.h"
#include "lobby/lanes/UIBeastLaneSlot.h"
#include "lobby/lanes/UIBeastLaneSlotHoldCheck.h"
#include "lobby/lanes/UILaneESCPool.h"
#include "lobby/lanes/UILaneViews.h"
#include "lobby/lanes/UILockedSlotIndicator.h"

namespace content {
namespace {

using namespace engine;

constexpr int kKeepOne = 99280001;
constexpr Vec2 kSlotSize{lobby_place::kLaneSlots.size.y};
constexpr int kSlotsOrder = layout::kLobbyCanvasOrder + 1;

// These two are components because a copied slot keeps no listeners.

class ShowsOnClick : public Component {
 public:
  explicit ShowsOnClick(Ref<Object> shown) : shown(shown) {}

  // Runs for each copy and registers a listener of its own. The Button has to be on the same
  // object, since the result of Get is used unchecked.
  void OnCreated() override {
    Host()->Get<Button>()->OnClick.Add([this] { shown->SetActive(true); });
  }

 private:
  Ref<Object> shown;
};

// Waits for the event at the end of BuildAlert's clip. The two strings must match, or the alert
// would stay active after it has faded.
class HidesWhenPlayed : public Component {
 public:
  void OnMessage(const Message& message) override {
    if (message.name == "Played") Host()->SetActive(false);
  }
};

// A shake of the head, for the last beast that may not leave.
Ref<Object> BuildAlert(kit::Node slot) {
  auto alert = kit::Group(slot, "AlertMask");
  auto face = kit::Tile(alert, "Face", {.color = kit::ColorOf(kit::kRed).WithAlpha(0.9f)});
  kit::Picture(face, "Sign", {.at = {0, 9}, .size = {24, 24}, .sprite = "Icon_Warning"});
  kit::Label(face, "Caption",
             {.at = {0, -13}, .size = {-10, 22}, .word = kKeepOne, .style = kit::kSmallCaption});
  // The face shakes for 0.36 s, stands still until 0.9 s and fades out by 1.2 s, when the event
  // switches the object off.
  kit::Animate(
      alert, Clip{.length = 1.2f,
                  .tracks = {{"Face", Channel::X, {{0, 0}, {0.06f, -4}, {0.16f, 4}, {0.26f, -3}, {0.36f, 0}}},
                             {"Face", Channel::Alpha, {{0.9f, 1}, {1.2f, 0}}}},
                  .events = {{1.2f, "Played"}}});
  alert->Add<HidesWhenPlayed>();
  return alert;
}

void BuildLock(kit::Node pad, Ref<UIBeastLaneSlot> slot) {
  auto sticker = kit::TouchArea(pad, "LockSticker");
  auto face = kit::Picture(sticker, "Face", {.sprite = "LaneSlotLock"});
  kit::Picture(face, "Flag", {.at = {-11, -13}, .size = {11, 11}, .sprite = "Icon_Flag"});
  slot->LockStickerText =
      kit::Label(face, "Stage", {.at = {5, -13}, .size = {22, 15}, .text = "0", .style = kit::kSmallCaption});

  // The lock swings wider and wider, shrinks to 0.85 and then bursts to 1.8 while it fades.
  slot->LockSticker = kit::Animate(
      sticker, Clip{.length = 1.1f,
                    .tracks = {{"Face",
                                Channel::Rotation,
                                {{0, 0}, {0.1f, 9}, {0.25f, -9}, {0.4f, 12}, {0.55f, -12}, {0.7f, 0}}},
                               {"Face", Channel::Scale, {{0.55f, 1}, {0.7f, 0.85f}, {1.1f, 1.8f, Ease::Out}}},
                               {"Face", Channel::Alpha, {{0.75f, 1}, {1.1f, 0}}}},
                    .events = {{1.1f, "UnlockAniFinished"}}});
  // The animator waits disabled, so that the unlocking clip does not run on a slot that is still
  // locked.
  slot->LockSticker->SetEnabled(false);
  sticker->Host()->Add<UILaneSlotUnlockAniEvent>()->Slot = slot;

  auto flash =
      kit::Hidden(kit::Tile(pad, "LockedIndicator", {.color = kit::ColorOf(kit::kRed).WithAlpha(0.8f)}));
  auto indicator = flash->Host()->Add<UILockedSlotIndicator>();
  indicator->Background = flash;
  indicator->LockIcon = kit::Picture(flash, "Lock", {.size = {32, 32}, .sprite = "Icon_Lock"});
  // A tap on the sticker shows the red plate, which was made later on the same pad and so lies
  // over the sticker.
  sticker->Host()->Add<ShowsOnClick>(flash->Host());
}

// A warm light that breathes behind a fighting beast.
Ref<Object> BuildActiveGlow(kit::Node pad) {
  auto active = kit::Well(pad, "Active", {.size = {-7, -7}, .color = kit::kSky});
  kit::Picture(active, "Glow", {.sprite = kit::kGlow});
  // The last key equals the first, so the loop has no jump.
  kit::Animate(active, Clip{.length = 1.6f,
                            .loop = true,
                            .tracks = {{"Glow", Channel::Alpha, {{0, 0.4f}, {0.8f, 1}, {1.6f, 0.4f}}}}});
  return active->Host();
}

Ref<Slider> BuildEntrySweep(kit::Node pad) {
  auto light = kit::Picture(pad, "EntryIndicator", {.size = {-9, -9}, .color = kWhite.WithAlpha(0.6f)});
  light->Fill = Image::FillMethod::FromBottom;
  auto sweep = light->Host()->Add<Slider>();
  sweep->Interactable = false;
  sweep->Image = light;
  sweep->Fill = light->Rect();
  return sweep;
}

// One white emitter, which the slot tints.
Ref<FXDeactiveSelf> BuildRoleFlash(kit::Node pad) {
  auto flash = Object::Create("RoleEmphasis", pad);
  // Particles sort apart from the canvas, so they need an order one above the row's to show over
  // the slots.
  fx::Attach(flash, fx::Ring(fx::kSnow, 90, 0.5f), {.layer = SortingLayer::UI, .order = kSlotsOrder + 1});
  flash->Add<UIFXSpeedController>();
  return flash->Add<FXDeactiveSelf>();
}

// Builds the slot from back to front, since later children lie over earlier ones: the glow and the
// frame first, then the beast, its gauge and masks, and last the alert, the lock and the hold
// gauge. The place of a new part in this order decides what it covers.
Ref<UIBeastLaneSlot> BuildSlot(kit::Node row) {
  auto pad = kit::Picture(row, "LaneSlot", {.size = kSlotSize, .sprite = "LaneSlot"});
  auto slot = pad->Host()->Add<UIBeastLaneSlot>();
  slot->Slot = kit::Pressable(pad);
  // Neither a press nor being disabled changes the look of the pad itself; the masks and the glow
  // show the slot's state.
  slot->Slot->GreysOut = false;
  slot->Slot->PressedScale = 1;

  slot->ActiveFXObj = BuildActiveGlow(pad);
  slot->BeastIconEdge = kit::Picture(pad, "Edge", {.sprite = "LaneSlotEdge", .color = kit::kCream})->Host();
  slot->BeastRole = kit::Picture(pad, "Role", {.sprite = "LaneSlotEdge"});
  slot->BeastParent = Object::Create("BeastParent", pad->Host());
  slot->BeastIconRenderer = kit::Picture(pad, "Icon", {.at = {0, 2}, .size = {-12, -12}});

  slot->StaminaGauge = kit::Gauge(pad, "Stamina", {.at = {0, 5}, .size = {44, 9}, .anchor = kit::kBottom});
  slot->StaminaGaugeImg = slot->StaminaGauge->Image;
  slot->FullStaminaColor = kit::kLime;
  slot->MidStamiaColor = kit::kYellow;
  slot->LowStaminaColor = kit::ColorOf(kit::kRed);

  slot->EnabledMaskColor = kClear;
  slot->DisabledMaskColor = kit::kInk.WithAlpha(0.18f);
  // Reads the clear colour set just above, so a new slot starts unshaded.
  slot->ScreenMask = kit::Well(pad, "ScreenMask", {.size = {-3, -3}, .color = slot->EnabledMaskColor});
  slot->BeastEnterIndicator = BuildEntrySweep(pad);
  slot->TouchOverFXObj =
      kit::Picture(pad, "Highlight", {.size = kSlotSize + 8.f, .sprite = "LaneSlotGlow"})->Host();
  slot->RoleEmphasisFX = BuildRoleFlash(pad);
  slot->AlertMask = kit::Hidden(BuildAlert(pad));
  BuildLock(pad, slot);

  slot->HoldGauge = kit::Hidden(kit::Gauge(pad, "Hold", {.size = {36, 36}, .round = true}));
  slot->HoldChecker = pad->Host()->Add<UILaneBeastInfo>();
  slot->HoldChecker->HoldGauge = slot->HoldGauge;
  slot->HoldChecker->Lane = slot;
  return slot;
}

// The height follows from the opacity: at alpha 0 the tray is 12 units up, at alpha 1 it is at 0.
// So Show (0 to 1) drops in from 12 and Hide (1 to 0) rises back to it, while the two idle states
// hold either end still.
Controller QueueMotion() {
  const auto fade = [](std::string name, float from, float to) {
    return State{.name = std::move(name),
                 .clip = {.length = 0.25f,
                          .tracks = {{"Tray", Channel::Alpha, {{0, from}, {0.25f, to}}},
                                     {"Tray", Channel::Y, {{0, 12 * (1 - from)}, {0.25f, 12 * (1 - to)}}}}}};
  };
  return MakeController(
      {{.states = {fade("HideIdle", 0, 0), fade("Show", 0, 1), fade("ShowIdle", 1, 1), fade("Hide", 1, 0)}}});
}

// A tray that grows with the beasts on their way home.
void BuildReturnQueue(const LobbyStage& stage) {
  auto queue = kit::Group(stage.lobbyView, "ReturnQueue", lobby_place::kReturnQueue);
  auto tray = kit::Row(queue, "Tray", {.size = {60, 28}, .spacing = 2, .padding = 5});
  tray->Add<SizeFitter>(/*fitsWidth=*/true);
  auto back = tray->Add<Image>();
  back->Sprite = Sprite::Get(kit::kPill);
  back->Color = kit::kInk.WithAlpha(0.55f);
  kit::Picture(tray, "Waiting", {.size = {18, 18}, .sprite = "Icon_Hourglass"});

  // The pool's sample, kept hidden so that it never shows as a beast in the queue.
  auto icon = kit::Hidden(kit::Picture(tray, "Beast", {.size = {24, 24}}));
  auto sample = icon->Host()->Add<UILaneESCElement>();
  sample->Icon = icon;

  stage.lobby.BeastESCPool = queue->Add<UILaneESCPool>();
  stage.lobby.BeastESCPool->Sample = sample;
  stage.lobby.BeastESCAnim = kit::Animate(queue, QueueMotion());
  queue->Add<UILaneESCAnimation>()->ESCAnim = stage.lobby.BeastESCAnim;
}

}  // namespace

void BuildLanes(const LobbyStage& stage) {
  const kit::Place& place = lobby_place::kLaneSlots;
  auto row = kit::Row(stage.terrace, "LaneSlots", {place.at, place.size, place.anchor, /*spacing=*/4});
  // The tutorial lets the slots be touched while the rest of the lobby may not.
  kit::SortApart(row, kSlotsOrder);
  // Sorted apart from the canvas, the row needs a raycaster of its own to receive touches.
  row->Add<Raycaster>();

  stage.lobby.LaneSlotSample = BuildSlot(row);
  BuildReturnQueue(stage);
  // These two sit on objects that the main menu switches with its tabs, so they come and go with
  // the view and the equipment page.
  stage.lobbyView->Add<UIOnNoneListScreen>();
  stage.equipPage->Add<UIOnEquip>();
}

}  // namespace content
