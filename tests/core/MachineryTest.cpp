// The small machines that everything else is built from.
#include <gmock/gmock.h>

#include "core/AppTimer.h"
#include "core/EnumExtensions.h"
#include "core/FSMState.h"
#include "core/ManagedSingleton.h"
#include "core/PositionObjectPool.h"
#include "core/SceneObjectCreator.h"
#include "core/Sorter.h"
#include "data/Broadcaster.h"
#include "support/EngineTest.h"

using testing::ElementsAre;

namespace machinery {

// Declared out of numerical order on purpose, so that a draw by position tells ascending values
// from the order of declaration.
ENUM(eFruit, Pear = 30, Apple = 10, Plum = 20);
std::string_view EnumDescription(eFruit fruit) { return fruit == eFruit::Plum ? "Ripe plum" : ""; }

struct Idle : FSMState {
  void Enter() override {}
  void Doing() override {}
  void Exit() override {}
};

// Carries a channel and a list of states, the two members whose content a clone must not take
// over.
struct Actor : engine::Component {
  Broadcaster<>::MIC mic;
  FSMStateList states;
};

struct Service : KestruneTools::ManagedSingleton<Service> {};

// Keeps the elapsed time of each tick, so a test can see when its watch ran and from where it
// counted.
struct Lap : ITimer {
  void OnTimer(float, float fElapsed) override { ticks.push_back(fElapsed); }
  std::vector<float> ticks;
};

using Machinery = EngineTest;

TEST(Channel, SayingWalksASnapshot) {
  Broadcaster<int>::MIC mic;
  std::vector<int> heard;
  Action endSecond;
  mic.Broadcaster().SubscribeOnce([&](int value) {
    heard.push_back(value);
    endSecond();
    mic.Broadcaster().Subscribe([&](int value) { heard.push_back(100 * value); });
  });
  // The first handler holds this action by reference, so it may be filled in after that handler
  // was subscribed, as long as nothing is said before.
  endSecond = mic.Broadcaster().Subscribe([&](int value) { heard.push_back(10 * value); });

  // The second handler is ended during this call but still hears it, giving 10, while the one
  // added during it does not. The next call reaches only the newcomer, giving 200.
  mic.Say(1);
  mic.Say(2);
  EXPECT_THAT(heard, ElementsAre(1, 10, 200));
}

TEST(Channel, AOnceHandlerHasLeftBeforeItRuns) {
  Broadcaster<>::MIC mic;
  int calls = 0;
  // The action returned is called at once, so this handler has left before anything is said and
  // its 100 is never added.
  mic.Broadcaster().SubscribeOnce([&] { calls += 100; })();
  mic.Broadcaster().SubscribeOnce([&] {
    ++calls;
    // Speaking from inside the handler would call it again without end if it were still
    // subscribed.
    mic.Say();
  });
  mic.Say();
  EXPECT_EQ(calls, 1);
}

TEST(Channel, AnUnsubscribeEndsOnlyItsOwnAndMayOutliveTheChannel) {
  int calls = 0;
  Action count = [&] { ++calls; }, first, second;
  {
    Broadcaster<>::MIC mic;
    first = mic.Broadcaster().Subscribe(count);
    second = mic.Broadcaster().Subscribe(count);
    first();
    // Both subscriptions hold the same function, so ending the first a second time must not take
    // the other one instead.
    first();
    mic.Say();
  }
  second();
  EXPECT_EQ(calls, 1);
}

TEST_F(Machinery, ACloneHasNoListenersAndNoStates) {
  auto actor = EngineExtensions::CreateSimple<Actor>();
  EXPECT_EQ(actor->Host()->Name, "Actor");
  actor->mic.Broadcaster().Subscribe([] { FAIL() << "the original's listener heard the clone"; });
  actor->states.Add(eFruit::Pear, std::make_unique<Idle>());
  // A state can be added only once for each key; a second one is refused, not put in place of the
  // first.
  EXPECT_ANY_THROW(actor->states.Add(eFruit::Pear, std::make_unique<Idle>()));

  auto clone = engine::Clone(actor);
  clone->mic.Say();
  EXPECT_ANY_THROW(clone->states[eFruit::Pear]);
  EXPECT_NO_THROW(actor->states[eFruit::Pear]);
}

TEST_F(Machinery, APoolGrowsOnlyWhenEmptyAndHandsOutTheLastReturned) {
  // The pool stands away from the origin to show that positions given to PopObj are in the world,
  // not relative to it.
  auto pool = Object::Create("Pool", nullptr, {5, 5, 3})->Add<PositionObjectPool<Actor>>();
  pool->Initialize(Object::CreateTemplate("Spark")->Add<Actor>(), 2, 3);
  auto first = pool->PopObj({1, 2}), second = pool->PopObj({});
  EXPECT_EQ(pool->AllCount(), 2);
  EXPECT_TRUE(first->IsLive());
  EXPECT_EQ(first->Host()->Position(), Vec3(1, 2, 0));

  // The two made at the start are both out, so this request adds three: five in all, three of them
  // in use.
  pool->PopObj({});
  EXPECT_EQ(pool->AllCount(), 5);
  EXPECT_EQ(pool->ActiveCount(), 3);

  // Returned last, the first one is the next to be handed out.
  pool->PushObj(second);
  pool->PushObj(first);
  EXPECT_FALSE(first->IsLive());
  EXPECT_EQ(pool->PopObj({}), first);
}

TEST_F(Machinery, AnObjectPoolTakesBackAndRightsWhatWasCarriedOff) {
  auto pool = Object::Create("Pool")->Add<SceneObjectPool>();
  pool->Initialize(Object::CreateTemplate("Crate"), 1, 1);
  auto crate = pool->PopObj({});
  crate->SetParent(Object::Create("Carrier"));
  crate->SetRotation(45);
  pool->PushObj(crate);
  EXPECT_EQ(crate->Parent(), pool->Host());
  EXPECT_EQ(pool->PopObj({})->Rotation(), 0);
}

TEST_F(Machinery, ASingletonIsMadeOnceAndAgainAfterItIsDestroyed) {
  auto first = Service::Instance();
  EXPECT_EQ(Service::Instance(), first);
  EXPECT_EQ(first->Host()->Name, "machinery.Service_Singleton");

  engine::Destroy(first->Host());
  // The frame lets the destruction take effect before a new instance is asked for.
  RunFrames(1);
  EXPECT_TRUE(Service::Instance());
}

TEST_F(Machinery, ATimerTicksOnlyWhileItsWatchRuns) {
  Object::Create("Timers")->Add<AppTimer>();
  auto gone = std::make_unique<Lap>();
  AppTimer::CreateStopWatch(*gone);
  gone->Watch->Start();
  // Its watch was still running. The timer must let go of an owner that is destroyed, or the next
  // frame would call into freed memory.
  gone.reset();
  Lap lap;
  AppTimer::CreateStopWatch(lap);
  RunFrames(2);

  // A frame of a sixtieth now counts for half a second. Resuming at 12.5 therefore gives 13.0, and
  // the start after Reset counts from zero and gives 0.5.
  engine::Clock::TimeScale = 30;
  lap.Watch->Resume(12.5f);
  RunFrames(2);
  lap.Watch->Reset();
  RunFrames(1);
  lap.Watch->Start();
  RunFrames(1);
  lap.Watch->Expire();
  RunFrames(1);
  // An expired watch cannot be started again, so no third tick follows.
  lap.Watch->Start();
  RunFrames(1);
  EXPECT_THAT(lap.ticks, ElementsAre(13.0f, 0.5f));
}

TEST_F(Machinery, EnumerationsAreDescribedAndDrawnInAscendingOrder) {
  EXPECT_EQ(EnumExtensions::GetDescription(eFruit::Plum), "Ripe plum");
  EXPECT_EQ(EnumExtensions::GetDescription(eFruit::Pear), "Pear");

  std::set<eFruit> drawn;
  // The bounds are positions among the ascending values, the upper one excluded: 0 and 1 are Apple
  // and Plum. A range reaching beyond the three gives the zero value, which is none of the fruits.
  for (int i = 0; i < 50; ++i, RunFrames(1)) drawn.insert(EnumExtensions::RandomEnum<eFruit>(0, 2));
  EXPECT_THAT(drawn, ElementsAre(eFruit::Apple, eFruit::Plum));
  EXPECT_EQ(EnumExtensions::RandomEnum<eFruit>(0, 4), eFruit{});
}

TEST(Shuffle, EachElementSwapsWithOneFromTheWholeList) {
  std::vector items{1, 2, 3};
  // Times three and cut to whole numbers, the draws are places 2, 0 and 1. The list goes from
  // 1,2,3 to 3,2,1, then 2,3,1, then 2,1,3.
  engine::Random::Foretell({0.9f, 0.0f, 0.5f});
  EXPECT_THAT(Sorter::RandomSort(items), ElementsAre(2, 1, 3));
}

}  // namespace machinery
