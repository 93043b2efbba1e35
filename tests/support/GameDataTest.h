// Bases for tests that need the game's data but no scene.
#pragma once

#include "core/GameHost.h"
#include "data/GameData.h"
#include "data/UserProperty.h"
#include "start/GameHostStart.h"
#include "support/EngineTest.h"

// The real packed tables, with the key store filled. The player's state is untouched.
class GameDataTest : public EngineTest {
 protected:
  GameDataTest() : db(loadTables()) {}

  GameData& db;

 private:
  static GameData& loadTables() {
    GameHost::Create();
    if (!GameHost::GameDB->ParseTables()) throw std::runtime_error("the packed tables failed their check");
    return *GameHost::GameDB;
  }
};

// The same, and a player who has just begun.
class NewPlayerTest : public GameDataTest {
 protected:
  NewPlayerTest() {
    UserProperty::InitializeUserProperty();
    UserProperty::SetUserToNewPlayer();
    db.ReloadStatusValues();
  }
};
