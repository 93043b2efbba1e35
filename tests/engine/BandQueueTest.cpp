/*
 * Tests a bounded queue that passes bands of pictures from a maker thread to a taker. Put waits
 * while the queue is full and returns false once the picture is given up or the queue is closed.
 * Short sleeps give a thread time to reach its wait, and the results are read after it has been
 * joined.
 */
#include "engine/render/BandQueue.h"

#include <gmock/gmock.h>

#include <atomic>
#include <thread>

namespace {

using namespace engine;
using namespace std::chrono_literals;
using testing::ElementsAre;

BandQueue::Band band(uint64_t picture, int y) { return {.picture = picture, .y = y, .rows = 1}; }

// Waits a while for what another thread does.
template <class Condition>
bool comes(const Condition& condition) {
  // Gives up after 2000 sleeps of a millisecond, so that a thread that is stuck fails the test and
  // does not hang it here.
  for (int tries = 0; tries < 2000 && !condition(); ++tries) std::this_thread::sleep_for(1ms);
  return condition();
}

std::vector<std::pair<uint64_t, int>> takeAll(BandQueue& queue) {
  std::vector<std::pair<uint64_t, int>> taken;
  while (auto next = queue.Take()) taken.emplace_back(next->picture, next->y);
  return taken;
}

TEST(BandQueue, BandsComeInOrderAndTheMakerWaitsWhileItIsFull) {
  BandQueue queue(2);
  std::atomic<int> put = 0;
  std::thread maker([&] {
    for (int y = 0; y < 5; ++y) {
      EXPECT_TRUE(queue.Put(band(1, y)));
      ++put;
    }
  });
  EXPECT_TRUE(comes([&] { return put == 2; }));
  // Time enough for a maker that does not wait to put a third band, which the next line would
  // catch.
  std::this_thread::sleep_for(20ms);
  EXPECT_EQ(put, 2);
  std::vector<int> taken;
  taken.push_back(queue.WaitAndTake()->y);
  // Taking one band frees one place, so exactly one more Put gets through.
  EXPECT_TRUE(comes([&] { return put == 3; }));
  while (taken.size() < 5) taken.push_back(queue.WaitAndTake()->y);
  maker.join();
  EXPECT_THAT(taken, ElementsAre(0, 1, 2, 3, 4));
  EXPECT_FALSE(queue.Take());
}

TEST(BandQueue, APictureGivenUpHalfTakenDropsWhatWaitsAndTheMakerGoesOnToTheNext) {
  BandQueue queue(2);
  std::atomic<bool> isRefused = false;
  std::thread maker([&] {
    // Stops at the first refused band, which leaves the maker free to go on to picture 2.
    for (int y = 0; y < 4 && !isRefused; ++y) isRefused = !queue.Put(band(1, y));
    EXPECT_TRUE(queue.Put(band(2, 0)));
  });
  EXPECT_EQ(queue.WaitAndTake()->y, 0);
  // Most likely the maker waits with its fourth band by now; if not, it is refused as it comes.
  std::this_thread::sleep_for(20ms);
  queue.GiveUp(1);
  maker.join();
  EXPECT_TRUE(isRefused);
  // The bands of picture 1 that were still queued are gone, and the band of picture 2 is kept.
  EXPECT_THAT(takeAll(queue), ElementsAre(std::pair<uint64_t, int>(2, 0)));
  EXPECT_FALSE(queue.Put(band(1, 5)));
}

TEST(BandQueue, ATimedTakeEndsOnTimeLeavesARefusedBandAndClosingWakesBothSides) {
  BandQueue queue(1);
  const auto any = [](const BandQueue::Band&) { return true; };
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(queue.TakeUntil(start + 30ms, any));
  EXPECT_GE(std::chrono::steady_clock::now() - start, 30ms);

  ASSERT_TRUE(queue.Put(band(1, 0)));
  // The deadline has already passed, so this looks once without waiting. The condition refuses the
  // band, which has to stay for the next call.
  EXPECT_FALSE(queue.TakeUntil(start, [](const BandQueue::Band& band) { return band.picture != 1; }));
  EXPECT_EQ(queue.TakeUntil(start, any)->picture, 1u);

  BandQueue empty(1);
  std::thread taker([&] { EXPECT_FALSE(empty.WaitAndTake()); });
  // Fills the single place again, so the maker below has to wait until the queue is closed.
  ASSERT_TRUE(queue.Put(band(1, 1)));
  std::thread maker([&] { EXPECT_FALSE(queue.Put(band(1, 2))); });
  std::this_thread::sleep_for(20ms);
  empty.Close();
  queue.Close();
  taker.join();
  maker.join();
  // A band was still queued at the close, and yet none is handed out afterwards.
  EXPECT_FALSE(queue.WaitAndTake());
}

}  // namespace
