/*
 * Takes a game that has been roughly handled back to its lobby and then proves by use that it
 * still works, throwing when something does not. Checker::Run fixes the order: finger up, load,
 * world and tutorial, then the back key, summoning, merging, a fight, and at last the books and
 * the save. Obstacle decides whether the lobby is free; reachLobby loops until it names nothing,
 * and the attempts and the waits of the fight go through there. Summoning and merging are judged
 * by the game's own counters, so a touch without effect counts as a failure.
 */
#include "drive/Playable.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <set>

#include "battle/actors/Wreck.h"
#include "battle/stage/beasts/BattleBeastGenerator.h"
#include "battle/stage/field/BattleWreckGenerator.h"
#include "battle/stage/flow/GameHostBattle.h"
#include "core/App.h"
#include "core/ui/UIBlocker.h"
#include "core/ui/UIService.h"
#include "core/ui/UITabMenu.h"
#include "core/ui/UIWindowElement.h"
#include "data/GameData.h"
#include "data/Localize.h"
#include "data/UserProperty.h"
#include "data/Words.h"
#include "data/save/SaveText.h"
#include "drive/Driver.h"
#include "drive/Monkey.h"
#include "drive/Targets.h"
#include "engine/Application.h"
#include "engine/input/ColliderTouch.h"
#include "engine/storage/Store.h"
#include "engine/ui/Ui.h"
#include "lobby/BeastSpirit.h"
#include "lobby/LobbyRuler.h"
#include "lobby/SubScene_Lobby.h"
#include "lobby/UIBeastCreator.h"
#include "lobby/lanes/UIBeastLaneSlot.h"

namespace drive {
namespace {

using namespace engine;
using U = UserProperty;

LobbyRuler& Ruler() { return *GameHost::LobbyRuler; }
SubScene_Lobby& Lobby() { return *LobbyRuler::LobbyBind(); }
Vec2 OnScreen(Vec2 world) { return App::Instance()->LobbyCamera->WorldToScreen({world, 0}); }
Vec2 OnScreen(Ref<BeastSpirit> beast) { return OnScreen(beast->Coll2D()->Bounds().Center()); }

void Require(bool holds, std::string_view otherwise) {
  if (!holds) throw std::runtime_error(std::string(otherwise));
}

// In the longest steps that the game takes.
void Hurry(double seconds) {
  constexpr double kStep = 0.1;
  // Any remainder costs a whole step, so 0.25 runs three steps, 0.3 in all.
  for (; seconds > 0; seconds -= kStep) Application::Step(kStep);
}

bool IsAskingToExit() {
  const auto popup = App::Instance()->UI->PopupWindow;
  return popup->Host()->ActiveInHierarchy() && popup->Title->GetText() == Localize::Word(word::kExitGame);
}

// A hidden creator counts as covered. Locate falls back to the centre of the box when no touch
// gets through, so the pick there meets whatever lies on top.
bool IsCreatorCovered() {
  const auto creator = Lobby().BeastCreator->Host();
  if (!creator->ActiveInHierarchy()) return true;
  const auto hit = PointerRouter::Pick(Locate(creator));
  return !hit || !hit->IsInside(*creator);
}

// What stands between the player and the lobby. Empty when nothing does.
std::string_view Obstacle() {
  const auto app = App::Instance();
  if (app->UI->Blocker->IsActive()) return "the blocker is up";
  if (app->RequestWaitBackkey() != 0) return "the back key is held";
  if (app->BackKeyExecute.Count() > 0) return "the back key has something to close";
  if (app->IsPaused()) return "the game is paused";
  if (Clock::TimeScale < 1) return "the game is slowed";
  if (!Lobby().MainMenu->IsSelectedTabIndex(0)) return "a page is open";
  if (ColliderShield::IsUp()) return "the beasts are shielded";
  if (Ruler().IsOnClickBeast) return "a beast counts as held";
  for (const auto& baby : Ruler().Babies) {
    // Babies also holds the beasts in the queue and in the battle slots, as checkBooks counts
    // them; only those in the lobby must be visible and touchable.
    if (std::ranges::count(U::BeastInLobby, baby->SelfData) == 0) continue;
    // One that is in its cage counts as locked.
    if (!baby->Host()->ActiveSelf() && baby->SelfData->IsLock) continue;
    if (!baby->Host()->ActiveInHierarchy()) return "a beast is hidden";
    if (!baby->Coll2D()->Enabled() || baby->IgnoresTouch) return "a beast takes no touch";
    if (baby->CurrentState() == ePawnState::Lobby_Picked) return "a beast hangs in the air";
  }
  return IsCreatorCovered() ? "the creator is covered" : "";
}

class Checker {
 public:
  Checker(Driver& driver, Monkey& monkey) : driver(driver), monkey(monkey) {}

  void Run() {
    monkey.LetGo();
    // When the tries run out the load may still be going on; the world command then keeps
    // answering its notices.
    for (int notices = 0; !U::IsLoadProcessFinished && notices < kTries; ++notices) answerOrWait();
    for (int tries = 0; IsAskingToExit() && tries < kTries; ++tries) escape();
    run("world");
    if (U::IsOnTutorial()) {
      // The tutorial player taps an Okay, Right or Close that it can reach, so the exit question
      // has to be gone before it starts.
      if (IsAskingToExit()) escape();
      run("tutorial");
    }

    attempt("the back key", &Checker::askToExit);
    // Left on, these could summon or merge by themselves, and a higher count would no longer prove
    // that the touch worked.
    const auto automatic =
        std::pair(std::exchange(U::ActiveAutoCreate, false), std::exchange(U::ActiveAutoUnion, false));
    attempt("summoning", &Checker::summon);
    attempt("merging", &Checker::merge);
    // Success here means that a slot is filled, which proves nothing if one was filled before.
    if (U::BeastSlots.Count() == 0) attempt("sending a beast into battle", &Checker::deploy);
    std::tie(U::ActiveAutoCreate, U::ActiveAutoUnion) = automatic;
    fight();
    reachLobby();
    checkBooks();
    checkSave();
  }

 private:
  static constexpr int kTries = 12;

  void run(std::string_view command) {
    const Json answer = driver.Run(command);
    Require(answer["ok"], answer.value("error", ""));
  }

  void escape() { run("key Escape"); }

  void answerOrWait() {
    if (IsReady("Buttons/Right")) run("tap Buttons/Right");
    Hurry(0.5);
  }

  // With the back key, and by trying what is on the screen when that does not help.
  void reachLobby() {
    // The ending is long.
    constexpr double kPatience = 400;
    constexpr int kRoundsBetweenTaps = 4;

    const double end = Clock::RealTime() + kPatience;
    for (int round = 1; !Obstacle().empty(); ++round) {
      Require(Clock::RealTime() < end, fmt::format("Stuck: {}", Obstacle()));
      const auto app = App::Instance();
      // In a free lobby Escape brings up the exit question, so it is pressed only when there is
      // something to close or a page to leave.
      if (app->BackKeyExecute.Count() > 0 || !Lobby().MainMenu->IsSelectedTabIndex(0)) escape();
      Hurry(0.3);
      // Rounds 4, 8, 12 and so on may also tap something at random, for what Escape does not
      // clear.
      if (round % kRoundsBetweenTaps == 0 && (app->RequestWaitBackkey() > 0 || IsCreatorCovered()))
        monkey.TapTarget();
    }
  }

  // A window may open at any moment, so each thing has several tries.
  void attempt(std::string_view what, bool (Checker::*deed)()) {
    for (int tries = 0; tries < kTries; ++tries) {
      // An earlier try may have left something open, as askToExit does with its question.
      reachLobby();
      if ((this->*deed)()) return;
      Hurry(0.5);
    }
    throw std::runtime_error(fmt::format("Stuck: {} does not work", what));
  }

  bool askToExit() {
    escape();
    return IsAskingToExit();
  }

  bool summon() {
    // Room is made by removing live beasts one at a time; if none is left to remove, the try
    // fails.
    while (!GameHost::GameDB->HasEmptyRoomLobby()) {
      const auto beast = std::ranges::find_if(Ruler().Babies, [](auto each) { return each->IsLive(); });
      if (beast == Ruler().Babies.end()) return false;
      Ruler().RemoveBeastBaby(*beast);
    }
    U::AddBeastStack(1);
    const auto before = U::BeastSummonCount;
    driver.Tap(Locate(Lobby().BeastCreator->Host()));
    return U::BeastSummonCount > before;
  }

  // Each newcomer gets the first key in the list and the same number after it, so any two are
  // alike, which merge relies on.
  Ref<BeastSpirit> newcomer() {
    constexpr float kMargin = 4;
    return Ruler().AddNewBeastSpirit(GameHost::GameDB->BeastKeyIDList.front(),
                                     Lobby().GetRandomPosInsideFence(kMargin), 1, ePawnState::Lobby_Idle);
  }

  // Nothing is carried when another beast is in the way.
  void carry(Ref<BeastSpirit> beast, Vec2 to) {
    if (ColliderTouch::Pick(OnScreen(beast)) == beast->Coll2D()) driver.Drag(OnScreen(beast), to);
  }

  bool merge() {
    const auto first = newcomer(), second = newcomer();
    U::Meat.Add(GameHost::GameDB->GetBeastUnionCost(first->ID()));
    const auto before = U::BeastUnionCount;
    carry(first, OnScreen(second));
    driver.Frames();
    // Done after a failed try too, or each would leave two more beasts in the lobby. The next try
    // starts with new random places.
    for (const auto& beast : {first, second}) {
      if (beast && beast->IsLive()) Ruler().RemoveBeastBaby(beast);
    }
    return U::BeastUnionCount > before;
  }

  bool deploy() {
    carry(newcomer(), OnScreen(Lobby().LaneSlots.At(0)->Host()->Position()));
    return U::BeastSlots.Count() > 0;
  }

  // The team must topple one wreck by itself, with however weak a blow. The rest is knocked down for it.
  void fight() {
    constexpr double kPatience = 300, kGlance = 0.5;

    const auto& wrecks = GameHost::BattleWreckGenerator->GenerateWrecks;
    const auto nextWreck = [&] {
      const auto next = std::ranges::find_if(wrecks, [](auto wreck) { return wreck->Stat.HP > 0; });
      return next != wrecks.end() ? *next : nullptr;
    };
    const auto await = [&](std::string_view what, const std::function<bool()>& done) {
      // Counts only its own glances, at most 600 of them (300 / 0.5); time spent in reachLobby is
      // not included.
      for (double waited = 0; !done(); waited += kGlance) {
        Require(waited < kPatience, fmt::format("Stuck: no {} on stage {}", what, U::CurrentStage));
        reachLobby();
        Hurry(kGlance);
      }
    };

    // Shared with the listener, which may outlive this call if a wait throws before unsubscribe.
    const auto changes = std::make_shared<int>();
    const Action unsubscribe = GameHost::OnStageClearBroadcaster().Subscribe([changes] { ++*changes; });
    GameHost::SetAllBeastFullStamina();
    const Ref<Wreck> first = nextWreck();
    // For a float, min() is the smallest positive normal value, not the lowest. The wreck still
    // stands, since its HP is above 0, but even a tiny blow uses that up.
    if (first) first->Stat.HP = std::numeric_limits<float>::min();
    await("blow", [&] { return *changes > 0 || !first || first->Stat.HP <= 0; });
    await("change of stage", [&] {
      if (GameHost::IsStageChanging) return false;
      // Fells one wreck at each glance. Once the change is counted it stops, so the wrecks of the
      // new stage are left alone.
      if (const auto next = nextWreck(); next && *changes == 0) next->ReceiveDamage(next->Stat.HP);
      return *changes > 0;
    });
    unsubscribe();
  }

  static void checkBooks() {
    // Multisets, so that a beast kept in two lists shows up: {7, 7} against {7} is a mismatch.
    std::multiset<uint64_t> owned, shown;
    for (const auto& beast : U::BeastInLobby) owned.insert(beast->Serial);
    for (const auto& beast : U::BeastEscQueue) owned.insert(beast->Serial);
    for (const auto& [slot, beast] : U::BeastSlots) owned.insert(beast->Serial);
    for (const auto& baby : Ruler().Babies) shown.insert(baby->SelfData->Serial);
    Require(owned == shown, fmt::format("The save has the beasts {}, the lobby {}", fmt::join(owned, " "),
                                        fmt::join(shown, " ")));

    std::set<int> places;
    for (const auto& item : U::EquipList) {
      Require(places.insert(item->Place).second, fmt::format("Two items lie in place {}", item->Place));
    }
    Require(U::Gold.Value() >= 0 && U::Candy.Value() >= 0 && U::Meat.Value() >= 0, "A wallet is overdrawn");
  }

  static void checkSave() {
    // Without this an older save would pass the next check even if SaveData wrote nothing.
    Store::Delete(U::SAVE_KEY);
    U::SaveData(/*saveCurrentTime=*/true, /*uploadToCloud=*/false);
    Require(Store::Has(U::SAVE_KEY), "Stuck: saving is switched off");
    Require(save::TryLoad(Store::Get(U::SAVE_KEY)).has_value(), "The save does not load");
  }

  Driver& driver;
  Monkey& monkey;
};

}  // namespace

void CheckPlayable(Driver& driver, Monkey& monkey) { Checker(driver, monkey).Run(); }

}  // namespace drive
