// The little houses along a map's far kerb, which break as the beasts go by.
#pragma once

#include <vector>

#include "engine/Engine.h"

namespace engine {
class SpriteRenderer;
struct Sprite;
}  // namespace engine

// A place on a map where a wreck would look right.
class MapBlockWreckSpawnSpot : public engine::Component {};

// The root of a map's tiles.
class MapAgent : public engine::Component {
 public:
  std::vector<Vec2> CandidWreckSpawnPos;

  // Rebuilds every tile.
  void SetNewMap();
  void OnBreakTown(Vec3 townPos);

  void OnCreated() override;
};

// The pictures of a map's tiles.
class MapBlockElements : public engine::Component {
 public:
  Color BlockDefaultColor;
  // Whole and destroyed, by MapBlockTown::Type.
  std::vector<const engine::Sprite*> TownNList, TownDList;
  const engine::Sprite* EmptyTown = nullptr;
};

class MapBlockTown : public engine::Component {
 public:
  enum class Type { A, B, C, D, E, F, G, H, I, J };

  Ref<engine::SpriteRenderer> SelfRenderer;
  Ref<MapBlockElements> MapDB;
  Type TownType = Type::A;

  void SetDestroySprite();
  void SetNewTown();

  // For laying a map out.
  void SetRandomTile();
  void SetEmptyTile(const engine::Sprite* emptyTown);
  void SetNormalTile();

  void OnCreated() override { dress(); }
  void OnMessage(const engine::Message& message) override;

 private:
  void dress();

  int selfTypeID = 0;
  const engine::Sprite* normalSprite = nullptr;
  const engine::Sprite* destroySprite = nullptr;
};

// Beside a tile's trigger: the first beast to touch it breaks the tile.
class MapBlockTownBreaker : public engine::Component {
 public:
  Ref<MapAgent> Agent;

  void SetNewTown();

  void OnTriggerEnter(engine::Collider& other) override;
  void OnMessage(const engine::Message& message) override;

 private:
  bool isBroken = false;
};

// Hands a shared object to its parent, which keeps one of each name.
class MapState : public engine::Component {
 public:
  Ref<Object> source;

  void OnDestory() { engine::Destroy(source); }

  void OnStart() override;
};
