// The base of tests of the lobby's pages. The lanes are empty, so no loot stirs the wallets.
#pragma once

#include "engine/ui/Ui.h"
#include "lobby/LobbyRuler.h"
#include "lobby/SubScene_Lobby.h"
#include "support/BattleTest.h"

class LobbyPageTest : public BattleTest {
 protected:
  // At this account level every page is open, and nothing that a test spends earns another.
  static constexpr int kVeteran = 900;

  // `tabs` are tapped in turn.
  void Open(std::initializer_list<std::string> tabs, Json save = Json::object()) {
    if (!save.contains("Score_AccountLevel")) save["Score_AccountLevel"] = kVeteran;
    StartAt(1, {}, save);
    for (const std::string& tab : tabs) Play("tap " + tab + "Tab\n wait 0.2");
  }

  // Scrolls to a row's widget and taps it.
  void TapInList(const std::string& target) {
    const auto object = drive::FindObject(target);
    object->GetInParents<engine::ScrollView>()->Reveal(*object->Get<engine::RectTransform>());
    Play("frames 1\n tap " + target);
  }

  static SubScene_Lobby& Lobby() { return *LobbyRuler::LobbyBind(); }
  static std::string TextOf(const std::string& target) { return Find<engine::Text>(target)->GetText(); }
  static bool Shows(const std::string& target) { return drive::IsReady(target); }
};
