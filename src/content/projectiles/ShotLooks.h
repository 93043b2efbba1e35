// What projectiles look like. Shows that stand still are timed to the strikes in GameDataProjectiles.cpp.
#pragma once

#include "content/effects/Presets.h"
#include "engine/scene/Ref.h"

class ProjectilePlayer;

namespace content {

struct ShotLook {
  enum class Motion { None, Flicker, Tumble, Bounce, Whirl, FollowsPath };

  // The body: one picture, which shows until the shot is finished.
  const char* sprite = nullptr;
  float size = 1;
  Color tint = fx::kSnow;
  Motion motion = Motion::Flicker;
  // Gives a tinted body a white heart.
  bool hot = false;
  float rotation = 0;
  Vec2 at{0};
  // Dives in from above the band: unseen behind the wallet bar that lies across the band's top, it comes out
  // from under the bar.
  bool comesFromAbove = false;

  // Plays from the launch. A perform that waits for it needs one that ends.
  fx::Look effect;
  // Flies around the body, in front of it.
  fx::Look swarm;
  // Plays where the body vanishes.
  fx::Look parting;
};

// Builds the look under the player's object, and binds it.
void Dress(ProjectilePlayer& player, const ShotLook& look);

namespace looks {

// Normal attacks
ShotLook Unseen();
ShotLook Pellet(Color color);
ShotLook Fireball();
ShotLook Glob(Color color);
ShotLook Orb(Color color);
ShotLook Gust();
ShotLook Bolt(Color color, float length = 4.5f);
ShotLook Planet(const char* sprite, Color trail);
ShotLook Drill();
ShotLook Breath();

// Skills
ShotLook SonicBoom(Color color);
ShotLook Thunderstorm(Color cloud, Color lightning);
ShotLook Cyclone(Color color, const char* caught, Color caughtColor);
ShotLook Boulder();
ShotLook Screw(Color sparks);
ShotLook BouncingBomb();
ShotLook ElectricArc(Color color);
ShotLook Breaker();
ShotLook EnergyBall();
ShotLook Fist(Color color);
ShotLook BoneRain(Color color);
ShotLook Rocket(const char* sprite, float size, fx::Tint smoke);
ShotLook Laser(Color color);
ShotLook RisingSpikes();
ShotLook FallingSpikes();
ShotLook SpikeHail(Color color);
ShotLook Salvo(const char* sprite);
ShotLook BeamRain(Color first, Color second);
ShotLook Gatling(Color color);
ShotLook Slash();
ShotLook SlashStorm();
ShotLook ThunderRing(Color color);
ShotLook SwordStorm(Color color);

// The others
ShotLook Comet();
ShotLook Flask();
ShotLook MeteorShower();
ShotLook EnemyMissile(const char* sprite, Color color);
ShotLook SiegeRocket(Color tint);

}  // namespace looks
}  // namespace content
