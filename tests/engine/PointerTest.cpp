/*
 * Drives touches, keys and the wheel through the input feed and checks who hears what, and in
 * which order. Listeners append words to one string, heard, which Heard gives back and empties, so
 * each comparison covers what came since the last. Points are canvas units from the centre, turned
 * into screen positions by ToScreen. Lists, sliders and toggles are then tried with the same
 * gestures.
 */
#include "engine/physics/Collider.h"
#include "support/UiTest.h"

namespace {

using namespace engine;

class Pointers : public UiTest {
 protected:
  // A square of 100 that notes everything it hears.
  Ref<EventRelay> AddListener(kit::Node parent, std::string name, Vec2 at = {0, 0}) {
    // Indexed by the value of Pointer, so the names must stand in the order of that enum.
    static constexpr const char* kNames[] = {"enter", "down",  "begin", "drag", "cancel",
                                             "up",    "click", "end",   "exit"};
    auto relay = kit::Picture(parent, name, {.at = at, .size = {100, 100}, .touchable = true})
                     ->Host()
                     ->Add<EventRelay>();
    for (size_t i = 0; i < std::size(kNames); ++i) {
      // Name and index are captured by value, since the handler outlives this loop; the fixture
      // itself must outlive the relay.
      relay->On(static_cast<Pointer>(i)).Add([this, name, i](auto&) {
        heard += name + ":" + kNames[i] + " ";
      });
    }
    return relay;
  }

  // Ten rows of 100 behind a view of 200: offsets run from 0 to 800.
  Ref<ScrollView> AddList() {
    auto list = kit::ScrollList(canvas, "List", {.size = {200, 200}, .spacing = 0, .padding = 0});
    for (int i = 0; i < 10; ++i) {
      kit::TouchArea(list->Content, "Row", {.size = {0, 100}})->OnClick.Add([this, i] {
        heard += std::to_string(i);
      });
    }
    // Lays the rows out, so that they can be touched and the list knows how far it scrolls.
    RunFrames(1);
    return list;
  }

  std::string Heard() { return std::exchange(heard, ""); }
  static std::string Picked(Vec2 point = {0, 0}) {
    auto object = PointerRouter::Pick(ToScreen(point));
    return object ? object->Name : "nothing";
  }

  std::string heard;
};

class Touched : public Component {
 public:
  // The string is borrowed and must outlive the component.
  explicit Touched(std::string* heard) : heard(heard) {}
  void OnTouchDown() override { *heard += Host()->Name + ":down "; }
  void OnTouchDrag() override { *heard += Host()->Name + ":held "; }
  void OnTouchUp() override { *heard += Host()->Name + ":up "; }

 private:
  std::string* heard;
};

TEST_F(Pointers, EventsComeInOrder) {
  AddListener(canvas, "A");
  AddListener(canvas, "B", {120, 0});
  Press({0, 0});
  // Two units are too short for a drag, so nothing is heard until the move to 30. That drag ends
  // over A, where it was pressed, and so still counts as a click.
  Move({2, 0});
  Move({30, 0});
  Release();
  EXPECT_EQ(Heard(), "A:enter A:down A:begin A:drag A:up A:click A:end A:exit ");

  Press({0, 0});
  Move({120, 0});
  Release();
  // A keeps the drag that began on it while B gets just enter and exit. Let go over B, the finger
  // clicks neither.
  EXPECT_EQ(Heard(), "A:enter A:down A:exit B:enter A:begin A:drag A:up A:end B:exit ");

  Press({0, 0});
  Input::Feed::Cancel();
  RunFrames(1);
  // A cancelled press gets its up but no click, and no end either, since no drag had begun.
  EXPECT_EQ(Heard(), "A:enter A:down A:cancel A:up A:exit ");
}

TEST_F(Pointers, QuickTapsAndStrokesBetweenTwoFramesAreAllSeen) {
  kit::TouchArea(canvas, "Button")->OnClick.Add([this] { heard += "click "; });
  // Both taps are fed before a frame runs; the frames after must play them out one by one rather
  // than merge them.
  for (int i = 0; i < 2; ++i) {
    Input::Feed::Press(ToScreen({0, 0}));
    Input::Feed::Release();
  }
  RunFrames(4);
  EXPECT_EQ(Heard(), "click click ");

  // Both keys go down and up again before the frame, which must still show them as down; the
  // release of O shows one frame later.
  for (bool isDown : {true, false}) {
    for (auto key : {KeyCode::LeftControl, KeyCode::O}) Input::Feed::Key(key, isDown);
  }
  RunFrames(1);
  EXPECT_TRUE(Input::KeyPressed(KeyCode::O) && Input::KeyHeld(KeyCode::LeftControl));
  EXPECT_FALSE(Input::KeyHeld(KeyCode::RightControl));
  RunFrames(1);
  EXPECT_TRUE(Input::KeyReleased(KeyCode::O) && !Input::KeyPressed(KeyCode::O));
}

TEST_F(Pointers, ASecondFingerCountsOnlyWithMultiTouch) {
  for (auto [multiTouch, count] : {std::pair{true, 2}, {false, 1}}) {
    Input::MultiTouch = multiTouch;
    Input::Feed::Press({1, 1}, 0);
    Input::Feed::Press({9, 9}, 1);
    RunFrames(1);
    EXPECT_EQ(Input::TouchCount(), count);
    EXPECT_EQ(Input::TouchPosition(), Vec2(1, 1));
    // Clears the fingers before the next round, which would otherwise start with them down.
    Input::Feed::Cancel();
    RunFrames(2);
  }
}

TEST_F(Pointers, ADisabledButtonRefusesOnlyTheClickAndMayDestroyItself) {
  AddListener(canvas, "Behind");
  auto button = kit::Button(canvas, "Button", {.text = "Go"});
  button->Host()->Add<EventRelay>()->On(Pointer::Down).Add([this](auto&) { heard += "down "; });
  button->OnClick.Add([button] { Destroy(button->Host()); });

  button->Interactable = false;
  Tap({0, 0});
  // The disabled button still hears the press and still covers the listener behind it, which hears
  // nothing.
  EXPECT_EQ(Heard(), "down ");
  // Had the refused click come through, the button would be destroyed and the next line would use
  // a dead reference.
  ASSERT_TRUE(button);
  button->Interactable = true;
  Tap({0, 0});
  EXPECT_FALSE(button);
}

TEST_F(Pointers, TheForemostCanvasThatTakesInputIsPicked) {
  // Sorted one step higher but hidden at first, so that the choice is between two of equal order,
  // where the later one wins.
  kit::SortApart(AddListener(canvas, "Raised"), 1)->Host()->SetActive(false);
  AddListener(canvas, "Elder");
  AddListener(canvas, "Younger");
  EXPECT_EQ(Picked(), "Younger");
  canvas->Host()->Find("Raised")->SetActive(true);
  EXPECT_EQ(Picked(), "Raised");

  auto overlay = kit::Canvas(canvas, "Overlay", {.mode = Canvas::Mode::Overlay, .order = -5});
  AddListener(overlay, "Above", {30, 0});
  // An overlay beats the camera's canvas even with an order of -5. Its square spans -20 to 80, so
  // a point at -30 falls through to the one below.
  EXPECT_EQ(Picked(), "Above");
  EXPECT_EQ(Picked({-30, 0}), "Raised");
  overlay->Host()->Get<Raycaster>()->SetEnabled(false);
  EXPECT_EQ(Picked(), "Raised");

  camera->Far = 6;
  EXPECT_EQ(Picked(), "nothing");
  // Put back so that the next empty answer is owed to the raycaster and not to the far plane.
  camera->Far = 50;
  canvas->Host()->Get<Raycaster>()->SetEnabled(false);
  EXPECT_EQ(Picked(), "nothing");
}

TEST_F(Pointers, TheNearestSeenColliderHearsFirstAndKeepsTheFinger) {
  for (auto [name, z] : {std::pair{"Near", 0.f}, {"Far", 9.f}}) {
    auto object = Object::Create(name, nullptr, {0, 32, z});
    object->Add<CircleCollider>();
    object->Add<Touched>(&heard);
  }
  // The cover does not shield the colliders: the nearest one hears the press before the interface
  // does.
  kit::TouchArea(canvas, "Cover")->Host()->Add<EventRelay>()->On(Pointer::Down).Add([this](auto&) {
    heard += "ui ";
  });
  Press({0, 0});
  // Far off the collider, which goes on hearing the finger because it was pressed there.
  Move({100, 100});
  Release();
  EXPECT_EQ(Heard(), "Near:down ui Near:held Near:up ");

  // Cuts off the nearer object and leaves the farther one in view, so that one is now the first
  // seen.
  camera->Near = 15;
  Tap({0, 0});
  EXPECT_EQ(Heard(), "Far:down ui Far:up ");
}

TEST_F(Pointers, ADragScrollsInsteadOfClickingAndClippedRowsCannotBeTouched) {
  auto list = AddList();
  Tap({0, -50});
  // Row 2 would lie here, but the view ends at -100 and clips it.
  Tap({0, -150});
  EXPECT_EQ(Heard(), "1");

  // A row that listens to drags itself, as one that repeats while held does.
  auto relay = list->Content->Host()->Child(1)->Add<EventRelay>();
  relay->On(Pointer::Drag).Add([](auto&) {});
  relay->On(Pointer::Up).Add([this](auto&) { heard += "up"; });
  // With a drag handler of its own the row would keep the drag; this hands it on to the list as
  // well.
  relay->PassesDragsOn = true;
  Press({0, -50});
  Move({0, 70});
  // The row gets its up as soon as the list takes the drag over, and nothing more on release, not
  // even a click.
  EXPECT_EQ(Heard(), "up");
  // Resting the finger lets its speed die down, so the release does not fling the list and the
  // offset stays at the 120 dragged.
  RunSeconds(0.5);
  Release();
  RunSeconds(1);
  EXPECT_EQ(Heard(), "");
  EXPECT_NEAR(list->Offset(), 120, 0.1);
}

TEST_F(Pointers, RowsThatComeAboveARestingFingerLeaveWhatItPressedUnderIt) {
  auto list = AddList();
  const auto row = [&](int i) { return list->Content->Host()->Child(i); };
  const auto picked = [](Vec2 point) { return PointerRouter::Pick(ToScreen(point)); };
  row(0)->SetActive(false);
  RunFrames(1);
  // With row 0 hidden, this point lies on row 2.
  Press({0, -50});
  row(0)->SetActive(true);
  RunFrames(2);
  EXPECT_EQ(picked({0, -50}), row(2));
  // The row of 100 that came in above is made up for by scrolling 100, so the finger still rests
  // on row 2 and the release clicks it.
  EXPECT_NEAR(list->Offset(), 100, 0.1);
  Release();
  EXPECT_EQ(Heard(), "2");

  // A list too short to scroll goes past its end while the finger rests, and springs back after.
  list->ScrollTo(0);
  for (int i = 0; i < 10; ++i) row(i)->SetActive(i == 2);
  RunFrames(1);
  Press({0, 50});
  row(1)->SetActive(true);
  RunFrames(2);
  // Two rows just fill the view, so the offset that keeps row 2 in place is beyond the range of 0.
  EXPECT_EQ(picked({0, 50}), row(2));
  Release();
  RunSeconds(1);
  EXPECT_EQ(Heard(), "2");
  EXPECT_FLOAT_EQ(list->Offset(), 0);

  // A scroll that code asks for is not undone.
  for (int i = 0; i < 10; ++i) row(i)->SetActive(true);
  Press({0, 50});
  list->ScrollTo(300);
  RunFrames(2);
  EXPECT_FLOAT_EQ(list->Offset(), 300);
  Release();
}

TEST_F(Pointers, AFlingCoastsWhilePausedAndEveryMotionEndsInRange) {
  auto list = AddList();
  Clock::TimeScale = 0;
  Press({0, -90});
  for (int step = 1; step <= 6; ++step) Move({0, -90 + 15 * step});
  Release();
  RunSeconds(3);
  float rest = list->Offset();
  // The finger dragged 90, so the rest was coasting, which a time scale of 0 must not stop.
  EXPECT_GT(rest, 200);
  RunFrames(5);
  // Compared exactly: the list has to come to a full stop, not creep on.
  EXPECT_EQ(list->Offset(), rest);

  Input::Feed::Wheel(ToScreen({0, 0}), -100);
  RunFrames(1);
  EXPECT_FLOAT_EQ(list->Offset(), 800);

  Press({0, -90});
  Move({0, 300});
  // The pull of 390 beyond the end moves the list by less than 70, and letting go brings it back
  // to 800.
  EXPECT_GT(list->Offset(), 810);
  EXPECT_LT(list->Offset(), 870);
  Release();
  RunSeconds(2);
  EXPECT_FLOAT_EQ(list->Offset(), 800);
}

TEST_F(Pointers, SlidersAndTogglesReportEachChangeOnce) {
  // The knob travels from -50 to 50.
  auto slider = kit::Slider(canvas, "Slider", {.size = {124, 28}, .max = 10, .wholeNumbers = true});
  slider->OnValueChanged.Add([this](float value) { heard += std::to_string(static_cast<int>(value)) + " "; });
  // Ten units a step: (21 + 50) / 10 = 7.1 gives 7, and 19 gives 6.9, again 7, which is not
  // reported twice. At 170 the knob stops at its end, 50.
  Press({21, 0});
  Move({19, 12});
  Move({170, 90});
  Release();
  EXPECT_EQ(EdgesOf(slider->Handle)[0], 38);
  // Not a number becomes 0, the slider's lowest value, and is reported as a change.
  slider->SetValue(std::nanf(""));
  EXPECT_EQ(Heard(), "7 10 0 ");

  auto toggle = kit::Toggle(canvas, "Toggle");
  toggle->OnValueChanged.Add([this](bool on) { heard += on ? "on " : "off "; });
  Tap({0, 0});
  // Already on from the tap, so this reports nothing.
  toggle->SetOn(true);
  EXPECT_TRUE(toggle->Mark->ActiveSelf());
  Tap({0, 0});
  EXPECT_EQ(Heard(), "on off ");
}

}  // namespace
