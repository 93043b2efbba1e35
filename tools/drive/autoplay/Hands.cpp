/*
 * Turns wishes such as tapping a button or carrying a beast into presses, moves and releases on
 * the driver. Tap and Drag go through Show, which clears windows, opens tabs from the outermost
 * inward and scrolls, and only then is the point on the screen worked out, because each of these
 * steps can move the widget. Every press must be paired with letGo, which also sets the pace.
 * Results mostly say whether the touch could be made, not what the game did with it.
 */
#include "drive/autoplay/Hands.h"

#include "core/App.h"
#include "core/ui/UIService.h"
#include "core/ui/UITabMenu.h"
#include "core/ui/UIWindowElement.h"
#include "desktop/StandInCard.h"
#include "drive/Targets.h"
#include "drive/autoplay/Sight.h"
#include "engine/input/ColliderTouch.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Ui.h"
#include "lobby/UIBeastCreator.h"
#include "lobby/lanes/UIBeastInfoWindow.h"
#include "lobby/lanes/UIMatantMachineWindow.h"
#include "lobby/lanes/UIMutantMachine.h"
#include "lobby/lanes/UINewBeastWindow.h"
#include "lobby/upgrades/UILevelAccountWindow.h"

namespace drive {
namespace {

using namespace engine;

// Real seconds between two touches, and to take in a window.
constexpr double kPause = 0.1, kGlance = 0.4;

Vec2 OnScreen(Vec2 world) { return App::Instance()->LobbyCamera->WorldToScreen({world, 0}); }
Vec2 MiddleOf(Ref<BeastSpirit> beast) { return OnScreen(beast->Coll2D()->Bounds().Center()); }
bool IsOpen(Ref<Component> window) { return window->Host()->ActiveInHierarchy(); }

// Returns the highest hidden object on the way up from the widget, itself included, or null if
// none is hidden. Opening an inner page would show nothing while an outer one is still off.
Ref<Object> OutermostHidden(Ref<Object> widget) {
  Ref<Object> hidden;
  for (auto at = widget; at; at = at->Parent()) {
    if (!at->ActiveSelf()) hidden = at;
  }
  return hidden;
}

// CloseWindows knows only the windows named here. Each must yield to the back key or close by
// itself, or CloseWindows ends in an error.
bool IsWindowInTheWay() {
  return IsOpen(App::Instance()->UI->PopupWindow->Target) || IsOpen(Lobby().NewBeast) ||
         IsOpen(Lobby().AccountLevelUp) || IsOpen(Lobby().BeastInfo) || IsOpen(Lobby().MutantMachine->Window);
}

}  // namespace

// The menus are gathered once, so the lobby must already exist, and tabs are looked for only in
// menus present at that time.
Hands::Hands(Driver& driver)
    : driver(driver), menus(Lobby().Host()->GetAllInChildren<UITabMenu>(Search::All)) {}

void Hands::TapAt(Vec2 point) {
  driver.Press(point);
  letGo();
}

void Hands::letGo() {
  driver.Release();
  Wait(kPause);
}

void Hands::PressBack() {
  // Press and release get frames of their own, so that the game can see the key go down before it
  // comes up.
  for (const bool isDown : {true, false}) {
    Input::Feed::Key(KeyCode::Escape, isDown);
    driver.Frames();
  }
}

void Hands::glide(Vec2 from, Vec2 to) {
  constexpr int kSteps = 4;
  // The starting point is left out because the finger is already there: the moves go to 25, 50, 75
  // and 100 percent of the way.
  for (int step = 1; step <= kSteps; ++step) driver.Move(Lerp(from, to, static_cast<float>(step) / kSteps));
}

// Windows

void Hands::CloseWindows() {
  constexpr double kPatience = 600;

  const double start = Clock::RealTime();
  while (!IsEndingOn() && (desktop::StandInCard::IsShowing() || IsWindowInTheWay())) {
    if (Clock::RealTime() - start > kPatience) throw std::runtime_error("A window will not close");
    Wait(kGlance);
    // Things may have changed during the wait, so both are asked again. While the card is showing,
    // the loop waits and does not press back.
    if (!desktop::StandInCard::IsShowing() && IsWindowInTheWay()) PressBack();
  }
}

bool Hands::Reply(Answer answer) {
  Wait(kGlance);
  const UIWindowElement& popup = *App::Instance()->UI->PopupWindow;
  const auto button = answer == Answer::Left    ? popup.LButton
                      : answer == Answer::Right ? popup.RButton
                                                : popup.AdButton;
  // Nothing checks that the popup is open: a button out of reach gives no point, and the answer is
  // then false.
  const auto point = Reach(button->Host());
  if (point) TapAt(*point);
  CloseWindows();
  return point.has_value();
}

// Widgets

Ref<Button> Hands::tabThatShows(Ref<Object> page) const {
  for (const auto& menu : menus) {
    for (const auto& tab : menu->TabElements) {
      if (std::ranges::count(tab.ActiveObjs, page) > 0) return tab.Button;
    }
  }
  return nullptr;
}

bool Hands::scrollTo(Ref<Object> widget) {
  constexpr int kMostTurns = 200;

  const auto list = widget->GetInParents<ScrollView>();
  // A widget outside any scrolling list has nothing to scroll and counts as in view.
  if (!list) return true;
  for (int turn = 0; turn < kMostTurns; ++turn) {
    // Pending layout has to be settled first, or the boxes below could be those from before the
    // last turn.
    Layout::Flush();
    const Box view = list->Rect()->WorldBox();
    const Vec2 place = widget->Get<RectTransform>()->WorldBox().Center();
    if (view.Contains(place)) return true;

    const float before = list->Offset();
    // Upward is positive in world space, so a widget further down a vertical list has a y below
    // the lower edge of the view.
    const bool isAhead = list->Horizontal ? place.x > view.max.x : place.y < view.min.y;
    Input::Feed::Wheel(OnScreen(view.Center()), isAhead ? -2 : 2);
    driver.Frames();
    // The wheel no longer moves the list, so its end has been reached and more turns would not
    // help.
    if (list->Offset() == before) break;
  }
  return false;
}

bool Hands::Show(Ref<Object> widget) {
  constexpr int kMostTabs = 3;

  CloseWindows();
  // Each tap may uncover one layer, so the search starts again from the top. It fails after three
  // tabs, or at once if no tab shows the hidden object.
  for (int tabs = 0; const auto page = OutermostHidden(widget); ++tabs) {
    const auto tab = tabThatShows(page);
    const auto point = tab && tabs < kMostTabs ? Reach(tab->Host()) : std::nullopt;
    if (!point) return false;
    TapAt(*point);
  }
  return scrollTo(widget);
}

// The other pages do not hide the pen: they move the camera past it.
bool Hands::ShowPen() {
  CloseWindows();
  return Lobby().MainMenu->IsSelectedTabIndex(0) || Tap(Lobby().MainMenu->GetButtonIndex(0));
}

std::optional<Vec2> Hands::reach(Ref<Object> widget) { return Show(widget) ? Reach(widget) : std::nullopt; }

bool Hands::Tap(Ref<Button> button) {
  const auto point = reach(button->Host());
  // True means only that an enabled button was touched; callers that care about the outcome must
  // look at the game.
  if (!point || !button->Interactable) return false;
  TapAt(*point);
  return true;
}

bool Hands::Drag(Ref<Object> from, Ref<Object> to) {
  const auto start = reach(from);
  if (!start || ColliderTouch::Pick(*start)) return false;
  driver.Press(*start);
  glide(*start, OnScreen(to->Position()));
  letGo();
  return true;
}

// Beasts

bool Hands::pickUp(Ref<BeastSpirit> beast, Vec2& finger) {
  constexpr Vec2 kTug{0, -1.5f * BeastSpirit::LockDragThreshold};

  const auto point = ShowPen() && beast ? Reach(beast->Host()) : std::nullopt;
  if (!point) return false;
  driver.Press(*point);
  // Subtracting the projected origin turns a distance in the world into one on the screen. The tug
  // is half as long again as the drag threshold, so that it counts as a drag.
  finger = *point + OnScreen(kTug) - OnScreen(Vec2(0));
  driver.Move(finger);

  // Another may have strolled in front of it, or the automatic merge may have taken it.
  if (beast && beast->CurrentState() == ePawnState::Lobby_Picked) return true;
  // On failure the finger is lifted here; after a success it stays down, and the caller has to let
  // go.
  letGo();
  return false;
}

bool Hands::Carry(Ref<BeastSpirit> beast, Ref<BeastSpirit> partner) {
  constexpr int kSteps = 4;

  Vec2 finger;
  if (!pickUp(beast, finger)) return false;
  // The partner walks on meanwhile, so the hand aims anew at each step.
  for (int left = kSteps; left >= 0 && partner; --left) {
    // With a gap of 100 and a partner that stands still, the steps are 100/4, 75/3, 50/2 and 25/1,
    // so 25 each. The fifth pass, with none left, only makes up for a last movement.
    finger += (MiddleOf(partner) - MiddleOf(beast)) / static_cast<float>(std::max(left, 1));
    finger = glm::clamp(finger, Vec2(0), kScreenSize);
    driver.Move(finger);
  }
  letGo();
  // A merge consumes the carried beast, so its reference going empty is the sign of success.
  return !beast;
}

bool Hands::Carry(Ref<BeastSpirit> beast, Ref<Object> widget) {
  Vec2 finger;
  if (!pickUp(beast, finger)) return false;
  glide(finger, OnScreen(widget->Get<RectTransform>()->WorldBox().Center()));
  // The slots that it has passed over stay marked for a moment.
  Wait(2 * kPause);
  letGo();
  // This says that the beast was dropped there, not that the widget accepted it.
  return true;
}

}  // namespace drive
