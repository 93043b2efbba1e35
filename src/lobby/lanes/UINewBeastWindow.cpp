/*
 * Fills and opens the window for one beast, then lets the lobby carry on once it is closed.
 * Showing sets the icon, name, candy and stats at once and leaves the fade for later. It also
 * remembers whether the beast is a mutant, and closing reads that to decide whether the mutant
 * machine should appear.
 */
#include "lobby/lanes/UINewBeastWindow.h"

#include "core/App.h"
#include "core/GameHost.h"
#include "core/assets/BeastElements.h"
#include "core/ui/UIStringController.h"
#include "data/BeastData.h"
#include "data/GameData.h"
#include "data/Localize.h"
#include "engine/text/Format.h"
#include "engine/ui/Graphic.h"
#include "lobby/LobbyRuler.h"
#include "lobby/SubScene_Lobby.h"
#include "lobby/lanes/UIMutantMachine.h"

void UINewBeastWindow::ShowWindow(int id, int candy, Action afterFadeIn) {
  // Time to watch the merge itself.
  constexpr float kDelay = 0.7f;

  open();
  Icon->Sprite = App::Instance()->BeastElements->GetLobbyBeastIconSprite(id);
  Grade->Color = GameHost::GameDB->GetBeastGradeColor(id);
  BeastName->ChangeStringID(id);
  Candy->SetText(std::to_string(candy));
  setStatInfo(id);
  showMutantMachine = IsMutant(id);

  playOpeningSound("Lobby_NewBeast");
  // The contents are in place before the fade starts. The callback is moved into the timer's
  // closure because this call has long returned when the delay runs out.
  Invoke("FadeIn", kDelay, [this, afterFadeIn = std::move(afterFadeIn)] { fadeIn(afterFadeIn); });
}

void UINewBeastWindow::setStatInfo(int id) {
  const GameData& db = *GameHost::GameDB;
  const BeastStatusDB& row = db.BeastDic.At(id);

  const auto whole = [](double value) { return engine::Format("{0:0}", value); };
  // Shares are stored as fractions: 0.125 reads as 12.5%, and 0.05 as 5%.
  const auto percent = [](float share) { return engine::Format("{0:0.#}%", share * 100); };
  const auto show = [this](Stat stat, auto write, float basis, float total, bool suitsRole) {
    UIStat[stat].Basis->SetText(write(basis));
    UIStat[stat].Total->SetText(write(total));
    UIStat[stat].Emphasis->SetActive(suitsRole);
  };

  // A tank has its stamina marked, a flier both of its chances, and any other role its power.
  const bool tanks = row.Role == eBeastRole::Tank, flies = row.Role == eBeastRole::Fly;
  show(kPower, Localize::Unit, db.GetBeastRawPower(id), db.GetBeastPower(id), !tanks && !flies);
  show(kStamina, whole, db.GetBeastRawMaxStamina(id), db.GetBeastMaxStamina(id), tanks);
  show(kGoldChance, percent, db.GetBeastRawGoldLootChance(id), db.GetBeastGoldLootChance(id), flies);
  show(kCriChance, percent, row.CriChance, db.GetBeastCriChance(id), flies);
}

void UINewBeastWindow::onClosed() {
  // A machine that is already usable is left alone, so a later mutant does not replay its
  // first-show effect.
  if (const auto machine = LobbyRuler::LobbyBind()->MutantMachine;
      showMutantMachine && !machine->IsUsable()) {
    machine->SetActive(true);
    machine->ExecuteFXFirstShow();
  }
  GameHost::LobbyRuler->ShowNewBeastWindow();
  onCloseWindowMIC.Say();
}
