// Popups, fades, toasts, floating numbers and localised labels, tried over the quiet title page.
#include "core/ui/UIService.h"

#include "content/kit/Kit.h"
#include "core/App.h"
#include "core/GameHost.h"
#include "core/Layout.h"
#include "core/assets/ResLoader.h"
#include "core/ui/UIPopMsg.h"
#include "core/ui/UISplash.h"
#include "core/ui/UIStringController.h"
#include "data/GameData.h"
#include "data/Localize.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextLayout.h"
#include "support/PlayTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// Every test starts on the title page with StartButton present. That button then serves as a
// probe: while something holds the input, drive::IsReady("StartButton") is false.
class UIServiceTest : public PlayTest {
 protected:
  UIServiceTest() {
    Play("until StartButton\n wait 1");
    app = App::Instance();
    ui = app->UI;
    canvas = kit::Canvas(Object::Create("Test"), "Canvas", {.mode = Canvas::Mode::Overlay})->Host();
  }

  UIWindowInfo Notice(std::string text) {
    // The right button and the back key share one answer, and the left button gets none. The text
    // is captured by value, since the window outlives this call.
    const Action answer = [this, text] { answers.push_back(text); };
    return {.Content = text, .RBttnAction = answer, .BackAction = answer};
  }

  std::vector<Ref<UISplashElement>> Toasts() {
    return ui->Splash->Host()->GetAllInChildren<UISplashElement>();
  }

  std::vector<std::string> Numbers() {
    std::vector<std::string> texts;
    for (auto number : ui->PopMsg->Host()->GetAllInChildren<UIPopupMsgElement>())
      texts.push_back(number->Text());
    return texts;
  }

  Ref<App> app;
  Ref<UIService> ui;
  Ref<Object> canvas;
  std::vector<std::string> answers;
};

TEST_F(UIServiceTest, QueuedPopupsShowOnceEachInOrder) {
  UIWindowInfo first = Notice("one");
  // Opens a popup from inside another's answer. It has to queue behind "two" and "three", which
  // are already waiting. Since this replaces the answer, "one" is missing from the list checked
  // below.
  first.RBttnAction = [&] { ui->ShowPopupWindow(Notice("four")); };
  for (const auto& info : {first, Notice("two"), Notice("three")}) ui->ShowPopupWindow(info);

  // The left button has no action, so it closes nothing.
  Play("frames 1\n tap Buttons/Left\n see one\n tap Buttons/Right\n see two\n key Escape\n see three");
  // Closing a quit window that is not open must leave "three" up and unanswered.
  ui->CloseQuitGameWindow();
  Play("tap Buttons/Right\n see four\n tap Buttons/Right\n unseen four");
  EXPECT_THAT(answers, ElementsAre("two", "three", "four"));
  // Each popup has to take its own back action away with it, or the key would later answer for a
  // window that is gone.
  EXPECT_EQ(app->BackKeyExecute.Count(), 0);
}

TEST_F(UIServiceTest, APopupLeavesALaterWindowsBackActionAlone) {
  ui->ShowPopupWindow(Notice("popup"));
  // Lies above the popup's own back action. When the popup closes it has to remove its own entry,
  // not whichever is on top, or Escape would no longer reach "window".
  app->BackKeyExecute.Push(this, [&] { answers.push_back("window"); });
  Play("frames 1\n tap Buttons/Right\n key Escape");
  EXPECT_THAT(answers, ElementsAre("popup", "window"));
}

TEST_F(UIServiceTest, AOneButtonNoticeAnswersOnlyToItsButton) {
  ui->ShowOneButtonPopup("Title", "notice", "Fine", [&] { answers.push_back("closed"); });
  // The single button is the one called Left here. Escape is swallowed: the notice is still seen
  // after it and nothing has been answered.
  Play("key Escape\n see notice\n tap Buttons/Left\n unseen notice");
  EXPECT_THAT(answers, ElementsAre("closed"));
  EXPECT_TRUE(drive::IsReady("StartButton"));
}

TEST_F(UIServiceTest, FadesHoldInputUntilTheyEndAndKeepTheWindowsColours) {
  const Color own{1, 0.5f, 0, 1};
  // The picture starts hidden, so the fade itself has to show it.
  const auto image = kit::Hidden(kit::Picture(canvas, "Window", {.size = {10, 10}, .color = own}));
  bool done = false;

  ui->FadeInWindow(image->Host(), 16, true, [&] { done = true; });
  // With 16 the fade ends on its fourteenth frame, so it is tried one frame before and right
  // after.
  Play("frames 13");
  EXPECT_FALSE(done);
  // The count of holds on the back key. The fade adds one and has to give back exactly that one.
  EXPECT_EQ(app->RequestWaitBackkey(), 1);
  EXPECT_FALSE(drive::IsReady("StartButton"));
  Play("frames 1");
  EXPECT_TRUE(done);
  EXPECT_EQ(app->RequestWaitBackkey(), 0);
  EXPECT_TRUE(drive::IsReady("StartButton"));

  ui->FadeOutWindow(image->Host(), 36, false);
  // A larger number fades faster: 36 takes five frames.
  Play("frames 4");
  EXPECT_TRUE(image->Host()->ActiveSelf());
  Play("frames 1");
  EXPECT_FALSE(image->Host()->ActiveSelf());
  // The fade leaves the window hidden but with its full alpha, or it would be invisible the next
  // time it is shown without a fade.
  EXPECT_EQ(image->Color, own);
}

TEST_F(UIServiceTest, AnInterruptedFadeLeavesNothingBehind) {
  // The third case starts a second fade while the first still holds the input. Both holds have to
  // be released, though just one fade runs to its end.
  const std::pair<const char*, std::function<void(Ref<Object>, FadeHandle)>> interruptions[] = {
      {"stopped", [](Ref<Object>, FadeHandle fade) { fade.Stop(); }},
      {"destroyed", [](Ref<Object> window, FadeHandle) { Destroy(window); }},
      {"faded again", [&](Ref<Object> window, FadeHandle) { ui->FadeInWindow(window, 16, true); }},
  };
  for (const auto& [name, interrupt] : interruptions) {
    SCOPED_TRACE(name);
    const auto image = kit::Picture(canvas, "Window", {.size = {10, 10}});
    const FadeHandle fade = ui->FadeInWindow(image->Host(), 16, true);
    Play("frames 2");
    interrupt(image->Host(), fade);
    Play("wait 1");
    EXPECT_EQ(app->RequestWaitBackkey(), 0);
    EXPECT_TRUE(drive::IsReady("StartButton"));
    // The reference is empty after the window was destroyed. In the other two cases the colour has
    // to be white again, although the first fade was cut off after two frames.
    if (image) EXPECT_EQ(image->Color, kWhite);
  }
}

TEST_F(UIServiceTest, ToastsStackUpAndStayForTheirLength) {
  ui->ShowSplash(std::string(100, 'a'));
  ui->ShowSplash("short");
  // Sixty signs of two UTF-16 units each: 2.4 seconds.
  std::string faces;
  for (int i = 0; i < 60; ++i) faces += "😀";
  ui->ShowSplash(faces);

  Play("wait 0.5");
  const auto toasts = Toasts();
  ASSERT_EQ(toasts.size(), 3u);
  // The newest toast lies lowest, and each older one sits 41 higher.
  const float base = toasts[2]->Host()->LocalPosition().y;
  EXPECT_EQ(toasts[1]->Host()->LocalPosition().y, base + 41);
  EXPECT_EQ(toasts[0]->Host()->LocalPosition().y, base + 82);

  Play("wait 1");
  // At 1.5 seconds "short" is gone. At the rate of 2.4 seconds for 120 units it would get 0.1
  // seconds, yet it was still up after 0.5, so length alone does not set its time. The hundred
  // letters come to 2 seconds and are gone by the next look, at 2.4.
  EXPECT_THAT(Toasts(), ElementsAre(toasts[0], toasts[2]));
  Play("wait 0.9");
  EXPECT_THAT(Toasts(), ElementsAre(toasts[2]));
  Play("wait 0.4");
  EXPECT_FALSE(ui->Splash->IsActive());
}

TEST_F(UIServiceTest, AFloodOfToastsKeepsItsNewestSixteenAndFreesTheBackKey) {
  for (int i = 0; i < 40; ++i) ui->ShowSplash(std::to_string(i));
  std::vector<std::string> said;
  // Looks every 0.05 seconds and notes each text when it first appears, so the list also records
  // the order. The limit of 12 seconds keeps a toast that never ends from hanging the test.
  for (double waited = 0; waited < 12 && ui->Splash->IsActive(); waited += 0.05) {
    Play("wait 0.05");
    for (const auto& toast : Toasts()) {
      if (std::ranges::find(said, toast->Text->GetText()) == said.end())
        said.push_back(toast->Text->GetText());
    }
    ASSERT_EQ(app->RequestWaitBackkey(), 0);
  }
  std::vector<std::string> newest;
  // Of 0 to 39 the newest sixteen are 24 to 39. The older ones must not appear even briefly.
  for (int i = 24; i < 40; ++i) newest.push_back(std::to_string(i));
  EXPECT_EQ(said, newest);
}

// Each frame, no two toasts on screen overlap, none reaches into the window or past the screen's top, and
// those that wait their turn come in the order they were asked for.
TEST_F(UIServiceTest, ToastsTakeTurnsRatherThanCoverEachOtherOrAWindow) {
  const auto window = kit::Label(canvas, "Window", {.at = {0, 100}, .size = {300, 200}, .text = "window"});
  // Tells the service which area the window covers, and so how much room is left for toasts.
  ui->OpenWindow(window->Host(), window->Rect());
  const std::vector<std::string> asked = {"one", "two", "three", "four"};
  for (const auto& text : asked) ui->ShowSplash(text);

  std::vector<std::string> said;
  size_t most = 0;
  for (int frame = 0; frame < 600 && ui->Splash->IsActive(); ++frame) {
    Play("frames 1");
    std::vector<drive::Sighting> toasts;
    // Found anew each frame. The checks wait until all texts are gathered, because the window may
    // be listed after a toast.
    float windowTop = 0;
    for (const auto& seen : drive::VisibleTexts()) {
      if (seen.object == window->Host()) windowTop = seen.box.max.y;
      if (!seen.object->GetInParents<UISplashElement>()) continue;
      toasts.push_back(seen);
      if (std::ranges::find(said, seen.text) == said.end()) said.push_back(seen.text);
    }
    most = std::max(most, toasts.size());
    for (size_t i = 0; i < toasts.size(); ++i) {
      const auto [low, high] = toasts[i].box;
      EXPECT_GE(low.y, windowTop) << toasts[i].text << " at frame " << frame;
      EXPECT_LE(high.y, kScreenSize.y) << toasts[i].text << " at frame " << frame;
      for (size_t j = i + 1; j < toasts.size(); ++j) {
        const auto [otherLow, otherHigh] = toasts[j].box;
        // Toasts are kept apart by height alone: one has to end where the other begins, or below.
        EXPECT_TRUE(high.y <= otherLow.y || otherHigh.y <= low.y)
            << toasts[i].text << " and " << toasts[j].text << " at frame " << frame;
      }
    }
  }
  EXPECT_EQ(said, asked);
  // Also shows that toasts do share the screen when there is room, as showing them one by one
  // would pass the checks above.
  EXPECT_EQ(most, 2u) << "the room above the window";
}

TEST_F(UIServiceTest, AToastNeverTakesTheBackKey) {
  app->BackKeyExecute.Push(this, [&] { answers.push_back("closed"); });
  // Shown after the window registered its back action, so a toast that registered one too would
  // catch the key first.
  ui->ShowSplash("news");
  Play("key Escape");
  EXPECT_THAT(answers, ElementsAre("closed"));
}

TEST_F(UIServiceTest, FloatingNumbersRoundHalvesToEven) {
  // The texts fit a half being added before the rounding: 0.3 becomes 0.8 and shows 1, a damage of
  // 2 becomes 2.5 and shows 2, and a critical 3 becomes 3.5 and shows 4.
  ui->ShowHealPopMsg(0.3f, Vec3(0));
  ui->ShowDmgPopMsg(2, Vec3(0));
  ui->ShowCriDmgPopMsg(3, Vec3(0));
  EXPECT_THAT(Numbers(), testing::UnorderedElementsAre("1", "2", "4"));
}

TEST_F(UIServiceTest, ALobbyNumberIsDrawnLargerWithoutChangingItsFontSize) {
  // Finds an active number by its text, since the pool also keeps inactive ones. It throws when
  // there is none, so the calls below do not go through an empty reference.
  const auto shown = [this](std::string_view text) {
    for (auto number : ui->PopMsg->Host()->GetAllInChildren<UIPopupMsgElement>())
      if (number->Host()->ActiveSelf() && number->Text() == text) return number;
    throw std::runtime_error("no number " + std::string(text));
  };
  ui->ShowPopMsg("-3", ePopMsgMoveType::Up, layout::kLobbyLayer, 0.6f, kWhite, Vec2(0), 1, 1);
  Play("wait 0.5");
  // The size comes from the object's scale, and the font size stays at the 0.6 that was asked for.
  EXPECT_GT(shown("-3")->Host()->LocalScale().x, 2);
  EXPECT_FLOAT_EQ(shown("-3")->FontSize(), 0.6f);

  // The pool hands the same number to the battle, at its own scale.
  Play("wait 2");
  ui->ShowDmgPopMsg(7, Vec3(0));
  Play("wait 0.5");
  // 7 shows as 8, since 7.5 rounds to the even number. The scale has to be back at 1, or the
  // lobby's enlargement would carry over into the battle.
  EXPECT_FLOAT_EQ(shown("8")->Host()->LocalScale().x, 1);
}

// Hits on one spot, as many as the screen takes. Laid on top of each other they touched 600 times.
TEST_F(UIServiceTest, NumbersOfHitsOnOneSpotEachFindRoomOfTheirOwn) {
  // The area a number really takes up: its text measured at its own style, times the object's
  // scale in the world, around its position.
  const auto boxOf = [](const UIPopupMsgElement& number) {
    const auto& text = *number.PopText;
    const Vec2 size = TextLayout::Measure(text.Text, text.Style, Vec2(0)).size;
    return Box::Around(Vec2(text.Host()->Position()), size * Vec2(text.Host()->WorldScale()));
  };
  std::set<const UIPopupMsgElement*> known;
  int born = 0, covering = 0;
  for (int hit = 0; hit < 90; ++hit) {
    ui->ShowDmgPopMsg(1234567 + hit, Vec3(0));
    ui->ShowCriDmgPopMsg(7654321 + hit, Vec3(0));
    const auto shown = ui->PopMsg->Host()->GetAllInChildren<UIPopupMsgElement>();
    for (const auto& number : shown) {
      // A number is checked once, in the round in which it appears. Overlaps that come about
      // later, as numbers move, are not counted.
      if (!known.insert(&*number).second) continue;
      ++born;
      for (const auto& other : shown) {
        if (other != number && boxOf(*other).Overlaps(boxOf(*number))) ++covering;
      }
    }
    // Rebuilt from what is on screen now, so that an element which left and came back from the
    // pool counts as a new number.
    known = {};
    for (const auto& number : shown) known.insert(&*number);
    Play("frames 2");
  }
  // Most of the 180 requests may be refused, but the next check would mean little if hardly a
  // number had appeared.
  EXPECT_GT(born, 30);
  // Allows one overlap per number on average. Two that appear together and overlap count twice,
  // once from each side.
  EXPECT_LE(covering, born) << born << " numbers";
}

TEST_F(UIServiceTest, CrowdedNumbersAreRefusedAndNeverHoldTheBackKey) {
  // Hits all over the field, so that each number finds room.
  const auto spot = [](int hit) { return Vec3((hit % 8 - 3.5f) * 4, (hit / 8 % 4 - 1.5f) * 4, 0); };
  for (int i = 0; i < 50; ++i) ui->ShowSkillDmgPopMsg(1, spot(i));
  // Skill numbers are refused from the 22nd on, while ordinary hits may go on to 31. That keeps
  // ten places which a burst of skill damage cannot take.
  EXPECT_EQ(ui->PopMsg->ActiveCount(), 21);
  for (int i = 0; i < 50; ++i) ui->ShowDmgPopMsg(1, spot(i));
  EXPECT_EQ(ui->PopMsg->ActiveCount(), 31);

  app->RequestPauseGame();
  // Longer than a number's life, so with the game paused their time has to stand still.
  Play("wait 2");
  EXPECT_EQ(ui->PopMsg->ActiveCount(), 31);
  app->RequestResumeGame();
  for (int frame = 0; frame < 60; ++frame) {
    Play("frames 1");
    ASSERT_EQ(app->RequestWaitBackkey(), 0);
  }
  EXPECT_EQ(ui->PopMsg->ActiveCount(), 0);
  EXPECT_THAT(Numbers(), testing::IsEmpty());
}

TEST_F(UIServiceTest, LabelsAndTheirClonesFollowTheLanguageWithTheirValues) {
  constexpr int kPattern = 7777;
  GameHost::GameDB->LocalizeDic.Add(kPattern,
                                    {.Word = {{eLang::EN, "{0} coins"}, {eLang::FR, "{0} pièces"}}});

  const auto label = kit::Label(canvas, "Label");
  const float ownSize = label->Style.size, ownBottom = label->Rect()->OffsetMin().y;
  // Switched off while the controller, its font set and its value are put in, so that all of them
  // are in place when the label is switched on.
  label->Host()->SetActive(false);
  const auto words = label->Host()->Add<UIStringController>(kPattern);
  words->ParticularFontSet = {{eLang::FR, {.FontSizeAdj = -2, .BottomSpace = 3}}};
  words->SetValue(12);
  label->Host()->SetActive(true);
  const auto copy = Clone(label, canvas);
  // The clone has to hold a value of its own. If the two shared it, the original would say "no
  // pièces" as well.
  kit::WordOf(copy)->SetTextValue("no");

  app->ChangeLanguage(eLang::FR);
  EXPECT_EQ(label->GetText(), "12 pièces");
  EXPECT_EQ(copy->GetText(), "no pièces");
  EXPECT_EQ(label->Style.size, ownSize - 2);
  EXPECT_FLOAT_EQ(label->Rect()->OffsetMin().y, 3);

  // Goes before the second change of language, which must no longer reach the destroyed copy. The
  // frame lets the destruction take effect.
  Destroy(copy->Host());
  Play("frames 1");
  app->ChangeLanguage(eLang::EN);
  EXPECT_EQ(label->GetText(), "12 coins");
  // English has no entry in the font set, so the label returns to its own size and bottom. The
  // adjustment has to start from the original values, or each change of language would shrink the
  // text further.
  EXPECT_EQ(label->Style.size, ownSize);
  EXPECT_FLOAT_EQ(label->Rect()->OffsetMin().y, ownBottom);
}

using LoadingBarTest = PlayTest;

// The tables are read only after the package has loaded, so its captions cannot come from them.
TEST_F(LoadingBarTest, SaysWhatItDoesInThePlayersLanguageBeforeAnyTableIsRead) {
  Launch({.locale = "ja_JP"});
  const auto loader = KestruneTools::ResLoader::Instance();
  std::vector<std::string> said;
  // Looks at the caption once a frame and notes it when it changes, until loading is done.
  while (!loader->loadAllAssetsDone) {
    const std::string caption = App::Instance()->UI->loadingText->GetText();
    if (said.empty() || said.back() != caption) said.push_back(caption);
    Play("frames 1");
  }
  // If loading were done before the first look, the loop below would check nothing.
  ASSERT_FALSE(said.empty());
  for (const auto& caption : said) {
    EXPECT_THAT(caption, testing::AnyOf("ダウンロード中…", "読み込み中…", "もうすぐ…"));
  }
}

}  // namespace
