// How beasts move. Clips name the parts listed in docs/beasts.md, and a figure follows those it has.
#pragma once

#include "engine/animation/Controller.h"

namespace content {

enum class BodyPlan { Blob, Crawler, Biped, Brute, Quadruped, Serpent, Machine, Flyer, Floater };

// One way of hitting, and the part that does it where there is a choice.
struct Blow {
  enum Kind {
    Jab,    // thrusts a limb that already points ahead
    Swing,  // brings a hanging limb up
    Chop,   // brings a raised limb down
    Butt,
    Bite,
    Slam,  // leaps, and hits on landing
    Spit,
    Fire,  // a weapon kicks back
    Gust,  // beats both wings forward
    Roar,
  };

  Kind kind;
  const char* part = "";
};

// Makes the clips of one species. They have no events but the steps; the caller says what a blow announces.
class BeastClips {
 public:
  // When a blow has wound up, lands, starts back and is over, in seconds.
  struct Beats {
    float wound, contact, held, end;
  };

  // `height` is the figure's at scale 1: leaps and lunges are shares of it.
  BeastClips(BodyPlan plan, float height) : plan(plan), height(height) {}

  engine::Clip Idle() const;
  engine::Clip Walk() const;
  // Head down and running; made to be played ten times as fast.
  engine::Clip Charge() const;
  engine::Clip Strike(Blow blow, Beats beats, float force) const;
  engine::Clip WakeUp() const;
  // What goes on whatever the beast does: wings beat, tails and crests sway.
  engine::Clip Flutter() const;

  static engine::Clip Spin();
  static engine::Clip Blink();
  static engine::Clip OpenMouth();

 private:
  bool flies() const { return plan == BodyPlan::Flyer || plan == BodyPlan::Floater; }
  engine::Clip glide() const;

  BodyPlan plan;
  float height;
};

}  // namespace content
