// The window that explains locking, with a beast on which to try the hold.
#include "content/kit/Motion.h"
#include "content/tutorial/TutorialViews.h"
#include "core/App.h"
#include "core/assets/BeastElements.h"
#include "data/Words.h"
#include "meta/tutorial/UIBeastLockTutorialWindow.h"
#include "meta/tutorial/UITutorial.h"
#include "meta/tutorial/UITutorialLockGauge.h"

namespace content {
namespace {

using namespace engine;

constexpr int kTitle = 99280040, kExplanation = 99280041, kTryIt = 99280042;
constexpr int kPracticeBeast = 1000010;
// The ring and the bar both take this as their maximum, so one value fills the same part of each:
// 2.5 is half of either.
constexpr float kSecondsToLock = 5;

// The set-up of the episodes hides the gauge, so the window brings it back. A full gauge earns the padlock.
class Practice : public Component {
 public:
  // Belongs on the window's root, not on the gauge: a component on an object that is switched off
  // could not switch it on again.
  Practice(Ref<UITutorialLockGauge> gauge, Ref<Object> padlock) : gauge(gauge), padlock(padlock) {}

  void OnEnabled() override { gauge->Host()->SetActive(true); }
  // Set afresh each frame and not remembered, so the padlock goes again as soon as the ring is
  // less than full.
  void OnLateUpdate() override { padlock->SetActive(gauge->Circle->Share() >= 1); }

 private:
  Ref<UITutorialLockGauge> gauge;
  Ref<Object> padlock;
};

Ref<Animator> GiveStates(kit::Node piece, std::vector<State> states) {
  return kit::Animate(piece, MakeController({{.states = std::move(states)}}));
}

// The hand comes down and stays. When a hold is over it fades, and then invites another.
Ref<Animator> BuildHand(kit::Node gauge) {
  // The animator sits on this group and its tracks find the picture by the name "Hand", so the two
  // must change together.
  auto mark = kit::Group(gauge, "Fail");
  kit::Picture(mark, "Hand", {.at = {18, -30}, .size = {40, 40}, .sprite = "Icon_Hand"})
      ->Host()
      ->SetLocalRotation(25);
  // "Open" ends at the scale it starts from, 1.3, so the loop has no jump. "FadeOut" is unseen
  // from 0.3 s but lasts 1 s, which leaves a rest of 0.7 s before the hand blends back in.
  return GiveStates(
      mark,
      {{.name = "Open",
        .clip = {.length = 2.4f,
                 .loop = true,
                 .tracks = {{"Hand", Channel::Scale, {{0, 1.3f}, {0.4f, 1}, {2.1f, 1}, {2.4f, 1.3f}}}}}},
       {.name = "FadeOut",
        .clip = {.length = 1, .tracks = {{"Hand", Channel::Alpha, {{0, 1}, {0.3f, 0}}}}},
        .transitions = {{.to = "Open", .atEnd = true, .blend = 0.3f}}}});
}

Ref<UITutorialLockGauge> BuildGauge(kit::Node panel) {
  auto root = kit::Hidden(kit::Group(panel, "LockGauge", {.at = {0, -14}, .size = {84, 84}}));
  auto gauge = root->Add<UITutorialLockGauge>();
  gauge->Circle = kit::Gauge(
      root, "Ring", {.size = kit::kFill, .color = kit::kYellow, .max = kSecondsToLock, .round = true});
  kit::Picture(root, "Beast", {.size = {48, 48}})->Sprite =
      App::Instance()->BeastElements->GetLobbyBeastIconSprite(kPracticeBeast);
  gauge->GaugeBar = kit::Gauge(
      root, "Bar", {.at = {0, -60}, .size = {130, 10}, .color = kit::kYellow, .max = kSecondsToLock});
  gauge->Fail = BuildHand(root);

  // Scales only the picture named "Beast", so the ring and the bar keep their size. A touch ends
  // at 1.2, where the fade-out starts, and "Rest" goes from 1 to 1 to hold the plain size.
  const auto squeeze = [](std::string name, float from, float to) {
    return State{.name = std::move(name),
                 .clip = {.length = 0.15f, .tracks = {{"Beast", Channel::Scale, {{0, from}, {0.15f, to}}}}}};
  };
  gauge->SelfAnim = GiveStates(root, {squeeze("Rest", 1, 1), squeeze("DragGauge_Touch", 1, 1.2f),
                                      squeeze("DragGauge_FadeOut", 1.2f, 1)});
  return gauge;
}

}  // namespace

void BuildLockLesson(kit::Node canvas, UITutorial& tutorial) {
  auto root = kit::Hidden(kit::Group(canvas, "LockLesson"));
  tutorial.LockDescriptWindow = root->Add<UIBeastLockTutorialWindow>();
  kit::Dimmer(root);
  auto panel = kit::Panel(root, "Panel", {.size = {300, 310}, .title = kTitle});
  kit::Label(panel, "Explanation",
             {.at = {0, -66}, .size = {-36, 76}, .anchor = kit::kTop, .word = kExplanation});

  // Must come before Practice is added below, which takes the finished gauge.
  tutorial.LockGauge = BuildGauge(panel);
  kit::Label(panel, "TryIt", {.at = {-92, -14}, .size = {84, 40}, .word = kTryIt, .style = kit::kNote});
  kit::Picture(panel, "Gives",
               {.at = {62, -14}, .size = {22, 22}, .sprite = "Icon_ArrowRight", .color = kit::kYellow});
  kit::Picture(panel, "Goal", {.at = {100, -14}, .size = {40, 40}, .sprite = "Icon_Lock"});
  // Unlike "Goal", which shows the aim from the start, this one lies over the gauge and stays
  // hidden until Practice finds the ring full.
  auto padlock = kit::Hidden(
      kit::Picture(panel, "Padlock", {.at = {-18, -30}, .size = {26, 26}, .sprite = "Icon_Lock"}));
  root->Add<Practice>(tutorial.LockGauge, padlock->Host());

  tutorial.LockDescriptWindow->Okay =
      kit::Button(panel, "Okay", {.at = {0, 38}, .anchor = kit::kBottom, .word = word::kOk});
}

}  // namespace content
