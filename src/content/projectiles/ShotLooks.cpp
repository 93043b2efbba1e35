/*
 * Turns a ShotLook, a plain description of a shot, into child objects of a projectile, and holds
 * the catalogue of looks. The functions in looks return descriptions put together from emitters;
 * Dress reads one and hangs the effect, the body and, if wanted, a parting effect side by side
 * under the player's host. The body starts inactive and the effects do not play by themselves, so
 * nothing shows until the projectile is run. From then on small components on the body do the
 * rest: they turn it along its path, fade it behind the wallet bar and set off the parting as it
 * is hidden.
 */
#include "content/projectiles/ShotLooks.h"

#include <unordered_map>

#include "battle/stage/projectile/ProjectilePlayer.h"
#include "core/App.h"
#include "core/Layout.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace content {

using namespace fx;
using engine::Emitter;
using enum ShotLook::Motion;

namespace {

// Over the trail, and under the hits of the pools.
constexpr int kTrailOrder = -40, kBodyOrder = -20;

// Points a body the way it is carried, for moves that do not turn their projectile.
class PathFollower : public engine::Component {
 public:
  // Starts afresh each time the body is shown. Otherwise the first step would be the jump from
  // where it was last hidden to where it starts now, and would turn it the wrong way.
  void OnEnabled() override { last = Host()->Position(); }
  void OnLateUpdate() override {
    const Vec2 step = Vec2(Host()->Position()) - std::exchange(last, Host()->Position());
    // A step of zero has no angle, so a body that stands still for a frame keeps the direction it
    // had.
    if (step != Vec2(0)) Host()->SetRotation(engine::AngleOf(step));
  }

 private:
  Vec2 last{0};
};

// Seen through the wallet bar, a shot that dives in from above was only a dark blot by the level badge. So
// while it is behind the bar the body and what it leaves behind are clear, and it shows as it comes out.
class OutFromUnderTheBar : public engine::Component {
 public:
  // May be null, and then the body alone is faded. It has to be handed over because the effect
  // hangs beside the body, where a search of the body's children would not find it.
  Ref<engine::ParticleSystem> Trail;
  // The look's size. It stretches the fade so that a large body takes a longer way to appear; it
  // must be above zero, since the fade divides by it.
  float Size = 1;

  // Sets the alpha at once, so that a body shown behind the bar does not wait for its first late
  // update to be cleared.
  void OnEnabled() override { OnLateUpdate(); }
  void OnLateUpdate() override {
    const auto camera = App::Instance()->BattleCamera;
    if (!camera) return;
    // The orthographic size is half the height in view, so this is all of it. With a size of 10,
    // the camera at 0 and a bar a tenth of the canvas high, the bar ends at 0 + 10 - 2 = 8.
    const float band = 2 * camera->OrthographicSize;
    const float barBottom =
        camera->Host()->Position().y + band / 2 - band * layout::kTopBarHeight / layout::kBattleCanvasSize.y;
    // Zero while the centre is at the bar's lower edge or above, one from 0.3 of the size below
    // it. For a size of 12 that way is 3.6 long, so 1.8 below the edge gives a half.
    const float shown = std::clamp((barBottom - Host()->Position().y) / (kShowingSpan * Size), 0.f, 1.f);
    // The clamp yields exactly 0 or 1 outside the crossing, so an exact comparison is enough to
    // skip the walk over the children there.
    if (shown == lastShown) return;
    lastShown = shown;
    for (const auto& picture : Host()->GetAllInChildren<engine::SpriteRenderer>()) {
      // Stores the colour on first sight and leaves it alone afterwards. Each fade starts from
      // that one, so it never builds on an earlier fade: an alpha of 0.8 becomes 0.4 at a half and
      // returns to 0.8.
      const auto [it, added] = pictures.try_emplace(&*picture, picture->Color);
      picture->Color = it->second.WithAlpha(it->second.a * shown);
    }
    if (!Trail) return;
    for (const auto& system : Trail->Host()->GetAllInChildren<engine::ParticleSystem>()) {
      const auto [it, added] = trails.try_emplace(&*system, system->Main.color);
      // Both ends of the colour range are scaled, so a trail of mixed colours keeps its mix as it
      // fades.
      system->Main.color = {it->second.min.WithAlpha(it->second.min.a * shown),
                            it->second.max.WithAlpha(it->second.max.a * shown)};
    }
  }

 private:
  // Below the bar by this share of its size, the body is wholly seen.
  static constexpr float kShowingSpan = 0.3f;

  // Lies outside 0 to 1, so the first pass always writes. It is kept when the body is hidden, and
  // that is right, as the colours keep the same state.
  float lastShown = -1;
  // The untouched colours, keyed by address. The pointers own nothing and are used as keys alone.
  std::unordered_map<const engine::SpriteRenderer*, Color> pictures;
  std::unordered_map<const engine::ParticleSystem*, engine::Between<Color>> trails;
};

// Plays an effect as its own object is hidden, so that no shot just winks out.
class Parting : public engine::Component {
 public:
  // Must not hang under the body, or it would be hidden in the very moment it is meant to play.
  Ref<engine::ParticleSystem> Effect;

  void OnDisabled() override {
    if (Effect) Effect->Play();
  }
};

// Null means that there is nothing to animate, and BuildBody then adds no animator. The tracks
// find their target by the name Picture, which has to match the child BuildBody makes.
engine::Controller MotionOf(ShotLook::Motion motion) {
  using engine::Channel;
  using engine::Ease;
  const auto loop = [](float length, std::vector<engine::Track> tracks) {
    return engine::MakeController(engine::Clip{.length = length, .loop = true, .tracks = std::move(tracks)});
  };
  switch (motion) {
    case Flicker:
      return loop(0.16f, {{"Picture", Channel::ScaleX, {{0, 1}, {0.08f, 1.1f}, {0.16f, 1}}},
                          {"Picture", Channel::ScaleY, {{0, 1}, {0.08f, 0.92f}, {0.16f, 1}}}});
    case Tumble:
      return loop(0.6f, {{"Picture", Channel::Rotation, {{0, 0}, {0.6f, -360, Ease::Linear}}}});
    // Easing out on the way up and in on the way down makes it slow at the top, like a thrown
    // ball. The low point of 1.2 is a little under half the bomb's size of 2.6, so it seems to
    // touch the road.
    case Bounce:
      return loop(0.5f, {{"Picture", Channel::Y, {{0, 1.2f}, {0.25f, 4, Ease::Out}, {0.5f, 1.2f, Ease::In}}},
                         {"Picture", Channel::Rotation, {{0, 0}, {0.5f, -360, Ease::Linear}}}});
    // Mirroring the flat picture every 0.1 seconds makes it seem to spin. The keys step because a
    // smooth change from 1 to -1 would squeeze it to no width on the way.
    case Whirl:
      return loop(0.4f, {{"Picture", Channel::Rotation, {{0, -5}, {0.2f, 5}, {0.4f, -5}}},
                         {"Picture",
                          Channel::ScaleX,
                          {{0, 1}, {0.1f, -1, Ease::Step}, {0.2f, 1, Ease::Step}, {0.3f, -1, Ease::Step}}}});
    default:
      return nullptr;
  }
}

Ref<Object> AddPicture(const char* name, Ref<Object> parent, const engine::Sprite* sprite, Color color,
                       int order) {
  auto renderer = Object::Create(name, parent)->Add<engine::SpriteRenderer>();
  renderer->Sprite = sprite;
  renderer->Color = color;
  renderer->Layer = engine::SortingLayer::Effect;
  renderer->Order = order;
  return renderer->Host();
}

// The picture is a child of the body so that two things can turn without a clash: an animator
// works on the child, the path follower on the body. The sprite is used without a test, so its
// name must be a known one.
void BuildBody(Ref<Object> body, const ShotLook& look) {
  const engine::Sprite* sprite = engine::Sprite::Get(look.sprite);
  const auto picture = AddPicture("Picture", body, sprite, look.tint, kBodyOrder);
  // The size is the width wanted and the height follows in proportion: a sprite 4 wide with a size
  // of 3 is scaled by 0.75.
  picture->SetLocalScale(look.size / sprite->Bounds.Size().x);
  picture->SetLocalRotation(look.rotation);
  picture->SetLocalPosition({look.at, 0});
  if (look.hot) {
    const auto heart = AddPicture("Heart", picture, engine::Sprite::Get("Fx_Glow"), kSnow, kBodyOrder + 1);
    // Measured in the sprite's own units, as the heart is a child of the picture and takes on its
    // scale. Multiplying by the look's size here would count that twice.
    heart->SetLocalScale(sprite->Bounds.Size().y * 0.28f);
  }
  // Hangs on the body, not on the picture, so that it is not mirrored or swung by the motion, yet
  // vanishes along with the body.
  if (!look.swarm.Emitters.empty())
    Attach(Object::Create("Swarm", body), look.swarm, {.order = kBodyOrder + 2});
  if (look.motion == FollowsPath) body->Add<PathFollower>();
  if (auto motion = MotionOf(look.motion)) body->Add<engine::Animator>(std::move(motion));
}

// A beam that starts at the origin and throbs. Each pulse is a new one laid over the last.
Look Beam(Color color, float length, float thickness, float seconds, float angle = 0) {
  // A pulse lives 1.4 times the interval, 0.14 seconds, so it overlaps the next by 0.04 and the
  // beam never breaks. The emitter's size sets the length and the thickness enters as a ratio to
  // it: 2.8 thick and 33 long gives 2.8 * 10 / 33, about 0.85.
  constexpr float kPulse = 0.1f, kLengthToThickness = 10;
  const auto layer = [&](const char* sprite, Color tint, float share) {
    return Look(Emitter{.sprite = sprite,
                        .burst = 1,
                        .lifetime = kPulse * 1.4f,
                        .size = length,
                        .aspect = thickness * share * kLengthToThickness / length,
                        .sizeOverLife = {1, 0.97f},
                        .rotation = {angle - 0.4f, angle + 0.4f},
                        .color = tint,
                        .fadeOut = 0.1f});
  };
  // Rounded, because 0.7 / 0.1 may land just under 7 and cutting it off would lose a pulse.
  return (layer("Fx_Beam", color, 1) + layer("Fx_BeamCore", kSnow, 0.42f) + Flash(color, thickness * 3.5f) +
          Pow(color, thickness * 1.7f))
      .Times(engine::RoundToInt(seconds / kPulse), kPulse);
}

// A stream of things fired to the right.
Look Spray(const char* sprite, Tint tint, float rate, float seconds, float reach, float speed, float size,
           float spread) {
  // The lifetime follows from the distance, so a change of speed leaves the reach alone: 21 at a
  // speed of 65 takes about 0.32 seconds. The speed must not be zero.
  return Emitter{.sprite = sprite,
                 .duration = seconds,
                 .rate = rate,
                 .lifetime = reach / speed,
                 .direction = {-spread, spread},
                 .speed = speed,
                 .size = size,
                 .alignsToVelocity = true,
                 .color = tint,
                 .fadeOut = 0.1f};
}

// Things that close in on the origin from `radius` away.
Look Converging(const char* sprite, Tint tint, float rate, float seconds, float radius, float size,
                Span from) {
  // Each starts on the rim and flies backwards: with a radius of 5 the speed is -5 / 0.22, about
  // -22.7, which uses up the radius just as its life ends. That is why it needs no fade out at the
  // centre.
  constexpr float kFlight = 0.22f;
  return Emitter{.sprite = sprite,
                 .duration = seconds,
                 .rate = rate,
                 .radius = radius,
                 .lifetime = kFlight,
                 .direction = from,
                 .speed = -radius / kFlight,
                 .size = size,
                 .alignsToVelocity = true,
                 .color = tint,
                 .fadeIn = 0.25f,
                 .fadeOut = 0};
}

// Hangs over a wreck for that long.
Look Cloud(Color color, float height, float seconds) {
  // A single particle for the whole time. It swells up, breathes slightly and shrinks away at the
  // end, and since these sizes run over its life, a longer cloud breathes more slowly.
  return Emitter{.sprite = "Fx_Cloud",
                 .burst = 1,
                 .offset = {0, height},
                 .lifetime = seconds,
                 .sway = 0.3f,
                 .size = 11,
                 .sizeOverLife = {0.3f, 1.05f, 1, 1.04f, 1, 1.04f, 1, 1.04f, 1, 1.04f, 1, 0.2f},
                 .color = color,
                 .fadeOut = 0.05f};
}

// Leans away from the middle: at -5 it is turned by 25 degrees to the left, at 5 by as much to the
// right, and at 0 it stands straight.
Look Spike(Color color, float size, float x, float delay) {
  return Pop("Fx_Spike", color, size, 0.9f, -x * 5).At({x, -0.8f}).After(delay);
}

}  // namespace

void Dress(ProjectilePlayer& player, const ShotLook& look) {
  // The trail is drawn under the body, at -40 against -20. Nothing starts when the object is
  // enabled; playing is left to whoever runs the player.
  const Staging staging{.order = kTrailOrder, .playsOnEnable = false};
  player.FX = Attach(Object::Create("FX", player.Host()), look.effect, staging);
  player.ProjectileObj = Object::Create("Body", player.Host());
  // Done before the components are added below, so that they join a body that is already hidden.
  player.ProjectileObj->SetActive(false);
  // The swarm and the motion are built in here as well, so a look without a sprite gets neither of
  // them.
  if (look.sprite) BuildBody(player.ProjectileObj, look);
  if (look.comesFromAbove) {
    const auto cover = player.ProjectileObj->Add<OutFromUnderTheBar>();
    cover->Trail = player.FX;
    cover->Size = look.size;
  }
  // Everything after this line is for the parting, so a step meant for all looks belongs above it.
  if (look.parting.Emitters.empty()) return;

  const auto parting =
      Attach(Object::Create("Parting", player.Host()), look.parting, {.playsOnEnable = false});
  // The component sits on the body to notice its hiding; the effect it plays sits next to the
  // body.
  player.ProjectileObj->Add<Parting>()->Effect = parting;
  // The projectile is put away when its effect's time is up, so that has to cover the parting too.
  Emitter& main = player.FX->Main;
  // The effect's time is its duration plus its longest lifetime, so the latter is taken off again.
  // A parting of 0.2 + 0.9 against a trail lifetime of 0.5 asks for a duration of 0.6. The maximum
  // keeps a longer one from being cut.
  main.duration =
      std::max(main.duration, parting->Main.duration + parting->Main.lifetime.max - main.lifetime.max);
}

namespace looks {

// No sprite and no emitters, yet Dress still gives the player an effect object and a body, both
// empty.
ShotLook Unseen() { return {}; }

ShotLook Pellet(Color color) {
  return {.sprite = "Shot_Shell",
          .size = 1.9f,
          .effect = Pow(color, 2.2f).LeftBehind() + Trail("Fx_Smoke", kSnow, 0.9f, 0.9f, 0.25f)};
}

ShotLook Fireball() {
  return {.sprite = "Fx_Comet",
          .size = 3,
          .tint = kOrange,
          .hot = true,
          .effect = Trail("Fx_Smoke", {kYellow, kRed}, 1.2f, 1.1f, 0.3f)};
}

ShotLook Glob(Color color) {
  return {.sprite = "Fx_Drop",
          .size = 2.1f,
          .tint = color,
          .hot = true,
          .effect = Trail("Fx_Dot", color, 0.8f, 0.6f)};
}

ShotLook Orb(Color color) {
  return {.sprite = "Fx_Comet",
          .size = 2.7f,
          .tint = color,
          .hot = true,
          .effect = Trail("Fx_Twinkle", {color, kSnow}, 1.3f, 0.8f)};
}

ShotLook Gust() {
  return {.sprite = "Fx_Swirl",
          .size = 2.4f,
          .tint = kIce,
          .motion = Tumble,
          .effect = Trail("Fx_Smoke", {kIce, kSnow}, 1.1f, 0.9f)};
}

// The trail depends on the length, so that a longer bolt does not outgrow it.
ShotLook Bolt(Color color, float length) {
  return {.sprite = "Fx_Needle",
          .size = length,
          .tint = color,
          .hot = true,
          .effect = Pow(color, 2.4f).LeftBehind() + Trail("Fx_Glow", color, 1.8f, 2.5f, length / 25)};
}

ShotLook Planet(const char* sprite, Color trail) {
  return {.sprite = sprite, .size = 3.2f, .motion = Tumble, .effect = Trail("Fx_Star", trail, 1.1f, 0.6f)};
}

ShotLook Drill() {
  return {
      .effect =
          (Pop("Fx_Wave", kCream, 1.8f, 0.2f).At({1, 0}) + Sparks({kOrange, kYellow}, 5, 4)).Times(3, 0.2f)};
}

ShotLook Breath() { return {.effect = Beam(kIce, 9, 2.4f, 0.7f, -14)}; }

ShotLook SonicBoom(Color color) {
  // The waves begin 6 behind the shot and cover 17 * 0.4 = 6.8, so they fade just ahead of it. One
  // comes every 0.12 seconds, which keeps three or four in sight, and they loop because the
  // journey has no fixed length.
  const Emitter waves{.sprite = "Fx_Wave",
                      .duration = 0.12f,
                      .loops = true,
                      .burst = 1,
                      .offset = {-6, 0},
                      .lifetime = 0.4f,
                      .direction = 0,
                      .speed = 17,
                      .size = 3.8f,
                      .sizeOverLife = {0.3f, 0.75f, 1},
                      .color = color,
                      .fadeOut = 0.2f};
  return {.effect = waves};
}

ShotLook Thunderstorm(Color cloud, Color lightning) {
  // The cloud hangs at the 11.5 that is also given to the lightning, so the two should be changed
  // together. The last of the four strikes comes at 1.5 seconds, within the cloud's 2.1.
  return {.effect = Lightning(lightning, 11.5f).Over({2.5f, 0}).Times(4, 0.5f) + Cloud(cloud, 11.5f, 2.1f)};
}

ShotLook Cyclone(Color color, const char* caught, Color caughtColor) {
  // Goes into the swarm rather than the effect, so what is caught disappears with the funnel while
  // the dust stays on the road.
  const Emitter whirled{.sprite = caught,
                        .loops = true,
                        .rate = 11,
                        .offset = {0, 1.5f},
                        .lifetime = 1,
                        .direction = 90,
                        .speed = {7, 10},
                        .sway = 3.8f,
                        .swayRate = 1.7f,
                        .size = {1.7f, 2.5f},
                        .sizeOverLife = {0.3f, 1, 1, 1, 0.3f},
                        .rotation = {-25, 25},
                        .color = caughtColor};
  return {.sprite = "Fx_Funnel",
          .size = 7.5f,
          .tint = color,
          .motion = Whirl,
          .effect = Dust(5, 2).Looped(0.2f).LeftBehind(),
          .swarm = whirled,
          .parting = Smoke(color, 7).At({0, 5})};
}

ShotLook Boulder() {
  return {.sprite = "Shot_Rock",
          .size = 4,
          .motion = Tumble,
          .effect = Trail("Fx_Puff", kSand, 1.5f, 0.5f),
          .parting = Dust(8) + Debris("Fx_Chunk", {kStone, kClay}, 5, 5, 1.4f)};
}

ShotLook Screw(Color sparks) {
  return {.sprite = "Shot_Screw",
          .size = 3.4f,
          .motion = Tumble,
          .effect = Trail("Fx_Zap", sparks, 2, 0.6f),
          .parting = Sparks(sparks, 6, 4)};
}

ShotLook BouncingBomb() {
  return {.sprite = "Shot_Bomb",
          .size = 2.6f,
          .motion = Bounce,
          .effect = Smoke(kViolet, 4).At({0, 1.5f}).LeftBehind() + Dust(2.5f, 2).Looped(0.5f).LeftBehind(),
          .parting = (Smoke({kViolet, kPink}, 8) + Explosion(7)).At({-1, 2.5f})};
}

ShotLook ElectricArc(Color color) {
  // Two arcs take turns. Each repeats every 0.14 seconds and the white one starts 0.07 late; as an
  // arc lives about 0.11, they overlap and there is no dark gap. Fourteen rounds last 1.96
  // seconds, close to the 2 of the shocks. The negative aspect mirrors the white arc.
  constexpr float kFlicker = 0.07f;
  const auto arc = [](Color tint, float aspect, float delay) {
    return Look(Emitter{.sprite = "Fx_Arc",
                        .burst = 1,
                        .lifetime = kFlicker * 1.6f,
                        .size = {20, 24},
                        .aspect = aspect,
                        .rotation = {-3, 5},
                        .color = tint,
                        .fadeOut = 0})
        .Times(14, 2 * kFlicker)
        .After(delay);
  };
  return {.effect = arc(kSnow, -0.8f, kFlicker) + arc(color, 0.9f, 0) + Shock(color, 3.5f).Times(8, 0.25f)};
}

ShotLook Breaker() {
  return {.sprite = "Fx_Crest",
          .size = 6,
          .tint = kIce,
          .effect = Trail("Fx_Puff", {kIce, kSnow}, 2.2f, 0.9f, 0.45f).At({-2.5f, 0.4f}),
          .parting = Debris("Fx_Dot", {kBlue, kIce}, 9, 7, 1.1f).At({0, 2})};
}

ShotLook EnergyBall() {
  // Lifts the ball and its sparks off the shot's own position, which stays low; the puffs are left
  // down there as dust.
  constexpr Vec2 kMiddle{0, 4};
  return {.sprite = "Fx_Comet",
          .size = 13,
          .tint = kTeal,
          .hot = true,
          .at = kMiddle,
          .effect = Trail("Fx_Puff", {kSand, kSnow}, 3, 0.6f, 0.5f).At({-2, 0.4f}) +
                    Trail("Fx_Zap", {kTeal, kSnow}, 3.5f, 0.6f).Over({2, 7}).At(kMiddle - Vec2(6, 0))};
}

ShotLook Fist(Color color) {
  return {.sprite = "Fx_Fist",
          .size = 5.5f,
          .tint = color,
          .effect = Ring(kSnow, 7).LeftBehind() + Trail("Fx_Puff", kSnow, 2, 1.2f).At({-3, 0}),
          .parting = Pop("Fx_Fist", color, 7, 0.35f).At({-2, 0})};
}

ShotLook BoneRain(Color color) {
  return {.effect = Rain("Fx_Bone", color, 7, 16, 3.2f, 1.8f, {-700, 700}).After(0.3f) +
                    Cloud(kSoot, 9, 2.5f).At({-3, 0})};
}

ShotLook Rocket(const char* sprite, float size, Tint smoke) {
  // Puff size and distance grow with the rocket, so the smoke stays at its tail: for a size of 5.5
  // they are 1.98 and 3.85.
  return {.sprite = sprite,
          .size = size,
          .effect = Trail("Fx_Puff", smoke, size * 0.36f, 1.1f, 0.5f).At({-size * 0.7f, 0})};
}

ShotLook Laser(Color color) {
  // The ball lives this long and the beam waits for it. The streaks stop being sent 0.2 seconds
  // earlier, and with 0.22 seconds of flight the last ones arrive as the beam breaks out.
  constexpr float kCharge = 1.5f;
  const Emitter ball{.sprite = "Fx_Dot",
                     .burst = 1,
                     .lifetime = kCharge,
                     .size = 2.6f,
                     .sizeOverLife = {0.1f, 0.5f, 0.45f, 0.8f, 0.7f, 1},
                     .colorOverLife = {color, color, kSnow},
                     .fadeOut = 0};
  return {.effect = Converging("Fx_Streak", {color, kSnow}, 26, kCharge - 0.2f, 5, 2, {0, 360}) + ball +
                    Beam(color, 33, 2.8f, 2).After(kCharge)};
}

ShotLook RisingSpikes() {
  // The delays run from left to right, 0.04 seconds from one spike to the next, though the spikes
  // are listed from the outer pair inwards.
  return {.effect = Spike(kTeal, 3, -5, 0) + Spike(kTeal, 3, 5, 0.16f) + Spike(kTeal, 4, -2.6f, 0.04f) +
                    Spike(kTeal, 4, 2.6f, 0.12f) + Spike(kIce, 5.2f, 0, 0.08f) +
                    Debris("Fx_Chunk", kStone, 7, 8, 1.3f) + Dust(12, 8).At({0, -0.6f})};
}

ShotLook FallingSpikes() {
  // The shot stands two below the road.
  constexpr Vec2 kRoad{0, 2};
  // Spikes and dust are grouped so that one delay holds them all back until the needles are down,
  // and the shift to the road is applied last so that it moves both parts alike.
  return {.effect = (Rain("Fx_Needle", {kOrange, kYellow}, 5, 25, 5.5f, 0.2f) +
                     (Spike(kOrange, 2.2f, -1.6f, 0) + Spike(kOrange, 2.2f, 1.6f, 0.1f) +
                      Spike(kYellow, 2.8f, 0, 0.05f) + Dust(7, 4))
                         .After(kRainFall))
                        .At(kRoad)};
}

ShotLook SpikeHail(Color color) {
  return {.effect = Rain("Fx_Needle", {color, kCream}, 8, 26, 5.5f, 1.7f).At({0, 2})};
}

ShotLook Salvo(const char* sprite) {
  Look missiles = Spray(sprite, kSnow, 30, 0.25f, 21, 65, 3.6f, 7);
  // Spray spreads evenly about the level, here from -7 to 7; this tilts the fan upwards. Spray
  // returns a look with a single emitter, so index 0 is there.
  missiles.Emitters[0].direction = {-5, 11};
  return {.effect = Smoke(kSnow, 4.5f).Times(2, 0.12f) + missiles + Pow(kOrange, 3.5f).Times(3, 0.08f)};
}

ShotLook BeamRain(Color first, Color second) {
  // Each colour strikes every 0.2 seconds and the second starts 0.1 after the first, so the
  // colours alternate. The rings and sparkles come earlier, as a warning.
  const auto shafts = [](Color color, float delay) {
    return Look(Emitter{.sprite = "Fx_Beam",
                        .burst = 1,
                        .offset = {0, -2},
                        .area = {8, 1},
                        .lifetime = 0.3f,
                        .size = 22,
                        .aspect = 0.7f,
                        .rotation = {88, 104},
                        .colorOverLife = {kSnow, color, color},
                        .fadeOut = 0.4f})
        .Times(8, 0.2f)
        .After(delay);
  };
  return {.effect = Shockwave(first, 13).Times(3, 0.25f).At({0, -2.7f}) +
                    Sparkles({first, second}, 10).At({0, 8}).After(0.2f) + shafts(first, 0.7f) +
                    shafts(second, 0.8f)};
}

ShotLook Gatling(Color color) {
  // The three parts are timed to end together: bullets for 1 second, cases 10 * 0.1 and flashes 12
  // * 0.08. A longer burst needs all three changed.
  return {.effect = Spray("Shot_Shell", kSnow, 24, 1, 19, 75, 1.8f, 3) +
                    Debris("Fx_Confetti", kGold, 1, 4, 0.7f).At({-2, 0}).Times(10, 0.1f) +
                    Pow(color, 3.2f).At({0.8f, 0}).Times(12, 0.08f)};
}

ShotLook Slash() {
  return {.effect = Cut(kIce, 12, 35).At({3, 1}) + Cut(kSnow, 12, -5).At({4, 1}).After(0.1f)};
}

ShotLook SlashStorm() {
  constexpr float kSeconds = 3.8f;
  Look crescents = Spray("Fx_Slash", {kRed, kPink}, 5, kSeconds, 22, 42, 5.5f, 5);
  crescents.Emitters[0].sizeOverLife = {0.6f, 1, 1.1f};
  // The last of the ten cuts starts at 0.2 + 9 * 0.4 = 3.8 seconds, just as the crescents stop, so
  // the count depends on kSeconds.
  return {.effect =
              crescents + Cut(kSnow, 8, {0, 360}).Over({16, 6}).At({12, 2}).Times(10, 0.4f).After(0.2f)};
}

ShotLook ThunderRing(Color color) {
  // Around the drummer, who stands a little behind his drill.
  constexpr Vec2 kDrummer{-3.5f, 0.5f};
  // The rings belong to the drummer, but the lightning is spread 24 wide about the shot itself.
  // Six rounds of 0.3 seconds and twelve of 0.15 both fill 1.8 seconds.
  return {.effect = (Ring(color, 26, 0.45f) + Burst("Fx_Zap", {color, kSnow}, 9, 22, 4.5f))
                        .At(kDrummer)
                        .Times(6, 0.3f) +
                    Lightning(color, 15).Over({24, 0}).At({0, -3.5f}).Times(12, 0.15f)};
}

ShotLook SwordStorm(Color color) {
  // The cuts wait 0.2 seconds because the first swords need 0.22 to reach the middle. The eighth
  // comes at 1.25 seconds, when the last swords are arriving.
  return {.effect = (Converging("Fx_Sword", {color, kSnow}, 16, 1.2f, 11, 5, {10, 190}).Over({2, 2}) +
                     Cut(color, 7, {0, 360}).Times(8, 0.15f).After(0.2f))
                        .At({0, 2.3f})};
}

ShotLook Comet() {
  // The smoke is set 5 behind along the shot's own axis, so the move has to turn the projectile
  // for it to stay at the tail.
  return {.sprite = "Shot_Meteor",
          .size = 12,
          .comesFromAbove = true,
          .effect = Trail("Fx_Puff", {kSoot, kStone}, 4, 0.6f, 0.9f).At({-5, 0}) +
                    Trail("Fx_Star", kYellow, 1.6f, 0.8f, 0.6f).Over({4, 6})};
}

ShotLook Flask() {
  return {.sprite = "Shot_Potion",
          .size = 2,
          .effect = Trail("Fx_Twinkle", {kLime, kSnow}, 1.4f),
          .parting = Smoke(kGreen, 3, 4)};
}

ShotLook MeteorShower() {
  // Shared by the rain and the blasts, so that they cover the same stretch. The blasts begin once
  // the first meteors can have landed and go on for 22 * 0.095, about the 2.1 seconds of the rain;
  // they are not tied to single meteors.
  constexpr float kWidth = 42;
  return {.effect =
              Rain("Shot_Meteor", kSnow, kWidth, 11, 6.5f, 2.1f) + Pop("Fx_Blast", kSnow, 5, 0.35f, {0, 360})
                                                                       .Over({kWidth, 2})
                                                                       .At({0, 1})
                                                                       .Times(22, 0.095f)
                                                                       .After(kRainFall)};
}

ShotLook EnemyMissile(const char* sprite, Color color) {
  // The follower turns the body, not the effect beside it. The trail is therefore centred on the
  // shot, as an offset to the tail would not swing round with the missile.
  return {.sprite = sprite,
          .size = 2.6f,
          .motion = FollowsPath,
          .effect = Trail("Fx_Smoke", {color, kSnow}, 0.9f, 1.2f),
          .parting = Smoke({color, kSnow}, 2.4f, 3)};
}

ShotLook SiegeRocket(Color tint) {
  // The sprite points right, as its use in a path follower shows, so 90 degrees stands it upright
  // with the smoke 3 below. This look does not turn it over for the way down.
  return {.sprite = "Shot_ArmyMissile",
          .size = 4.4f,
          .tint = tint,
          .rotation = 90,
          .effect = Trail("Fx_Puff", {kStone, kSnow}, 1.6f, 0.9f, 0.45f).At({0, -3})};
}

}  // namespace looks
}  // namespace content
