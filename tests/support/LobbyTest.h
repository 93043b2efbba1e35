// The base of tests that need the real lobby, after the tutorial and with beasts where the test puts them.
#pragma once

#include <fmt/format.h>

#include "core/App.h"
#include "engine/ui/Ui.h"
#include "lobby/BeastSpirit.h"
#include "lobby/LobbyRuler.h"
#include "lobby/SubScene_Lobby.h"
#include "support/BattleTest.h"

class LobbyTest : public BattleTest {
 protected:
  static constexpr int kFirst = 1000010, kSecond = 1000020, kThird = 1000030;

  // The first three grades are known, so merging them opens no window.
  void Start(Json save = Json::object(), int stage = 50) {
    StartAt(stage, {}, std::move(save));
    for (const int id : {kFirst, kSecond, kThird}) {
      UserProperty::SetBeastDiscovery(id);
      UserProperty::SetBeastDiscovery(MutantOf(id));
    }
    UserProperty::Meat.SetValue(1000);
  }

  static LobbyRuler& Ruler() { return *GameHost::LobbyRuler; }
  static SubScene_Lobby& Lobby() { return *LobbyRuler::LobbyBind(); }

  static Ref<BeastSpirit> Put(int id, Vec2 place, float staminaRate = 1) {
    return Ruler().AddNewBeastSpirit(id, place, staminaRate, ePawnState::Lobby_Idle);
  }

  // A point of the lobby's world, or the middle of a beast, as a script's target.
  static std::string At(Vec2 world) {
    const Vec2 screen = App::Instance()->LobbyCamera->WorldToScreen(Vec3(world, 0));
    return fmt::format("{:.0f},{:.0f}", screen.x / 2, (engine::kScreenSize.y - screen.y) / 2);
  }
  static std::string At(Ref<BeastSpirit> beast) { return At(Vec2(beast->Position()) + Vec2(0, 1.5f)); }

  static std::vector<int> Species() {
    std::vector<int> ids;
    for (const auto& baby : Ruler().Babies) ids.push_back(SpeciesOf(baby->ID()));
    return ids;
  }

  static bool Shows(std::string_view text) {
    return std::ranges::any_of(drive::VisibleTexts(),
                               [&](const auto& seen) { return seen.text.find(text) != std::string::npos; });
  }
};
