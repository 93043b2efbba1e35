/*
 * Builds the option window, the window for choosing between two saved games, and the column of
 * service buttons in the lobby. Both windows start hidden under the stage's windows. The small
 * helpers make a row or a control and return it, or write it through a reference, so that the
 * builders can store it in the fields of the window or the lobby. Those fields are the way by
 * which the window and lobby code reaches what is built here.
 */
#include "content/options/Options.h"

#include "content/kit/Motion.h"
#include "core/ui/UIAnimationControls.h"
#include "core/ui/UIStringController.h"
#include "core/ui/UISwitchIconPlatform.h"
#include "engine/input/ColliderTouch.h"
#include "lobby/SubScene_Lobby.h"
#include "meta/options/UICloudService.h"
#include "meta/options/UIOptionWindow.h"
#include "meta/options/UIWindowForCloud.h"

namespace content {
namespace {

constexpr int kOptions = 82000000, kMusic = 82000001, kSounds = 82000002, kLanguage = 82000003;
constexpr int kFrameRate = 82000004, kKeepScreenOn = 82000009, kReminders = 82000010, kVibration = 82000011;
constexpr int kMoreGames = 82000012, kPrivacy = 82000013, kRestore = 82000070;
constexpr int kUpload = 82000910, kDownload = 82000960;
constexpr int kWhichGame = 82000990, kThisDevice = 82000991, kKeepThis = 82000992, kUseThis = 82000993;

// The right-hand part of a row, which holds its control.
constexpr kit::Place kControl{{-79, 0}, {146, 30}, kit::kRight};

// Returns the row's object, on which the caller then puts the control. The list is 324 - 26 = 298
// wide, so a control at kControl starts at 298 - 152 = 146, and the name, which ends at 138, can
// grow by 8 units at most.
Ref<Object> row(kit::Node list, std::string name, std::string_view icon, int word) {
  auto well = kit::Well(list, std::move(name), {.size = {0, 38}});
  kit::Picture(well, "Icon", {.at = {20, 0}, .size = {26, 26}, .anchor = kit::kLeft, .sprite = icon});
  kit::Label(well, "Name",
             {.at = {88, 0}, .size = {100, 34}, .anchor = kit::kLeft, .word = word, .align = kit::kStart});
  return well->Host();
}

Ref<engine::Slider> volume(Ref<Object> on) {
  return kit::Slider(
      on, "Slider",
      {.at = kControl.at, .size = {134, 28}, .anchor = kControl.anchor, .max = 10, .wholeNumbers = true});
}

// Two arrows with a value between them.
Ref<engine::Text> arrows(Ref<Object> on, Ref<engine::Button>& left, Ref<engine::Button>& right) {
  // Both buttons go back through the references and the value as the result. In the 146 units of
  // the control the arrows take 30 at each end, and the value's 146 - 64 = 82 leaves 2 units
  // beside each arrow.
  auto control = kit::Group(on, "Control", kControl);
  left = kit::IconButton(control, "Left",
                         {.at = {15, 0},
                          .size = {30, 30},
                          .anchor = kit::kLeft,
                          .icon = "Icon_ArrowLeft",
                          .tone = kit::kTintable});
  right = kit::IconButton(control, "Right",
                          {.at = {-15, 0},
                           .size = {30, 30},
                           .anchor = kit::kRight,
                           .icon = "Icon_ArrowRight",
                           .tone = kit::kTintable});
  return kit::Label(control, "Value", {.size = {-64, 28}});
}

// The same arrows, but the value is held as a word set by its number; the language row keeps the
// plain text instead.
UIOptionWindow::Switch switchIn(Ref<Object> on) {
  UIOptionWindow::Switch made;
  made.Text = kit::WordOf(arrows(on, made.Left, made.Right));
  return made;
}

void buildCloudRow(kit::Node list, UIOptionWindow& window) {
  auto well = kit::Well(list, "Cloud", {.size = {0, 76}});
  window.CloudName = kit::WordOf(kit::Label(well, "Name", {.at = {0, -14}, .anchor = kit::kTop}));
  auto button = [&](const char* name, float x, int word, std::string_view icon) {
    return kit::Button(well, name,
                       {.at = {x, 26},
                        .size = {134, 38},
                        .anchor = kit::kBottom,
                        .word = word,
                        .icon = icon,
                        .tone = kit::kTintable});
  };
  window.CloudUpload = button("Upload", -71, kUpload, "Icon_Upload");
  window.CloudDownload = button("Download", 71, kDownload, "Icon_Download");
  // The buttons are made tintable, and the colours for their enabled state are left with the
  // window.
  window.CloudUploadEnableColor = kit::ColorOf(kit::kGreen);
  window.CloudDownloadEnableColor = kit::ColorOf(kit::kOrange);

  // Made after the name and the buttons so that it lies over them. Its message is its child and is
  // switched with it.
  window.CloudLoginMask = kit::Well(well, "Mask", {.color = kit::kInk.WithAlpha(0.75f)})->Host();
  window.CloudLoginMaskText =
      kit::WordOf(kit::Label(window.CloudLoginMask, "Text", {.size = {-20, -12}, .style = kit::kCaption}));
}

Ref<UIOptionWindow> buildOptionWindow(Ref<Object> parent) {
  auto root = kit::Hidden(kit::Group(parent, "OptionWindow"));
  auto window = root->Add<UIOptionWindow>();
  window->ColorEnable = kit::ColorOf(kit::kPurple);
  window->ColorDisable = Color::Hex(0xd6ccd9);
  window->Background = kit::Dimmer(root);
  auto panel = kit::Panel(root, "Panel", {.size = {324, 390}, .title = kOptions, .close = true});
  window->WindowRect = kit::RectOf(panel);
  window->Close = kit::CloseOf(panel);

  auto list =
      kit::Column(panel, "Rows",
                  {.at = {0, -8}, .size = {-26, -40}, .spacing = 5, .align = kit::kStart, .stretch = true});
  window->BGM = volume(row(list, "Music", "Icon_Music", kMusic));
  window->SFX = volume(row(list, "Sounds", "Icon_Sound", kSounds));
  window->LangText = arrows(row(list, "Language", "Icon_Language", kLanguage), window->ChangeLangLeft,
                            window->ChangeLangRight);
  window->Frame = switchIn(row(list, "Frame", "Icon_Frame", kFrameRate));
  window->PreventSleep = switchIn(row(list, "Sleep", "Icon_Sleep", kKeepScreenOn));
  window->PushNotice = switchIn(row(list, "Push", "Icon_Bell", kReminders));
  // The row itself is kept too, so that the whole setting can be taken out of the list and not
  // just its arrows.
  window->AllowHapticObj = row(list, "Haptic", "Icon_Haptic", kVibration);
  window->AllowHaptic = switchIn(window->AllowHapticObj);
  buildCloudRow(list, *window);
  // The button sits in a group of its own, which lets the full line be hidden. The group also
  // keeps the button 200 wide, where the list would stretch it.
  window->RestorePurchaseObj = kit::Group(list, "Restore", {.size = {0, 41}});
  window->RestorePurchase =
      kit::Button(window->RestorePurchaseObj, "Button", {.size = {200, 38}, .word = kRestore});
  window->AgreementEU =
      kit::Button(list, "Privacy", {.size = {0, 41}, .word = kPrivacy, .tone = kit::kPurple});

  // The negative height puts the button outside the panel: centred 28 below the bottom edge and 40
  // high, it hangs from 8 to 48 units under it. As a child of the panel it still moves with it.
  window->MoreGameBtn = kit::Button(
      panel, "MoreGames",
      {.at = {0, -28}, .size = {180, 40}, .anchor = kit::kBottom, .word = kMoreGames, .tone = kit::kPurple});
  kit::Label(panel, "UserID", {.at = {0, 14}, .size = {200, 14}, .anchor = kit::kBottom, .style = kit::kNote})
      ->Host()
      ->Add<UIOptionUserID>();
  return window;
}

// Stage, level, meat, gold and candy.
using Figures = std::array<Ref<engine::Text>*, 5>;

// The figures are addresses of the window's own fields, and the loop fills each with the text it
// makes. They are used during the call and not kept.
Ref<Object> saveCard(Ref<Object> panel, const char* name, float x, int title, Figures figures) {
  // Has to match the order and the count of Figures, as both are read with the same index. A
  // shorter list would make at() throw.
  constexpr std::array kIcons{"Icon_Flag", "Icon_Exp", "Icon_Meat", "Icon_Gold", "Icon_Candy"};

  auto card = kit::Well(panel, name, {.at = {x, -8}, .size = {148, -44}})->Host();
  kit::Label(card, "Title", {.at = {0, -16}, .anchor = kit::kTop, .word = title, .style = kit::kHeading});
  for (size_t i = 0; i < figures.size(); ++i) {
    // Rows are 28 apart: the first is centred 76 below the card's top and the fifth at 76 + 4 * 28
    // = 188.
    float y = -76 - 28.f * i;
    kit::Picture(card, "Icon",
                 {.at = {22, y}, .size = {24, 24}, .anchor = kit::kTopLeft, .sprite = kIcons.at(i)});
    *figures.at(i) = kit::Label(card, "Figure",
                                {.at = {14, y}, .size = {98, 22}, .anchor = kit::kTop, .align = kit::kEnd});
  }
  return card;
}

Ref<UIWindowForCloud> buildCloudWindow(Ref<Object> parent) {
  auto root = kit::Hidden(kit::Group(parent, "CloudWindow"));
  root->Add<engine::ColliderShield>();
  // Taken as a reference so that the addresses of its fields can be passed to saveCard. The panel
  // below has no close button; the two "Choose" buttons are the ones this window has.
  UIWindowForCloud& window = *root->Add<UIWindowForCloud>();
  kit::Dimmer(root);
  auto panel = kit::Panel(root, "Panel", {.size = {330, 310}, .title = kWhichGame});
  auto local = saveCard(
      panel, "Local", -78, kThisDevice,
      {&window.LocalStage, &window.LocalLevel, &window.LocalMeat, &window.LocalGold, &window.LocalCandy});
  auto server = saveCard(panel, "Server", 78, UIOptionCloudPopup::kCloudName,
                         {&window.ServerStage, &window.ServerLevel, &window.ServerMeat, &window.ServerGold,
                          &window.ServerCandy});
  // Fills the space between the title and the figures: it covers 28 to 60 units from the top, and
  // the first icon starts at 64. The local card leaves that space empty.
  window.ServerInfo = kit::Label(
      server, "Info", {.at = {0, -44}, .size = {-12, 32}, .anchor = kit::kTop, .style = kit::kNote});
  window.SelectLocal = kit::Button(
      local, "Choose", {.at = {0, 30}, .size = {132, 40}, .anchor = kit::kBottom, .word = kKeepThis});
  window.SelectServer = kit::Button(
      server, "Choose",
      {.at = {0, 30}, .size = {132, 40}, .anchor = kit::kBottom, .word = kUseThis, .tone = kit::kOrange});
  return &window;
}

void serviceButton(Ref<Object> column, const char* name, const char* icon, Ref<engine::EventRelay>& relay,
                   Ref<UIAnimationEvent>& animation) {
  auto button = kit::IconButton(column, name, {.size = {32, 32}, .icon = icon, .round = true});
  auto picture = kit::IconOf(button);
  auto byStore = picture->Host()->Add<UISwitchIconPlatform>();
  // Both platforms get the sprite that the button already shows, and the size is read from the
  // picture as built, so the icon given to this function is the one seen on either.
  byStore->Android = byStore->iOS = picture->Sprite;
  byStore->AdjustSizeAndroid = picture->Rect()->Size().x;
  relay = button->Host()->Add<engine::EventRelay>();
  animation = button->Host()->Add<UIAnimationEvent>();
  // The button grows to 1.25 at 0.11 seconds and is back at 1 by 0.22, when the event fires. The
  // length, the last key and the event share that time, so they have to be changed together.
  const engine::Clip bounce{.length = 0.22f,
                            .tracks = {{"", engine::Channel::Scale, {{0, 1}, {0.11f, 1.25f}, {0.22f, 1}}}},
                            .events = {{0.22f, "OnFinishAnimation"}}};
  // "Rest" has no clip, so the button stays still in that state; the bounce belongs to "Play".
  animation->Anim = kit::Animate(
      button, engine::MakeController({{.states = {{.name = "Rest"}, {.name = "Play", .clip = bounce}}}}));
}

}  // namespace

void BuildOptions(const LobbyStage& stage) {
  SubScene_Lobby& lobby = stage.lobby;
  lobby.OptionWindow = buildOptionWindow(stage.windows);
  lobby.CloudCheckWindow = buildCloudWindow(stage.windows);
  // The service goes on the stage's root and not on either window, as both of those start hidden.
  lobby.CloudExecuter = stage.root->Add<UICloudService>();

  // A place has no spacing, so it is taken apart here and its three parts are passed on with the
  // spacing added.
  auto [at, size, anchor] = lobby_place::kServiceButtons;
  auto column = kit::Column(stage.lobbyView, "Services", {at, size, anchor, /*spacing=*/4});
  serviceButton(column, "Leaderboard", "Icon_Ranking", lobby.GSLeaderBoard, lobby.GSLeaderBoardEvent);
  serviceButton(column, "Achievements", "Icon_Trophy", lobby.GSAchievement, lobby.GSAchievementEvent);
}

}  // namespace content
