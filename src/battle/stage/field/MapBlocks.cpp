/*
 * Swaps house tiles between whole and destroyed pictures by way of messages. A beast entering a
 * breaker's trigger starts the dust through MapAgent, and a delayed message to the breaker's own
 * host then changes the tile's sprite. SetNewMap broadcasts one message that both restores the
 * tiles and arms their breakers again. MapState separately keeps a single shared object of each
 * name under a parent.
 */
#include "battle/stage/field/MapBlocks.h"

#include "battle/actors/Beast.h"
#include "battle/stage/flow/GameHostBattle.h"
#include "core/fx/DeactiveFXPool.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"

namespace {

constexpr const char* kSetNewTown = "SetNewTown";
constexpr const char* kSetDestroySprite = "SetDestroySprite";

}  // namespace

// Positions are read once, so a spot that moves later does not update the list.
void MapAgent::OnCreated() {
  for (const auto& spot : Host()->GetAllInChildren<MapBlockWreckSpawnSpot>()) {
    CandidWreckSpawnPos.emplace_back(spot->Host()->Position());
  }
}

void MapAgent::SetNewMap() { Host()->Broadcast({kSetNewTown}); }

void MapAgent::OnBreakTown(Vec3 townPos) { GameHost::TownBreakFXPool->PopObj(Vec2(townPos)); }

// SetNewTown goes by the stored selfTypeID, so a change of TownType shows only after this or
// SetNormalTile. A type without a picture makes at() throw.
void MapBlockTown::dress() {
  selfTypeID = static_cast<int>(TownType);
  normalSprite = MapDB->TownNList.at(selfTypeID);
  destroySprite = MapDB->TownDList.at(selfTypeID);
  SelfRenderer->Sprite = normalSprite;
  SelfRenderer->Color = MapDB->BlockDefaultColor;
}

void MapBlockTown::SetDestroySprite() { SelfRenderer->Sprite = destroySprite; }

void MapBlockTown::SetNewTown() { SelfRenderer->Sprite = MapDB->TownNList.at(selfTypeID); }

void MapBlockTown::SetRandomTile() {
  // The last kinds are landmarks, and mostly give way to a second draw.
  constexpr int kLastCommonType = 7;
  constexpr float kRedrawChance = 0.7f;

  const int count = static_cast<int>(MapDB->TownNList.size());
  engine::Random::Seed(engine::Clock::UtcNow().Ticks);
  int index = engine::Random::Range(0, count);
  // With ten pictures, indices 8 and 9 are redrawn. Their joint chance falls from 20% to 0.2 * 0.3
  // + 0.2 * 0.7 * 0.2, about 9%.
  if (index > kLastCommonType && engine::Random::Value() < kRedrawChance) {
    index = engine::Random::Range(0, count);
  }
  TownType = static_cast<Type>(index);
  dress();
}

void MapBlockTown::SetEmptyTile(const engine::Sprite* emptyTown) { SelfRenderer->Sprite = emptyTown; }

void MapBlockTown::SetNormalTile() {
  selfTypeID = static_cast<int>(TownType);
  SetNewTown();
}

void MapBlockTown::OnMessage(const engine::Message& message) {
  if (message.name == kSetNewTown) SetNewTown();
  if (message.name == kSetDestroySprite) SetDestroySprite();
}

void MapBlockTownBreaker::OnTriggerEnter(engine::Collider& other) {
  // The picture changes behind the thick of the dust.
  constexpr float kBreakDelay = 0.2f;

  if (isBroken || !other.Host()->GetInParents<Beast>()) return;
  // Set before the delay starts, so further beasts cause neither more dust nor a second timer.
  isBroken = true;
  Agent->OnBreakTown(Host()->Position());
  Invoke(kSetDestroySprite, kBreakDelay, [this] { Host()->Send({kSetDestroySprite}); });
}

void MapBlockTownBreaker::SetNewTown() {
  // Without this, a swap still pending from the old map would put the destroyed picture on the
  // renewed tile.
  CancelInvoke(kSetDestroySprite);
  isBroken = false;
}

void MapBlockTownBreaker::OnMessage(const engine::Message& message) {
  if (message.name == kSetNewTown) SetNewTown();
}

void MapState::OnStart() {
  const Ref<Object> parent = Host()->Parent();
  // The parent already has an object of this name, so this copy is destroyed and its handle
  // dropped.
  if (parent->Find(source->Name)) {
    engine::Destroy(source);
    source = nullptr;
    return;
  }
  source->SetParent(parent);
  // Local scale is relative to the parent, so it is set after the move.
  source->SetLocalScale(1);
}
