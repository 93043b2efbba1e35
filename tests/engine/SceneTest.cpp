/*
 * Checks the object tree: hook order, cloning, placement under a parent, scene loading, and events
 * whose listeners change during a raise. Probe writes each hook it receives into the shared list
 * heard, prefixed with its host's name, so a test can compare the exact sequence. Destruction and
 * Scenes::Load take effect as frames run, which is why RunFrames stands between an action and its
 * check.
 */
#include <gmock/gmock.h>

#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using testing::ElementsAre;

std::vector<std::string> heard;

struct Probe : Component {
  Ref<Object> Inner, Outer;
  std::vector<Ref<Probe>> Relatives;
  bool HidesItself = false;

  void note(const char* what) { heard.push_back(Host()->Name + " " + what); }
  void OnCreated() override {
    // Noted before hiding, so the entry appears even when the object switches itself off here.
    note("created");
    if (HidesItself) Host()->SetActive(false);
  }
  void OnEnabled() override { note("on"); }
  void OnStart() override { note("start"); }
  void OnUpdate() override { note("update"); }
  void OnDisabled() override { note("off"); }
  void OnDestroyed() override { note("destroyed"); }
};

using SceneTest = EngineTest;

TEST_F(SceneTest, HooksFollowTheTreeFromCreationToDestruction) {
  auto parent = Object::Create("parent");
  parent->SetActive(false);
  auto probe = Object::Create("child", parent)->Add<Probe>();
  RunFrames(1);
  // Under an inactive parent even OnCreated is held back, until the parent is activated.
  EXPECT_TRUE(heard.empty());

  parent->SetActive(true);
  RunFrames(1);
  Destroy(parent);
  // Destroy is deferred: the reference stays valid, and the child gets one more update in the next
  // frame before it goes off.
  EXPECT_TRUE(probe);
  RunFrames(1);

  EXPECT_THAT(heard, ElementsAre("child created", "child on", "child start", "child update", "child update",
                                 "child off", "child destroyed"));
  auto successor = Object::Create("takes the freed slot")->Add<Probe>();
  EXPECT_FALSE(probe);
  // A stale reference must not come to mean a newer object, and using it throws.
  EXPECT_NE(probe, successor);
  EXPECT_THROW(probe->Host(), std::logic_error);
}

TEST_F(SceneTest, ACreationHookMayHideItsOwnObject) {
  auto pattern = Object::CreateTemplate("shy");
  pattern->Add<Probe>()->HidesItself = true;
  Object::Create("child", pattern)->Add<Probe>();
  pattern->Clone();
  RunFrames(1);
  // The clone hides itself inside OnCreated, so neither its own OnEnabled nor its child's creation
  // may follow. Hooks run on the template would add further entries.
  EXPECT_THAT(heard, ElementsAre("shy created"));
}

TEST_F(SceneTest, AClonesReferencesPointInsideItself) {
  auto outside = Object::Create("outside");
  auto pattern = Object::CreateTemplate("root");
  auto probe = pattern->Add<Probe>();
  probe->Outer = outside;
  probe->Inner = Object::Create("child", pattern);
  // One reference to itself and one to a child's component, to show that references held in a
  // vector are redirected too.
  probe->Relatives = {probe, probe->Inner->Add<Probe>()};

  auto copy = Clone(probe);
  EXPECT_EQ(copy->Outer, outside);
  EXPECT_EQ(copy->Inner, copy->Host()->Child(0));
  EXPECT_THAT(copy->Relatives, ElementsAre(copy, copy->Inner->Get<Probe>()));
  EXPECT_EQ(probe->Inner, pattern->Child(0));
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPlacementAndBoundsFollowAMirror) {
  auto parent = Object::Create("parent", nullptr, {10, 0, 1});
  parent->SetLocalScale({-2, 2, 1});
  auto child = Object::Create("child", nullptr, {4, 6, 3});
  child->SetParent(parent);
  // World (4, 6, 3) less the parent's (10, 0, 1) is (-6, 6, 2); divided by the scale (-2, 2, 1)
  // that gives (3, 3, 2).
  EXPECT_EQ(child->LocalPosition(), Vec3(3, 3, 2));
  EXPECT_EQ(child->WorldScale(), Vec3(1));

  auto box = parent->Add<BoxCollider>();
  box->Offset = {1, 0};
  box->SetEnabled(false);
  // The mirrored offset puts the centre at 10 - 2 = 8, and the lower corner must still come first.
  // Bounds are reported for a disabled collider as well.
  EXPECT_EQ(box->Bounds(), (Box{{7, -1}, {9, 1}}));
  parent->Translate({1, 0, 0});
  EXPECT_EQ(child->Position(), Vec3(5, 6, 3));
  // Set again as it was, as an animation does every frame, the child still follows its parent.
  parent->Translate({1, 0, 0});
  child->SetLocalPosition(child->LocalPosition());
  child->SetLocalScale(child->LocalScale());
  EXPECT_EQ(child->Position(), Vec3(6, 6, 3));
}

TEST_F(SceneTest, ScenesWakeAfterBuildingAndAnnounceTheFirstOnce) {
  int notices = 0;
  Scenes::OnActiveChanged().Add([&] { ++notices; });
  // HidesItself is set after Add returns, so the object ends up hidden only if OnCreated waits
  // until the whole stage is built.
  Scenes::Register("First",
                   [](Ref<Object> stage) { Object::Create("a", stage)->Add<Probe>()->HidesItself = true; });
  Scenes::Register("Second", [](Ref<Object> stage) { Object::Create("b", stage); });
  Scenes::LoadNow("First");
  Scenes::Load("Second");
  RunFrames(2);
  EXPECT_EQ(notices, 1);
  EXPECT_FALSE(Object::FindGlobal("a")->ActiveSelf());
  ASSERT_TRUE(Object::FindGlobal("b"));

  bool wasGone = false;
  // The callback must run once the scene's objects can no longer be found.
  Scenes::Unload("Second", [&] { wasGone = !Object::FindGlobal("b"); });
  RunFrames(1);
  EXPECT_TRUE(wasGone);
}

TEST(Event, AListenerMayRemoveAllListeners) {
  Event<int> event;
  int sum = 0;
  // Clear is called from inside the listener, whose closure must outlive that call because kept is
  // read afterwards.
  event.Add([&, kept = std::make_shared<int>(100)](int) {
    event.Clear();
    sum += *kept;
  });
  event.Add([&](int value) { sum += value; });
  event.Raise(1);
  event.Raise(1);
  // The first raise adds 100 and then 1, since the second listener still hears the raise in
  // progress; the second raise finds no listeners.
  EXPECT_EQ(sum, 101);
}

}  // namespace
