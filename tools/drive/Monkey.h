// A player without a plan: it taps, holds, drags, turns the wheel, presses Escape, minimises the window and
// sets the clock, on frames of uneven length. The only thing that it will not do is quit.
#pragma once

#include <deque>
#include <optional>
#include <string>

#include "engine/base/Random.h"
#include "engine/scene/Object.h"
#include "engine/text/DateTime.h"

class BattleSupplyBox;

namespace drive {

class Monkey {
 public:
  explicit Monkey(uint64_t seed) : luck(seed) {}

  // Does one thing. It may leave the finger down, for the next to happen in the middle of a touch.
  void Act();
  // Taps something that listens, if anything does.
  void TapTarget();
  void LetGo();

  // The last things that it did, oldest first, each with the frame in which it began.
  const std::deque<std::string>& Trail() const { return trail; }

 private:
  void tap();
  void tapAgain();
  void hold();
  void drag();
  void carryBeast();
  void leaveFingerDown();
  void turnWheel();
  void escape();
  void minimise();
  void loseFocus();
  void setClock();
  void idle();
  void topple();
  void draw();

  bool press(Vec2 point, std::string_view what);
  void glide(Vec2 from, Vec2 to);
  void frames(int count);
  void pass(double seconds);
  void note(std::string deed);

  bool chance(float share) { return luck.Value() < share; }
  int below(size_t count) { return static_cast<int>(luck.Bits() % count); }
  Vec2 anywhere();
  Vec2 somewhere();
  TimeSpan anyLeap();

  engine::RandomSource luck;
  Ref<BattleSupplyBox> supplyBox;
  // It stays with this for a while, or it would leave every page before anything had happened there.
  Ref<Object> interest;
  Vec2 lastPress{0};
  std::deque<std::string> trail;
};

}  // namespace drive
