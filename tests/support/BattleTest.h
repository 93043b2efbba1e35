// The base of tests that need the real battle: the world is up on a chosen stage, with a chosen team.
#pragma once

#include "battle/actors/Beast.h"
#include "battle/actors/Wreck.h"
#include "battle/stage/SubScene_Battle.h"
#include "battle/stage/beasts/BattleBeastGenerator.h"
#include "battle/stage/field/BattleWreckGenerator.h"
#include "battle/stage/flow/GameHostBattle.h"
#include "battle/stage/flow/StageChanger.h"
#include "data/GameData.h"
#include "data/UserProperty.h"
#include "lobby/Scene_World.h"
#include "support/PlayTest.h"

class BattleTest : public PlayTest {
 protected:
  // The team has full stamina. `save` holds whatever else differs from a new player's.
  void StartAt(int stage, const std::vector<int>& team = {}, Json save = Json::object()) {
    Json start = {
        {"Property_Tutorial", 2000}, {"Score_CurrentStage", stage}, {"Score_MaxClearStage", stage - 1}};
    for (int slot = 0; const int id : team) {
      start["Beast_BeastSlots"][std::to_string(slot)] = {
          {"Serial", 100 + slot}, {"ID", id}, {"IsLock", false}, {"Stamina", 1e12}};
      ++slot;
    }
    start.merge_patch(save);

    const auto file = folder.Path() / "save.json";
    engine::Files::Write(file, start.dump());
    Launch({.launch = {.save = file}});
    Play("world");
  }

  static std::vector<Ref<Beast>> Team() { return GameHost::BattleBeastGenerator->GenerateBeasts; }
  static std::vector<Ref<Wreck>> Wrecks() { return GameHost::BattleWreckGenerator->GenerateWrecks; }

  // Levels enough for the snail to outlast the first volleys of a late stage, and too few for its skill.
  static Json SturdySnail() { return {{"Beast_BeastFirmLevel", {{"1000020", 99}, {"1000021", 99}}}}; }

  void Until(std::string_view what, const std::function<bool()>& done, double seconds = 120) {
    Game().WaitUntil(done, seconds, what);
  }

  void AwaitCurtain() {
    Until("the curtain", [] { return GameHost::IsStageChanging; });
    Until("the next stage", [] { return !GameHost::IsStageChanging; });
  }

  void ChangeStage(eBattleStageState event) {
    GameHost::StageChanger->CheckStageChange(event);
    AwaitCurtain();
  }

  // Without any record of the stages between.
  void GoTo(int stage) {
    GameHost::StageChanger->CheckStageChange(eBattleStageState::CheatClearFail);
    UserProperty::CurrentStage = stage;
    AwaitCurtain();
  }

  static void Topple(Ref<Wreck> wreck) { wreck->ReceiveDamage(wreck->Stat.HP); }

 private:
  engine::TemporaryFolder folder;
};
