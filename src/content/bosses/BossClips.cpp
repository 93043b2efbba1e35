/*
 * Builds the bosses' clips out of keyframes. Small helpers lay down tracks: Poses, Hold and Skill
 * go from rest into set poses and back, while Sway, Whirl, Show, Kick and Plot add motion to a
 * clip that already has its length. The public functions combine the two, often with several
 * tracks on one part and channel, each written around that channel's rest value. Loops close only
 * because their periods and turns fit the clip's length a whole number of times.
 */
#include "content/bosses/BossClips.h"

#include <fmt/format.h>

#include <cmath>

#include "battle/actors/boss/BossGeneral.h"
#include "engine/base/Math.h"

// Bosses face left, so a positive turn leans the body forward, opens the jaw and brings a weapon down.
// Lengths are those of the art, a tenth of the world's.
namespace content::boss_clips {
namespace {

using engine::Channel;
using engine::Clip;
using engine::Ease;
using engine::Track;
using enum engine::Channel;

// Offsets and turns rest at 0; factors such as scale, colour, alpha and visibility rest at 1.
// Helpers that add a reach to this value therefore work for both sorts.
float RestValue(Channel channel) { return channel == X || channel == Y || channel == Rotation ? 0 : 1; }

// One part's channel with a value for each pose. What the columns mean is up to the helper that
// reads the row.
struct Row {
  std::string part;
  Channel channel;
  std::vector<float> values;
};

// From rest to rest, through one column of the rows at each of the times.
Clip Poses(float length, const std::vector<float>& times, const std::vector<Row>& rows) {
  Clip clip{.length = length};
  for (const Row& row : rows) {
    Track track{row.part, row.channel, {{0, RestValue(row.channel)}}};
    // The times must rise and lie between 0 and the length. A row with too few values throws here,
    // and surplus ones are ignored. In Flinch, Body X becomes 0 at 0 s, 0.012 at 0.05 s and 0 at
    // 0.24 s.
    for (size_t i = 0; i < times.size(); ++i) track.keys.push_back({times[i], row.values.at(i)});
    track.keys.push_back({length, RestValue(row.channel)});
    clip.tracks.push_back(std::move(track));
  }
  return clip;
}

// Any motion that is easier said as a function of the clip's time.
void Plot(Clip& clip, std::string part, Channel channel, const std::function<float(float)>& valueAt) {
  // The quickest sway here has a period of 0.1 s, which gets four keys: 0, full reach, 0 and full
  // reach the other way. Anything much quicker would lose its shape at this rate.
  constexpr float kKeysPerSecond = 40;

  Track track{std::move(part), channel, {}};
  // The clip's length must be set, and above 0, before anything is plotted: the loop divides by
  // this count. One second gives 40 steps.
  const int keys = static_cast<int>(std::ceil(clip.length * kKeysPerSecond));
  // Includes the last step, so there is a key exactly at the clip's end: 41 keys for one second. A
  // loop needs that key to equal the first.
  for (int i = 0; i <= keys; ++i) {
    const float time = clip.length * i / keys;
    // The samples already carry the curve, so easing between them would add ripples.
    track.keys.push_back({time, valueAt(time), Ease::Linear});
  }
  clip.tracks.push_back(std::move(track));
}

// A sine around the rest value. A negative reach starts it the other way, which is how paired
// parts are made to mirror each other.
struct Wave {
  float reach, period;
  // In periods.
  float delay = 0;
  // In the clip's seconds. Outside this window the channel rests, and the wave starts afresh at
  // `from`.
  float from = 0, to = 1e9f;
};

void Sway(Clip& clip, std::string part, Channel channel, Wave wave) {
  Plot(clip, std::move(part), channel, [&](float time) {
    if (time < wave.from || time > wave.to) return RestValue(channel);
    // A delay of 0.15 with a period of 2.4 s makes the part trail by 0.36 s. With no delay the
    // wave leaves rest smoothly at `from`; at `to` it does so only if the window holds a whole
    // number of half periods.
    const float turns = (time - wave.from) / wave.period - wave.delay;
    return RestValue(channel) + wave.reach * std::sin(2 * engine::kPi * turns);
  });
}

// In a loop the turns must be whole, or the part would jump at the seam. The clip's length has to
// be set first.
void Whirl(Clip& clip, std::string part, float turns) {
  clip.tracks.push_back({std::move(part), Rotation, {{0, 0}, {clip.length, 360 * turns, Ease::Linear}}});
}

// A hidden part swells into view and shrinks away again.
void Show(Clip& clip, const std::string& part, float from, float to) {
  // The cap of a third keeps the four scale keys in order however short the stay is. A flash of
  // 0.14 s grows for about 0.047 s, stays full as long, and shrinks as long; a stay of 1 s grows
  // for 0.15 s.
  const float swell = std::min(0.15f, (to - from) / 3);
  clip.tracks.push_back({part, Visible, {{0, 0}, {from, 1, Ease::Step}, {to, 0, Ease::Step}}});
  clip.tracks.push_back({part, Scale, {{from, 0.1f}, {from + swell, 1}, {to - swell, 1}, {to, 0.1f}}});
}

// A jolt that peaks after 0.04 s and is over 0.3 s after it began. Each call adds a track of its
// own, so a part may be kicked several times in one clip.
void Kick(Clip& clip, std::string part, Channel channel, float time, float reach) {
  const float rest = RestValue(channel);
  clip.tracks.push_back(
      {std::move(part), channel, {{time, rest}, {time + 0.04f, rest + reach}, {time + 0.3f, rest}}});
}

// Each row has two values: the wind-up, and the pose that is held.
Held Hold(float windUp, float recovery, const std::vector<Row>& rows) {
  // The three clips meet at the held pose: the start ends on it, the loop keeps it and the end
  // leaves from it. The loop lasts 1 s, so anything added to it needs a period that divides one
  // second.
  Held held{{.length = windUp}, {.length = 1, .loop = true}, {.length = recovery}};
  for (const auto& [part, channel, values] : rows) {
    const float rest = RestValue(channel), pose = values.at(1);
    // The wind-up is reached at 72% of the start, and the rest is the quick drive into the pose:
    // with 0.9 s, that is 0.648 s and then 0.252 s.
    held.start.tracks.push_back(
        {part, channel, {{0, rest}, {windUp * 0.72f, values[0]}, {windUp, pose, Ease::In}}});
    held.loop.tracks.push_back({part, channel, {{0, pose}}});
    held.end.tracks.push_back({part, channel, {{0, pose}, {recovery, rest}}});
  }
  return held;
}

// The same two values, within one clip.
Clip Skill(Timing timing, std::vector<Row> rows) {
  // Doubling the last value gives the pose two keys, which hold it until `to`. With from 1, to 3
  // and end 3.5, the wind-up peaks at 0.8 s, the pose stands from 1.1 to 3 s, and rest returns at
  // 3.5 s. The skill must last longer than 0.1 s and end after `to`.
  for (Row& row : rows) row.values.push_back(row.values.back());
  return Poses(timing.end, {timing.from * 0.8f, timing.from + 0.1f, timing.to}, rows);
}

// The idles that use it take whole fractions or multiples of it as their periods, so they loop
// without a jump.
constexpr float kBreath = 2.4f;

}  // namespace

// The opposite signs on the body make it narrower as it grows taller. The other parts follow with
// delays, up to 0.84 s for the weapons, so the breath seems to travel outwards.
Clip Breathing() {
  Clip clip{.length = kBreath, .loop = true};
  Sway(clip, "Body", ScaleY, {0.018f, kBreath});
  Sway(clip, "Body", ScaleX, {-0.01f, kBreath});
  Sway(clip, "Head", Rotation, {2, kBreath, 0.15f});
  Sway(clip, "Jaw", Rotation, {3, kBreath, 0.3f});
  Sway(clip, "ArmA", Rotation, {3, kBreath, 0.2f});
  Sway(clip, "ArmB", Rotation, {-4, kBreath, 0.2f});
  Sway(clip, "WeaponA", Rotation, {5, kBreath, 0.35f});
  Sway(clip, "WeaponB", Rotation, {4, kBreath, 0.35f});
  return clip;
}

Clip Hovering() {
  Clip clip = Breathing();
  Sway(clip, "Body", Y, {0.035f, kBreath, 0.1f});
  Sway(clip, "Body", Rotation, {1.5f, kBreath, 0.35f});
  Sway(clip, "Head", ScaleY, {0.025f, kBreath / 3});
  Sway(clip, "Head", ScaleX, {-0.02f, kBreath / 3});
  return clip;
}

// Starts from an empty clip and not from Breathing, as the body shudders every 0.2 s instead. The
// racks differ by 0.4 of a period so that they do not nod together.
Clip Rumbling() {
  Clip clip{.length = kBreath, .loop = true};
  Sway(clip, "Body", ScaleY, {0.004f, kBreath / 12});
  Sway(clip, "Head", Rotation, {2.5f, kBreath});
  Sway(clip, "Jaw", Rotation, {5, kBreath / 4});
  Sway(clip, "ArmA", Rotation, {9, kBreath / 2});
  Sway(clip, "Rack0", Rotation, {3, kBreath, 0.2f});
  Sway(clip, "Rack1", Rotation, {3, kBreath, 0.6f});
  Sway(clip, "Sign", Scale, {0.12f, kBreath / 4});
  return clip;
}

// The clip spans two beats because the lean and the arms need both to go one way and the other.
// The head, body and cones repeat on each beat, the meter twice a beat.
Clip Dancing() {
  constexpr float kBeat = 0.5f;

  Clip clip{.length = 2 * kBeat, .loop = true};
  Sway(clip, "Body", ScaleY, {0.025f, kBeat});
  Sway(clip, "Body", Rotation, {1.5f, 2 * kBeat});
  Sway(clip, "Head", Rotation, {6, kBeat, 0.2f});
  Sway(clip, "ArmA", Rotation, {5, 2 * kBeat});
  Sway(clip, "ArmB", Rotation, {5, 2 * kBeat});
  Sway(clip, "Meter", ScaleY, {0.2f, kBeat / 2});
  for (const char* cone : {"ConeA", "ConeB", "ConeC", "ConeD"}) Sway(clip, cone, Scale, {0.04f, kBeat});
  return clip;
}

// Moves none of the parts that the idles above move, so the two sorts do not compete for a
// channel. It lasts two breaths so that the eyes shut only once in 4.8 s.
Clip Fidgets() {
  Clip clip{.length = 2 * kBreath, .loop = true};
  clip.tracks.push_back({"Eyes", ScaleY, {{3.9f, 1}, {3.98f, 0.1f}, {4.12f, 1}}});
  Sway(clip, "WingA", Rotation, {6, kBreath});
  Sway(clip, "WingB", Rotation, {-6, kBreath});
  Sway(clip, "Tail", Rotation, {4, kBreath, 0.3f});
  Sway(clip, "Crest", Rotation, {2, kBreath, 0.4f});
  Sway(clip, "Hat", Rotation, {1.2f, kBreath, 0.3f});
  Sway(clip, "Load", Rotation, {9, kBreath, 0.6f});
  Sway(clip, "Flame", ScaleY, {0.14f, kBreath / 6});
  Whirl(clip, "Spin", 2);
  Whirl(clip, "SawA", 1);
  Whirl(clip, "SawB", 1);
  return clip;
}

Clip Flinch() {
  Clip clip = Poses(0.24f, {0.05f}, {{"Body", X, {0.012f}}, {"Head", Rotation, {-2}}, {"Hat", Y, {0.015f}}});
  // Green and blue drop to 0.8 at once and recover by 0.18 s, which tints the body red for a
  // moment.
  for (const Channel channel : {Green, Blue})
    clip.tracks.push_back({"Body", channel, {{0, 0.8f}, {0.18f, 1}}});
  return clip;
}

// Unlike Poses, most tracks here end away from rest, so the body is still tilted and squashed when
// the clip is over. The hat floats up, hangs until 1.2 s and then comes down as the body goes
// under.
Clip Sinking() {
  constexpr float kLength = 2.3f;

  Clip clip{.length = kLength,
            .tracks = {{"Body", Rotation, {{0, 0}, {kLength, -12, Ease::In}}},
                       {"Body", ScaleY, {{0, 1}, {kLength, 0.8f, Ease::In}}},
                       {"Head", Rotation, {{0, 0}, {0.25f, -14, Ease::Back}}},
                       {"Jaw", Rotation, {{0, 0}, {0.2f, 14}}},
                       {"Eyes", ScaleY, {{0, 1}, {0.15f, 1.3f}}},
                       {"Hat", Y, {{0, 0}, {0.4f, 0.25f, Ease::Out}, {1.2f, 0.3f}, {kLength, 0}}},
                       {"Hat", Rotation, {{0, 0}, {kLength, -25}}}}};
  // 23 whole shivers fit the 2.3 s, so the body ends without a sideways offset.
  Sway(clip, "Body", X, {0.02f, 0.1f});
  Sway(clip, "ArmA", Rotation, {22, 0.4f});
  Sway(clip, "ArmB", Rotation, {-22, 0.4f});
  return clip;
}

// A single key that keeps the body hidden for as long as the clip plays.
Clip Sunk() { return {.tracks = {{"Body", Visible, {{0, 0}}}}}; }

// The roar is reached at 0.6 s and held until 4.2 s, the fall lands at 5 s, and the last second
// keeps the fallen pose. Nothing returns to rest.
Clip LastGasp() {
  constexpr float kRoar = 0.6f, kGivesIn = 4.2f, kLands = 5;

  // Takes the value during the roar and the one after the fall; a roaring value equal to rest, as
  // for Body Y, means that the part stays put until it falls.
  const auto fall = [](const char* part, Channel channel, float roaring, float fallen) {
    const float rest = RestValue(channel);
    return Track{
        part, channel, {{0, rest}, {kRoar, roaring}, {kGivesIn, roaring}, {kLands, fallen, Ease::In}}};
  };
  Clip clip{
      .length = kLands + 1,
      .tracks = {fall("Body", Rotation, -7, 4), fall("Body", ScaleY, 1.04f, 0.8f), fall("Body", Y, 0, -0.14f),
                 fall("Body", Red, 1, 0.62f), fall("Body", Green, 1, 0.66f), fall("Body", Blue, 1, 0.8f),
                 fall("Head", Rotation, -28, 24), fall("Head", Y, 0, -0.2f), fall("Jaw", Rotation, 26, -5),
                 fall("Eyes", ScaleY, 1.2f, 0.12f), fall("WingA", Rotation, 16, -48),
                 fall("WingB", Rotation, 20, -66), fall("Flame", Scale, 1.5f, 0)}};
  // 42 whole shakes fit before the body gives in, so the shaking stops at 0 and the fall starts
  // without a jerk.
  Sway(clip, "Body", X, {.reach = 0.022f, .period = 0.1f, .to = kGivesIn});
  clip.tracks.push_back({"Blasts", Visible, {{0, 1}, {kLands + 0.5f, 0, Ease::Step}}});
  return clip;
}

// Six poses: wind-up, hit and follow-through, first for "WeaponA" and then for "WeaponB". The
// blows are shares of the length, but the 0.16 s and 0.14 s around them are fixed, so the first
// blow must come after 0.16 s and the second more than 0.3 s after the first, or the keys fall out
// of order.
Clip MaceSwing(float length) {
  const float first = kFirstBlow * length, second = kSecondBlow * length;
  return Poses(length, {first - 0.16f, first, first + 0.14f, second - 0.16f, second, second + 0.16f},
               {{"Body", Rotation, {-7, 15, 13, -4, 9, 8}},
                {"Body", X, {0.04f, -0.16f, -0.16f, 0, -0.05f, -0.05f}},
                {"Body", ScaleY, {1.04f, 0.93f, 0.97f, 1.04f, 0.93f, 0.97f}},
                {"Head", Rotation, {-6, 5, 2, -6, 7, 3}},
                {"ArmA", Rotation, {-130, -35, -35, 0, 10, 10}},
                {"WeaponA", Rotation, {110, 196, 190, 20, 0, 0}},
                {"ArmB", Rotation, {10, -50, -55, -70, 8, 6}},
                {"WeaponB", Rotation, {0, 10, 10, 30, 104, 98}},
                {"Hat", Y, {0, 0, 0.03f, 0, 0, 0.03f}}});
}

Clip LeapingSwing(float length) {
  Clip clip = MaceSwing(length);
  // The body leaves the ground 0.46 s before each blow, is highest 0.2 s before it and lands on
  // it, so no blow may come sooner than 0.46 s into the clip. MaceSwing leaves Body Y alone, so
  // only these leaps lift the body.
  for (const float blow : {kFirstBlow * length, kSecondBlow * length}) {
    clip.tracks.push_back(
        {"Body", Y, {{blow - 0.46f, 0}, {blow - 0.2f, 0.2f, Ease::Out}, {blow, 0, Ease::In}}});
    Kick(clip, "Hat", Y, blow, 0.08f);
  }
  return clip;
}

Clip Broadside() {
  // The times are those of the battle code, so flashes and kicks stay with the shots when they are
  // retuned there.
  constexpr auto& kVolleys = BossGeneral::kVolleys;
  constexpr float kSalvo = BossGeneral::kSalvo;
  using Launcher = BossGeneralMissileLauncher;
  // The first missile leaves at kSalvo itself, so there is one gap fewer than there are missiles.
  constexpr float kLastMissile = kSalvo + (Launcher::kMissiles - 1) * Launcher::kMissileGap;

  // The head leans in until 0.3 s after the third volley, then tips back while the racks rise,
  // ready 0.1 s before the salvo. The salvo must therefore begin more than 0.4 s after that
  // volley.
  Clip clip = Poses(kLastMissile + 0.5f, {0.3f, kVolleys[2] + 0.3f, kSalvo - 0.1f, kLastMissile},
                    {{"Head", Rotation, {8, 8, -9, -9}},
                     {"Jaw", Y, {0.025f, 0.025f, 0.035f, 0.035f}},
                     {"Rack0", Rotation, {0, 0, -30, -30}},
                     {"Rack1", Rotation, {0, 0, -30, -30}}});
  // Two guns share each volley: 0 and 3, then 1 and 4, then 2 and 5.
  for (int gun = 0; gun < 6; ++gun) {
    const float time = kVolleys[gun % 3];
    Kick(clip, fmt::format("Gun{}", gun), X, time, 0.1f);
    Show(clip, fmt::format("Flash{}", gun), time, time + 0.14f);
  }
  // A loop of its own, so that the body and the hat are jolted once a volley and not once a gun.
  for (const float time : kVolleys) {
    Kick(clip, "Body", X, time, 0.04f);
    Kick(clip, "Hat", Y, time, 0.06f);
  }
  for (int missile = 0; missile < Launcher::kMissiles; ++missile) {
    const float time = kSalvo + missile * Launcher::kMissileGap;
    for (const char* rack : {"Rack0", "Rack1"}) Kick(clip, rack, Y, time, -0.06f);
  }
  return clip;
}

Clip TowerVolley() {
  Clip clip = Poses(1.7f, {0.15f, 1.4f}, {{"Eyes", ScaleY, {0.75f, 0.75f}}, {"Body", Rotation, {1.5f, -1}}});
  // The four guns go off in turn at 0.15, 0.28, 0.41 and 0.54 s, just before the shaking of "Gun4"
  // and "Gun5" starts at 0.6 s.
  for (int gun = 0; gun < 4; ++gun) Kick(clip, fmt::format("Gun{}", gun), X, 0.15f + 0.13f * gun, 0.07f);
  // From 0.6 to 1.5 s there are nine shakes here and four and a half for the hat; both end on a
  // zero of the sine, so neither snaps back.
  for (const char* rack : {"Gun4", "Gun5"}) Sway(clip, rack, Rotation, {7, 0.1f, 0, 0.6f, 1.5f});
  Sway(clip, "Hat", Y, {0.01f, 0.2f, 0, 0.6f, 1.5f});
  return clip;
}

// The hand is 'A' or 'B' and completes the part names, such as "ArmA" and "SawA". Only the saw in
// use grows and spins faster; its arm swings to -14 degrees on the near side and to 44 on the
// other.
Held Sawing(char hand) {
  const bool isNear = hand == 'A';
  const std::string arm = fmt::format("Arm{}", hand), saw = fmt::format("Saw{}", hand);
  Held held = Hold(0.9f, 0.49f,
                   {{"Body", Rotation, {-8, 7}},
                    {"Body", X, {0.06f, -0.14f}},
                    {"Head", Rotation, {-8, 8}},
                    {"WingA", Rotation, {22, 14}},
                    {"WingB", Rotation, {18, 24}},
                    {arm, Rotation, {isNear ? -62.0f : -40.0f, isNear ? -14.0f : 44.0f}},
                    {saw, Scale, {1.1f, 1.3f}}});
  // Whole turns in both clips bring the blade back to its starting angle, so the start runs into
  // the loop, and the loop into itself, without a jump.
  Whirl(held.start, saw, 2);
  Whirl(held.loop, saw, 4);
  Sway(held.loop, arm, Rotation, {7, 0.2f});
  Sway(held.loop, "Body", X, {0.012f, 0.1f});
  Sway(held.loop, "Jaw", ScaleX, {0.25f, 0.2f});
  return held;
}

Held RocketRain() {
  // In the order of the sockets, in degrees from upright.
  constexpr float kTilts[] = {48, 30, 16, 4};
  // kFlight and kRegrows are points in a rocket's cycle, which lasts 1 s like the loop, so they
  // read as seconds too. kClimb is the distance covered when the flight ends.
  constexpr float kFlight = 0.45f, kRegrows = 0.6f, kClimb = 1.5f;

  Held held = Hold(0.5f, 0.65f,
                   {{"Body", ScaleY, {0.86f, 1.02f}},
                    {"Body", ScaleX, {1.08f, 1}},
                    {"Head", Rotation, {-5, 7}},
                    {"ArmA", Rotation, {-20, 18}},
                    {"ArmB", Rotation, {-25, 6}}});
  for (int i = 0; i < 4; ++i) {
    const std::string rocket = fmt::format("Rocket{}", i);
    const float tilt = glm::radians(kTilts[i]);
    // A quarter of a cycle lies between neighbours, so one rocket leaves every 0.25 s: number 0 at
    // 0 s, then 3, 2 and 1.
    const auto phase = [i](float time) { return std::fmod(time + 0.25f * i, 1.0f); };
    // The square makes the rocket gather speed. It flies on for 0.05 s after its scale has dropped
    // to 0, so that the jump back to the socket happens unseen.
    const auto flown = [&](float time) {
      return phase(time) < kFlight + 0.05f ? kClimb * std::pow(phase(time) / kFlight, 2.0f) : 0;
    };
    // Negative X is ahead of the boss. At 48 degrees a climb of 1.5 ends about 1.11 ahead and 1.0
    // up.
    Plot(held.loop, rocket, X, [&](float time) { return -std::sin(tilt) * flown(time); });
    Plot(held.loop, rocket, Y, [&](float time) { return std::cos(tilt) * flown(time); });
    // Full size in flight, nothing from 0.45 to 0.6, then growing back in the socket until 0.85,
    // since (0.85 - 0.6) * 4 = 1.
    Plot(held.loop, rocket, Scale, [&](float time) {
      return phase(time) < kFlight ? 1 : std::clamp((phase(time) - kRegrows) * 4, 0.0f, 1.0f);
    });
    Plot(held.loop, fmt::format("Jet{}", i), Visible, [&](float time) { return phase(time) < kFlight; });
  }
  Plot(held.loop, "Flash0", Visible, [](float time) { return std::fmod(time, 0.5f) < 0.12f; });
  // The arm jerks up at 0 and 0.5 s, the moments when "Flash0" lights up.
  for (const float shot : {0.0f, 0.5f}) Kick(held.loop, "ArmB", Rotation, shot, -12);
  Sway(held.loop, "Head", ScaleY, {0.04f, 0.25f});
  return held;
}

Held BassDrop() {
  constexpr float kBeat = 0.25f;

  Held held = Hold(0.9f, 0.41f,
                   {{"Body", ScaleY, {0.85f, 1}},
                    {"Body", Rotation, {-6, 4}},
                    {"Head", Rotation, {-16, 8}},
                    {"ArmA", Rotation, {-18, 8}},
                    {"ArmB", Rotation, {-12, 26}}});
  for (const char* cone : {"ConeA", "ConeB", "ConeC", "ConeD"}) Sway(held.loop, cone, Scale, {0.16f, kBeat});
  Sway(held.loop, "Head", Rotation, {12, kBeat});
  Sway(held.loop, "Body", ScaleY, {0.035f, kBeat});

  // Runs from 0 to 1 every 0.5 s and then drops back, so two waves go out in each loop, one for
  // every two beats.
  const auto spread = [](float time) { return std::fmod(time, 2 * kBeat) / (2 * kBeat); };
  held.loop.tracks.push_back({"Wave", Visible, {{0, 1}}});
  Plot(held.loop, "Wave", X, [&](float time) { return -1.1f * spread(time); });
  Plot(held.loop, "Wave", Scale, [&](float time) { return 0.6f + 1.1f * spread(time); });
  // Opaque for the first two thirds of the way, then fading to nothing, which hides the jump back
  // to the start. Halfway, 3 * 0.5 is capped at 1; at 0.9 it is 0.3.
  Plot(held.loop, "Wave", Alpha, [&](float time) { return std::min(1.0f, 3 * (1 - spread(time))); });
  return held;
}

// The beam outlasts the held pose by 0.2 s, but its sweep and flicker stop at `to`, so it shrinks
// away pointing straight.
Clip EyeBeam(Timing timing) {
  Clip clip = Skill(timing, {{"Body", Rotation, {-9, 3}},
                             {"Body", Y, {0.1f, 0.04f}},
                             {"Head", ScaleY, {0.86f, 1.04f}},
                             {"ArmA", Rotation, {-20, 20}},
                             {"ArmB", Rotation, {-14, 38}}});
  Show(clip, "Beam", timing.from, timing.to + 0.2f);
  Sway(clip, "Beam", Rotation, {7, 1, 0, timing.from, timing.to});
  Sway(clip, "Beam", Scale, {0.04f, 0.1f, 0, timing.from, timing.to});
  return clip;
}

Clip Reaping(Timing timing) {
  constexpr float kStroke = 0.48f;

  Clip clip = Skill(timing, {{"Body", Rotation, {-8, 6}},
                             {"Body", X, {0.08f, -0.18f}},
                             {"ArmB", Rotation, {-35, 0}},
                             {"WeaponB", Rotation, {-10, 36}},
                             {"WingA", Rotation, {14, 8}},
                             {"WingB", Rotation, {-14, -8}}});
  // The weapon, the arm and the body share one period and no delay, so they swing as one stroke,
  // widest at the weapon.
  Sway(clip, "WeaponB", Rotation, {34, kStroke, 0, timing.from, timing.to});
  Sway(clip, "ArmB", Rotation, {16, kStroke, 0, timing.from, timing.to});
  Sway(clip, "Body", Rotation, {4, kStroke, 0, timing.from, timing.to});
  return clip;
}

Clip Conjuring(Timing timing) {
  Clip clip = Skill(timing, {{"Body", Y, {-0.04f, 0.2f}},
                             {"Body", ScaleY, {0.9f, 1.03f}},
                             {"Head", Rotation, {7, -7}},
                             {"ArmA", Rotation, {-15, 32}},
                             {"ArmB", Rotation, {14, -12}},
                             {"Crest", Scale, {0.7f, 1.7f}},
                             {"Flame", Scale, {0.6f, 1.8f}}});
  // The charge appears halfway to `from`, while the boss is still winding up, and so announces the
  // skill. Its three turns are spread over the whole clip, not just over the time it is seen.
  Show(clip, "Charge", timing.from * 0.5f, timing.to + 0.2f);
  Whirl(clip, "Charge", 3);
  Sway(clip, "Charge", Scale, {0.2f, 0.25f});
  Whirl(clip, "Spin", 8);
  Sway(clip, "Head", Y, {0.015f, 0.2f, 0, timing.from, timing.to});
  // Opposite reaches, because these wings beat against each other; in Rampage both turn the same
  // way.
  Sway(clip, "WingA", Rotation, {14, 0.42f, 0, timing.from, timing.to});
  Sway(clip, "WingB", Rotation, {-14, 0.42f, 0, timing.from, timing.to});
  return clip;
}

Clip FireBreath(Timing timing) {
  Clip clip = Skill(timing, {{"Body", Rotation, {-4, 1}},
                             {"Head", Rotation, {-24, 4}},
                             {"Head", X, {0.08f, -0.05f}},
                             {"Jaw", Rotation, {4, 26}},
                             {"Meter", Scale, {1.8f, 1.3f}},
                             {"WingA", Rotation, {16, -8}},
                             {"WingB", Rotation, {16, -8}}});
  Show(clip, "Beam", timing.from, timing.to + 0.2f);
  Sway(clip, "Beam", Scale, {0.08f, 0.13f, 0, timing.from, timing.to});
  // A slow nod of 1.3 s carries the breath up and down, while the beam itself flickers ten times
  // as fast.
  Sway(clip, "Head", Rotation, {6, 1.3f, 0, timing.from, timing.to});
  return clip;
}

Clip Rampage(Timing timing) {
  constexpr float kWingBeat = 0.45f;

  Clip clip = Skill(timing, {{"Body", ScaleY, {0.9f, 1.02f}},
                             {"Body", Rotation, {2, -7}},
                             {"Body", Y, {0, 0.12f}},
                             {"Head", Rotation, {14, -24}},
                             {"Jaw", Rotation, {-5, 28}},
                             {"ArmA", Rotation, {0, -42}},
                             {"Flame", Scale, {1, 1.8f}}});
  // Unlike in Conjuring, the charge waits for `from`. It stays for 0.3 s after `to`, so the clip's
  // end must leave room for it.
  Show(clip, "Charge", timing.from, timing.to + 0.3f);
  Whirl(clip, "Charge", 6);
  // Everything here shares the wings' period and starts with them at `from`. Body Y takes a
  // negative reach, so the body dips while the wings turn forward and rises as they go back.
  const auto beat = [&](const char* part, Channel channel, float reach) {
    Sway(clip, part, channel, {reach, kWingBeat, 0, timing.from, timing.to});
  };
  beat("WingA", Rotation, 22);
  beat("WingB", Rotation, 22);
  beat("ArmA", Rotation, 12);
  beat("Body", Y, -0.03f);
  beat("Charge", Scale, 0.3f);
  return clip;
}

}  // namespace content::boss_clips
