/*
 * Builds a beast's animation clips from its body plan and height, each call returning a new clip.
 * Looping motion comes mostly from Sway, which writes a sine wave as keys, while Strike lays every
 * movement of a blow over the same five moments. Walk uses the gait table for beasts on foot and
 * hands those that fly to glide. Offsets along X and Y are multiplied by height, so large and
 * small beasts move in proportion. Tracks find their parts by name, so a renamed part must be
 * renamed here too.
 */
#include "content/beasts/BeastClips.h"

#include <cmath>

#include "battle/actors/ClipEvents.h"
#include "engine/base/Math.h"

// Beasts face right, so a negative turn leans the body forward, lowers the head and opens the jaw.
namespace content {
namespace {

using engine::Clip;
using engine::Ease;
using engine::Track;
using enum engine::Channel;

// Filled by position: {3, 0.2f, 1, -9} swings 3 either side of -9, from -12 to -6, starting a
// fifth of a cycle late.
struct Wave {
  float reach;
  // In cycles. A wave starts at its middle, rising.
  float delay = 0;
  // Whole cycles make the last key equal the first, so a loop closes without a jump.
  int cycles = 1;
  float offset = 0;
};

// Scales rest at 1 and the other channels used here at 0, so callers can give departures from rest
// for either.
float RestValue(engine::Channel channel) {
  return channel == ScaleX || channel == ScaleY || channel == Scale;
}

// The clip's length must be set before this call, since the keys are spread over it. The delay
// counts in the wave's own cycles: with two cycles, 0.25 is an eighth of the clip.
void Sway(Clip& clip, const char* part, engine::Channel channel, Wave wave) {
  constexpr int kKeysPerCycle = 16;

  Track track{part, channel, {}};
  const int keys = kKeysPerCycle * wave.cycles;
  // The extra key closes the wave at the clip's very end; one cycle has 17 keys.
  for (int i = 0; i <= keys; ++i) {
    float swing = std::sin(2 * engine::kPi * (static_cast<float>(i) / kKeysPerCycle - wave.delay));
    track.keys.push_back(
        {clip.length * i / keys, RestValue(channel) + wave.offset + wave.reach * swing, Ease::Linear});
  }
  clip.tracks.push_back(std::move(track));
}

struct Gait {
  float stride;  // seconds for both feet
  float hop;     // of the height
  float squash;
  float lean, rock, legs, arms;  // degrees
  float planted;                 // the share of a step for which the beast stands still
};

// Values are in the order of Gait's fields. A plan without a case of its own walks by the default.
Gait GaitOf(BodyPlan plan) {
  switch (plan) {
    case BodyPlan::Blob:
      return {0.9f, 0.17f, 0.16f, -3, 4, 24, 18, 0.24f};
    case BodyPlan::Crawler:
      return {0.56f, 0.02f, 0.05f, -1, 2, 13, 8, 0.1f};
    case BodyPlan::Brute:
      return {1.0f, 0.045f, 0.07f, -4, 4, 17, 15, 0.24f};
    case BodyPlan::Quadruped:
      return {0.72f, 0.04f, 0.05f, 0, 2.5f, 24, 0, 0.16f};
    case BodyPlan::Serpent:
      return {1.1f, 0, 0.1f, -3, 3, 9, 12, 0.16f};
    case BodyPlan::Machine:
      return {0.9f, 0.04f, 0.025f, -2, 3, 22, 9, 0.24f};
    default:
      return {0.72f, 0.055f, 0.07f, -4, 3, 22, 12, 0.18f};
  }
}

}  // namespace

Clip BeastClips::Idle() const {
  const bool heavy = plan == BodyPlan::Brute || plan == BodyPlan::Serpent || plan == BodyPlan::Quadruped;
  const float breath = plan == BodyPlan::Blob ? 0.045f : plan == BodyPlan::Machine ? 0.012f : 0.025f;

  Clip clip{.length = heavy ? 2.2f : 1.6f, .loop = true};
  Sway(clip, "Body", ScaleY, {breath});
  // The body narrows as it grows taller: a Blob at 1.045 of its height has about 0.97 of its
  // width.
  Sway(clip, "Body", ScaleX, {-breath * 0.7f});
  Sway(clip, "Head", Rotation, {2.5f, 0.15f});
  Sway(clip, "Jaw", Rotation, {2.5f, 0.6f});
  Sway(clip, "ArmA", Rotation, {4, 0.2f});
  Sway(clip, "ArmB", Rotation, {-4, 0.3f});
  if (flies()) {
    Sway(clip, "Body", Y, {0.04f * height, 0.2f});
    Sway(clip, "LegA", Rotation, {8, 0.4f});
    Sway(clip, "LegB", Rotation, {-7, 0.5f});
  }
  return clip;
}

Clip BeastClips::Walk() const {
  if (flies()) return glide();

  const Gait gait = GaitOf(plan);
  const float step = gait.stride / 2;
  const float air = step * (1 - gait.planted);

  Clip clip{.length = gait.stride, .loop = true};
  Track lift{"Body", Y, {{0, 0}}}, tall{"Body", ScaleY, {{0, 1}}}, wide{"Body", ScaleX, {{0, 1}}};
  for (float start : {0.f, step}) {
    // For a Blob a step is 0.45 s, of which 0.342 s is in the air: it tops at 0.171, lands at
    // 0.342, is flattest at 0.396 and is back at rest at 0.45, where the next step starts.
    const float top = start + air / 2, landed = start + air, lowest = (landed + start + step) / 2;
    lift.keys.insert(lift.keys.end(),
                     {{top, gait.hop * height, Ease::Out}, {landed, 0, Ease::In}, {start + step, 0}});
    tall.keys.insert(tall.keys.end(),
                     {{top, 1 + gait.squash / 2}, {lowest, 1 - gait.squash}, {start + step, 1}});
    wide.keys.insert(wide.keys.end(),
                     {{top, 1 - gait.squash / 2}, {lowest, 1 + gait.squash}, {start + step, 1}});
  }
  clip.tracks = {lift, tall, wide};

  // The legs are furthest apart as a foot lands.
  const float delay = air / gait.stride - 0.25f;
  // A sine crests a quarter cycle after its delay, so this delay puts the crest at the first
  // landing and the trough, half a stride later, at the second.
  Sway(clip, "Body", Rotation, {gait.rock, delay, 1, gait.lean});
  for (const char* leg : {"LegA", "LegD"}) Sway(clip, leg, Rotation, {gait.legs, delay});
  for (const char* leg : {"LegB", "LegC"}) Sway(clip, leg, Rotation, {-gait.legs, delay});
  // Each arm swings against the leg of the same letter.
  Sway(clip, "ArmA", Rotation, {-gait.arms, delay});
  Sway(clip, "ArmB", Rotation, {gait.arms, delay});
  // Two cycles a stride, so these parts nod once for each foot.
  Sway(clip, "Head", Rotation, {3, 0.2f, 2});
  Sway(clip, "Crest", Rotation, {4, 0.35f, 2, 2});
  Sway(clip, "Tail", Rotation, {6, 0.3f, 2});

  constexpr float kBeforeTheLoop = 0.001f;
  // Start marks a landing and End the close of that step, so the beast stands still between them.
  // The last event comes just before the clip's end to stay clear of the loop's seam.
  clip.events = {{air, clip_event::kBeastStepAStart},
                 {step, clip_event::kBeastStepAEnd},
                 {step + air, clip_event::kBeastStepBStart},
                 {gait.stride - kBeforeTheLoop, clip_event::kBeastStepBEnd}};
  return clip;
}

Clip BeastClips::glide() const {
  // The flap falls at 0.2 s, a quarter of the loop, just as the body reaches its highest point.
  Clip clip{.length = 0.8f, .loop = true, .events = {{0.2f, clip_event::kBeastWingFlap}}};
  Sway(clip, "Body", Y, {0.05f * height});
  Sway(clip, "Body", Rotation, {3, 0.2f, 1, -9});
  if (plan == BodyPlan::Floater) {
    Sway(clip, "Body", ScaleY, {0.07f, -0.2f});
    Sway(clip, "Body", ScaleX, {-0.06f, -0.2f});
  }
  for (const char* part : {"LegA", "LegB", "ArmA", "ArmB"}) Sway(clip, part, Rotation, {8, 0.3f, 1, -10});
  return clip;
}

Clip BeastClips::Charge() const {
  Clip clip{.length = 2.4f, .loop = true};
  Sway(clip, "Body", Rotation, {2, 0, 2, -16});
  // With this offset the body stays between 0.03 and 0.07 of its height above rest and never
  // touches down.
  Sway(clip, "Body", Y, {0.02f * height, 0, 2, 0.05f * height});
  Sway(clip, "LegA", Rotation, {38});
  Sway(clip, "LegB", Rotation, {-38});
  clip.tracks.push_back({"Jaw", Rotation, {{0, -18}}});
  return clip;
}

// The beats must rise in the order wound, contact, held, end, as they become key times. Force
// scales every departure from rest, so 0 would leave the beast still.
Clip BeastClips::Strike(Blow blow, Beats beats, float force) const {
  const bool isLong = plan == BodyPlan::Quadruped || plan == BodyPlan::Crawler;

  Clip clip{.length = beats.end};
  // Every blow has two poses, wound up and struck, given here as departures from rest.
  auto move = [&](const char* part, engine::Channel channel, float wound, float struck) {
    const float rest = RestValue(channel);
    const float unit = force * (channel == X || channel == Y ? height : 1);
    // At force 1, a scale move of -0.05 and 0.22 goes 1, 0.95, 1.22, 1.187 and back to 1: the
    // struck pose slackens to 85% while held.
    clip.tracks.push_back({part,
                           channel,
                           {{0, rest},
                            {beats.wound, rest + wound * unit, Ease::Out},
                            {beats.contact, rest + struck * unit, Ease::In},
                            {beats.held, rest + struck * unit * 0.85f},
                            {beats.end, rest}}});
  };
  // Height and width change in opposite directions, so the body seems to keep its bulk. A Machine
  // gives least and a Blob most.
  auto stretch = [&](float wound, float struck) {
    const float give = plan == BodyPlan::Machine ? 0.4f : plan == BodyPlan::Blob ? 1.2f : 0.75f;
    move("Body", ScaleY, wound * give, struck * give);
    move("Body", ScaleX, -wound * give, -struck * give);
  };
  // The wind-up goes the other way first: a reach of 0.2 pulls back 0.08 of the height, then
  // thrusts 0.2 forward.
  auto lunge = [&](float reach, float lean) {
    // A long body would dig its nose into the road.
    if (isLong) lean *= 0.4f;
    move("Body", X, -0.4f * reach, reach);
    move("Body", Rotation, 0.8f * lean, -lean);
  };
  // Here 1 is a jaw open by 22 degrees and a mouth at 1.3; a negative value shuts the jaw past
  // rest.
  auto gape = [&](float wound, float struck) {
    move("Jaw", Rotation, -22 * wound, -22 * struck);
    move("Mouth", Scale, 0.3f * wound, 0.3f * struck);
  };

  // Slam and Roar skip lunge because they turn the body themselves, and two tracks would then
  // claim the same channel. Only Jab, Swing, Chop and Fire use blow.part; the rest name their
  // parts.
  switch (blow.kind) {
    case Blow::Jab:
      lunge(0.2f, 8), stretch(-0.07f, 0.02f), gape(0, 0.6f);
      move(blow.part, X, -0.06f, 0.07f);
      move(blow.part, Rotation, -12, 14);
      move(blow.part, Scale, -0.05f, 0.22f);
      break;
    case Blow::Swing:
      lunge(0.16f, 7), stretch(-0.08f, 0.04f), gape(0, 0.7f);
      move(blow.part, Rotation, -32, 66);
      move(blow.part, X, -0.02f, 0.06f);
      break;
    case Blow::Chop:
      lunge(0.14f, 9), stretch(0.06f, -0.08f), gape(0, 0.7f);
      move(blow.part, Rotation, 28, -32);
      break;
    case Blow::Butt:
      lunge(0.26f, 10), stretch(0.04f, -0.09f);
      move("Head", Rotation, 10, -16);
      break;
    case Blow::Bite:
      lunge(0.2f, 9), stretch(0.06f, -0.05f), gape(1.2f, -0.35f);
      move("Head", Rotation, 18, -6);
      break;
    case Blow::Slam:
      stretch(0.12f, -0.17f), gape(0.8f, 0);
      move("Body", Y, 0.26f, 0);
      move("Body", X, 0.05f, 0.18f);
      move("Body", Rotation, 12, -2);
      move("ArmA", Rotation, 50, -4);
      move("ArmB", Rotation, 50, -4);
      break;
    case Blow::Spit:
      lunge(0.06f, 6), stretch(0.09f, -0.07f), gape(-0.2f, 1.1f);
      move("Head", Rotation, 12, 2);
      break;
    case Blow::Fire:
      // A negative reach turns the lunge into recoil: the body eases forward, then is knocked back
      // on contact.
      lunge(-0.08f, -6), stretch(-0.06f, 0.04f);
      move(blow.part, X, 0.02f, -0.06f);
      move(blow.part, Rotation, -3, 8);
      move(blow.part, Scale, -0.04f, 0.1f);
      break;
    case Blow::Gust:
      lunge(0.1f, 11), stretch(0.07f, -0.04f), gape(0, 0.8f);
      move("WingA", Rotation, -22, 34);
      move("WingB", Rotation, 22, -34);
      break;
    case Blow::Roar:
      stretch(-0.14f, 0.11f), gape(0, 0.9f);
      move("Body", Y, 0, 0.08f);
      move("Body", Rotation, -2, 7);
      move("Head", Rotation, -8, 10);
      // A claw or tentacle that lies ahead rises; an arm that hangs is flung back.
      move("ArmA", Rotation, 0, isLong || plan == BodyPlan::Serpent ? 18 : -24);
      move("ArmB", Rotation, -8, 18);
      move("Crest", Scale, -0.08f, 0.2f);
      move("Spin", Scale, -0.1f, 0.2f);
      break;
  }
  move("Tail", Rotation, 8, -7);
  move("Eyes", ScaleY, -0.3f, 0.08f);
  return clip;
}

// It starts flattened, springs up, hops and squashes again on landing. Every track ends at rest,
// so the next clip can take over without a jump.
Clip BeastClips::WakeUp() const {
  return {
      .length = 0.9f,
      .tracks = {
          {"Body", ScaleY, {{0, 0.55f}, {0.2f, 0.7f}, {0.38f, 1.2f}, {0.62f, 1}, {0.7f, 0.86f}, {0.9f, 1}}},
          {"Body", ScaleX, {{0, 1.3f}, {0.2f, 1.2f}, {0.38f, 0.86f}, {0.62f, 1}, {0.7f, 1.1f}, {0.9f, 1}}},
          {"Body", Y, {{0.24f, 0}, {0.44f, 0.2f * height, Ease::Out}, {0.64f, 0, Ease::In}}},
          {"Eyes", ScaleY, {{0.2f, 0.1f}, {0.34f, 1.2f}, {0.7f, 1}}},
          {"Head", Rotation, {{0.15f, -12}, {0.4f, 9}, {0.8f, 0}}},
          {"Jaw", Rotation, {{0.2f, 0}, {0.4f, -20}, {0.8f, 0}}},
          {"Mouth", Scale, {{0.2f, 0.7f}, {0.4f, 1.35f}, {0.8f, 1}}},
          {"ArmA", Rotation, {{0.2f, 0}, {0.42f, -35}, {0.8f, 0}}},
          {"ArmB", Rotation, {{0.2f, 0}, {0.42f, 35}, {0.8f, 0}}}}};
}

Clip BeastClips::Flutter() const {
  const bool flaps = plan == BodyPlan::Flyer;
  // A Flyer beats five times in 2.4 s, about every half second; other wings only stir.
  const float wings = flaps ? 20 : 6;
  const int beats = flaps ? 5 : 2;

  Clip clip{.length = 2.4f, .loop = true};
  Sway(clip, "WingA", Rotation, {wings, 0, beats});
  Sway(clip, "WingB", Rotation, {-wings, 0, beats});
  Sway(clip, "Tail", Rotation, {flies() ? 10.f : 5.f, 0.2f, flies() ? 3 : 1});
  Sway(clip, "Crest", Rotation, {3, 0.4f, 2});
  Sway(clip, "HeadB", Rotation, {5, 0.3f});
  Sway(clip, "HeadC", Rotation, {6, 0.7f});
  return clip;
}

// A full turn ends where it began, and linear easing keeps the speed even across the loop.
Clip BeastClips::Spin() {
  constexpr float kTurn = 9;
  return {
      .length = kTurn, .loop = true, .tracks = {{"Spin", Rotation, {{0, 0}, {kTurn, -360, Ease::Linear}}}}};
}

Clip BeastClips::Blink() {
  // The eyes stay nearly shut from 0.07 to 0.11 s, so the blink shows even at a low frame rate.
  return {.length = 0.2f, .tracks = {{"Eyes", ScaleY, {{0, 1}, {0.07f, 0.2f}, {0.11f, 0.2f}, {0.2f, 1}}}}};
}

Clip BeastClips::OpenMouth() {
  // The jaw stays open from 0.25 to 0.6 s, and all three parts return to rest together.
  return {.length = 0.9f,
          .tracks = {{"Jaw", Rotation, {{0, 0}, {0.25f, -16}, {0.6f, -18}, {0.9f, 0}}},
                     {"Mouth", Scale, {{0, 1}, {0.25f, 1.25f}, {0.6f, 1.3f}, {0.9f, 1}}},
                     {"Head", Rotation, {{0, 0}, {0.3f, 6}, {0.6f, 6}, {0.9f, 0}}}}};
}

}  // namespace content
