/*
 * Builds two help windows of one design and the banner on which tips run past. The windows come
 * from one template and differ in their component, height and words; the equipment page's window
 * also gets the button that opens it. The banner's sentence moves behind a mask, and small marker
 * nodes tell its component where the way starts and ends.
 */
#include "content/lobby/Help.h"

#include "core/ui/UIHelpMessage.h"
#include "core/ui/UIHelpWindow.h"
#include "core/ui/UIStringController.h"
#include "lobby/SubScene_Lobby.h"

namespace content {
namespace {

constexpr int kGotIt = 130000201;

// Window may be any component with the fields Background, Subject, Content and Okay. The root
// starts hidden and the component sits on it.
template <class Window>
Ref<Window> buildWindow(Ref<Object> parent, std::string name, float height) {
  auto root = kit::Hidden(kit::Group(parent, std::move(name)));
  auto window = root->Add<Window>();
  window->Background = kit::Dimmer(root);
  // The blank title is there to make Panel build the title plate; without it TitleOf would throw.
  // The word comes later through Subject.
  auto panel = kit::Panel(root, "Panel", {.size = {310, height}, .titleText = " "});
  window->Subject = kit::WordOf(kit::TitleOf(panel));
  // Moved up by 18 to leave room for the button: in a panel of 210 the board is 120 high, with 27
  // units above it and 63 below.
  auto board = kit::Well(panel, "Board", {.at = {0, 18}, .size = {-32, -90}, .color = kit::kPlum});
  window->Content =
      kit::WordOf(kit::Label(board, "Content", {.size = {-16, -10}, .style = {16, kit::kCream}}));
  window->Okay = kit::Button(panel, "Okay", {.at = {0, 36}, .anchor = kit::kBottom, .word = kGotIt});
  return window;
}

void buildTipBanner(Ref<Object> parent) {
  auto root = kit::Group(parent, "Tips", lobby_place::kTipBanner);
  // Just before the back fence, so that beasts which stand there keep their heads.
  kit::SortApart(root, /*order=*/2, engine::SortingLayer::Ground);
  auto banner = root->Add<UIHelpMessageBanner>();
  // The strip is never more than a tint, so a plank nailed to the fence keeps the pickets out of the words.
  banner->ParentObj = kit::Picture(root, "Plank", {.sprite = "TipPlank"})->Host();
  banner->ParentImg = kit::Picture(banner->ParentObj, "Strip",
                                   {.size = {-4, -4}, .sprite = kit::kPill, .color = engine::kClear});
  kit::Picture(banner->ParentObj, "Icon", {{9, 1}, {21, 21}, kit::kLeft, "Icon_Bulb"});

  auto window = kit::Group(banner->ParentObj, "Window", {.at = {6, 0}, .size = {-24, 0}});
  // Cuts the sentence off at the window's edges, so it slides in and out instead of running over
  // the plank and the bulb.
  window->Add<engine::RectMask>();
  auto mark = [](Ref<Object> on, const char* name, Vec2 side) {
    return kit::Group(on, name, {.size = {1, 1}, .anchor = side});
  };
  // The way runs from right to left, so the start is the right edge and the end the left one.
  banner->StartGuide = mark(window, "Start", kit::kRight);
  banner->EndGuide = mark(window, "End", kit::kLeft);

  auto sentence =
      kit::Label(window, "Sentence",
                 {.size = {1, 18}, .anchor = kit::kRight, .style = kit::kSmallCaption, .align = kit::kStart});
  // A tip has to stay on one line at full size however long it is, so wrapping and shrinking are
  // both off and the fitter widens the rectangle instead.
  sentence->Style.wrap = false;
  sentence->Style.minSize = 0;
  // Anchored at the window's right edge with its pivot on the left, the sentence begins just out
  // of sight and extends to the right.
  sentence->Rect()->SetPivot(kit::kLeft);
  sentence->Host()->Add<engine::SizeFitter>(/*fitsWidth=*/true);
  banner->HelpString = kit::WordOf(sentence);
  banner->SentenceGuide = sentence->Host();
  // Sits on the sentence's right edge and follows its width. When it reaches EndGuide, the last
  // letter has left the window, for short and long tips alike.
  banner->SentenceEndGuide = mark(sentence->Host(), "End", kit::kRight);
}

}  // namespace

void BuildHelp(const LobbyStage& stage) {
  stage.lobby.HelpWindow = buildWindow<UIHelpWindow>(stage.windows, "HelpWindow", 210);
  buildTipBanner(stage.lobbyView);
}

void BuildEquipHelp(const LobbyStage& stage, const kit::Place& button) {
  auto window = buildWindow<UIEquipHelpWindow>(stage.windows, "EquipHelpWindow", 340);
  // The words are fixed, so they are set once here and not at each opening.
  window->Subject->StringID = UIEquipHelpButton::kSubject;
  window->Content->StringID = UIEquipHelpButton::kContent;
  auto opener = kit::IconButton(
      stage.equipPage, "Help",
      {button.at, button.size, button.anchor, kit::kNoWord, "Icon_Help", kit::kPurple, /*round=*/true});
  // The window is built before the button because the button's component needs the reference to
  // open it.
  opener->Host()->Add<UIEquipHelpButton>()->HelpWindow = window;
}

}  // namespace content
