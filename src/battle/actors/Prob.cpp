/*
 * Takes a prop from placing to bursting: Initialize finds and hides the debris,
 * InitializeTransform stands the prop on its lane, and Burst hides the pivot and shows a heap
 * instead.
 */
#include "battle/actors/Prob.h"

#include "battle/actors/FieldDebris.h"
#include "battle/actors/Markers.h"
#include "battle/stage/beasts/BattleLaneHandler.h"
#include "battle/stage/field/SpawnTemplate.h"
#include "battle/stage/field/WreckSpawnZones.h"
#include "battle/stage/flow/GameHostBattle.h"
#include "core/sound/SoundSystem.h"
#include "engine/Engine.h"
#include "engine/render/Renderer.h"

void Prob::Initialize() {
  DebrisObj = Host()->GetInChildren<DebrisMarker>(engine::Search::All)->Host();
  debrisRenderer = DebrisObj->Get<engine::SpriteRenderer>();
  DebrisObj->SetActive(false);
  isDestroyed = false;
}

void Prob::InitializeTransform(const SpawnUnit& spawnUnit, const SpawnArea& spawnArea) {
  // The unit's x counts from the area's centre: a centre of 40 and a local x of -3 give 37.
  Host()->SetPosition({spawnArea.Center() + spawnUnit.Host()->LocalPosition().x,
                       GameHost::BattleLaneHandler->Item(spawnUnit.OwnerLane).y, 0});
  Host()->SetLocalScale(10);
  PivotObj->GetOrAdd<engine::SortingGroup>()->Order = BattleLaneHandler::DrawingOrder(spawnUnit.OwnerLane);
}

void Prob::Burst() {
  // Sets the flag and tests its old value in one step, so a second touch neither repeats the sound
  // nor picks another heap.
  if (std::exchange(isDestroyed, true)) return;
  GameHost::PlaySFX(eSFX_Priority::Normal, "Battle_prop_exp0" + std::to_string(engine::Random::Range(1, 4)));
  PivotObj->SetActive(false);
  ShowFieldDebris(debrisRenderer);
}

void Prob::DestroyObject() { engine::Destroy(Host()); }
