// The lobby's queued windows, its equipment loot and the care of its beasts.
#include "battle/stage/flow/GameHostBattle.h"
#include "core/App.h"
#include "core/ui/UIAnimationControls.h"
#include "core/ui/UIService.h"
#include "core/ui/UIUnlockEmphasis.h"
#include "data/GameData.h"
#include "data/Localize.h"
#include "data/UserProperty.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/text/Format.h"
#include "engine/ui/Graphic.h"
#include "lobby/BeastLobbyStates.h"
#include "lobby/BeastSpirit.h"
#include "lobby/LobbyRuler.h"
#include "lobby/Scene_World.h"
#include "lobby/SubScene_Lobby.h"
#include "lobby/equip/UIEquip.h"
#include "lobby/equip/UIEquipCooker.h"
#include "lobby/equip/UIEquipSlot.h"
#include "lobby/lanes/UIBeastLaneSlot.h"
#include "lobby/lanes/UINewBeastWindow.h"
#include "lobby/upgrades/UILevelAccountWindow.h"
#include "lobby/upgrades/UILevelBattle.h"
#include "lobby/upgrades/UILevelBeast.h"
#include "lobby/upgrades/UILevelCreate.h"
#include "lobby/upgrades/UILevelInvent.h"
#include "meta/shop/UIShopGamePart.h"
#include "platform/store/GameService.h"

namespace {

// At once if the list is on show, and otherwise as it next shows and at every showing after that.
void ReloadWhenShown(Ref<Object> list, Action reload) {
  // Only the list's present state matters here, so nothing is left waiting when it is already on
  // show.
  if (list->ActiveInHierarchy()) return reload();
  // The first call leaves an actor on the list and later calls find it and add nothing. The first
  // `reload` therefore serves for good, and must not capture anything that differs from call to
  // call.
  if (!list->Get<UIGOActiveActor>()) list->Add<UIGOActiveActor>()->RegistActor(std::move(reload), {});
}

void AnnounceLoot(int situation) {
  // The situations' texts follow the sentence's own.
  constexpr int kEquipFound = 1901900, kLastSituation = 5;

  // A situation outside 1 to 5 takes the text of 5: situation 3 gives 1901903, while 0 and 9 both
  // give 1901905.
  const int source =
      kEquipFound + (situation >= 1 && situation <= kLastSituation ? situation : kLastSituation);
  App::Instance()->UI->ShowSplash(engine::Format(Localize::Word(kEquipFound), Localize::Word(source)));
}

}  // namespace

// Windows

void LobbyRuler::EnqueueAccountLevelUp(int lv) {
  // The level is queued before the window is tried, so if the window cannot open now the level
  // waits for a later call.
  UserProperty::AccountLevelUpQueue.push_back(lv);
  ShowAccountLevelUpWindow();
}

void LobbyRuler::ShowAccountLevelUpWindow() {
  // With no level left to show, the call goes to the game service instead of a window.
  // ShowWaitingWindows tests the queue first and so does not come this way.
  if (UserProperty::AccountLevelUpQueue.empty()) {
    App::Instance()->GameService->ListenToIncreaseEXP();
    return;
  }
  const auto window = LobbyBind()->AccountLevelUp;
  // Giving up here loses nothing, because the level is still in the queue.
  if (window->IsWindowOpen || App::Instance()->UI->IsPopupShowing()) return;
  // The callback is this whole method and not the finished window, so the queue and both checks
  // are read afresh when it runs.
  if (!App::Instance()->UI->MayOpenByItself())
    return App::Instance()->UI->OpenByItself(&*window,
                                             [] { GameHost::LobbyRuler->ShowAccountLevelUpWindow(); });

  // The front is read but not removed. It leaves the queue in the callback, together with its
  // reward, so a level whose callback has not run is neither lost nor paid. New levels join at the
  // back, which keeps this one in front until then.
  const int level = UserProperty::AccountLevelUpQueue.front();
  const AccountDB row = GameHost::GameDB->AccountDic.At(level);
  // `level` and `row` are captured by copy, because the callback can run after this method has
  // returned.
  window->ShowWindow(level, row.CandyReward, row.MeatReward, [level, row] {
    UserProperty::AccountLevelUpQueue.pop_front();
    UserProperty::Candy.Add(row.CandyReward);
    UserProperty::Meat.Add(row.MeatReward);
    LobbyBind()->Level->SetText(std::to_string(level));
  });
}

void LobbyRuler::ShowWaitingWindows() {
  // The world or its lobby may not be there yet, and LobbyBind() is used freely further down.
  if (!GameHost::Bind || !GameHost::Bind->Lobby) return;
  // Account levels get the first try. The new beast's window then goes through its own checks, and
  // stays queued if they fail.
  if (!UserProperty::AccountLevelUpQueue.empty()) ShowAccountLevelUpWindow();
  ShowNewBeastWindow();
}

void LobbyRuler::EnqueueNewBeast(int id) {
  UserProperty::NewBeastQueue.push_back(id);
  ShowNewBeastWindow();
}

void LobbyRuler::ShowNewBeastWindow() {
  const auto window = LobbyBind()->NewBeast;
  // The same rule as for account levels: one window at a time, and a refused beast keeps its place
  // in the queue.
  if (UserProperty::NewBeastQueue.empty() || window->IsWindowOpen || App::Instance()->UI->IsPopupShowing())
    return;
  if (!App::Instance()->UI->MayOpenByItself())
    return App::Instance()->UI->OpenByItself(&*window, [] { GameHost::LobbyRuler->ShowNewBeastWindow(); });

  // As with account levels, the beast leaves the queue and its candy is paid together in the
  // callback. The amount is looked up beforehand, so the sum shown is the sum paid.
  const int id = UserProperty::NewBeastQueue.front();
  const int candy = GameHost::GameDB->BeastDic.At(id).FirstUnionReward;
  window->ShowWindow(id, candy, [candy] {
    UserProperty::NewBeastQueue.pop_front();
    UserProperty::Candy.Add(candy);
  });
}

// Equipment

void LobbyRuler::LootEquipItem(int situation, int equipItemID) {
  AnnounceLoot(situation);
  LobbyBind()->EquipEmphasis->Play();
  EquipMaster->LootEquipItem(equipItemID);
}

// Unlike LootEquipItem, this has the item drawn at random and leaves the emphasis unplayed.
void LobbyRuler::RewardEquipItem() {
  AnnounceLoot(kLootByAccountLevel);
  LootEquipItemIgnoreStage();
}

void LobbyRuler::LootEquipItemIgnoreStage() {
  EquipMaster->LootEquipItem(UIEquipCooker::GetAllRandomEquipItemIgnoreStage(UIEquipCooker::kFineGrade));
}

// Works in two passes: the first flashes the lanes that hold a beast of this role and notes
// whether there was one, and the second flashes the equipment. Equipment of a role that no lane
// holds stays still.
void LobbyRuler::RequestEquipActiveEmphasis(eBeastRole activeRole) {
  bool isFighting = false;
  for (const auto& [id, slot] : LobbyBind()->LaneSlots) {
    // The assignment is tested first, since an empty slot has no spirit whose role could be read.
    if (!slot->IsAssigned() || slot->AssignedSpirit->SelfData->Role() != activeRole) continue;
    slot->RoleEmphasis();
    isFighting = true;
  }
  if (!isFighting) return;

  // A set slot flashes only if it is unlocked and holds an item of the role.
  for (const auto& [place, slot] : EquipMaster->SetSlotDic) {
    const auto item = UIEquip::GetItemInSlot(place);
    if (item && !slot->IsLocked() && item->Role() == activeRole) slot->RoleEmphasis();
  }
}

// Upkeep

engine::Routine LobbyRuler::RecoveryBeast() {
  // This is the rest between rounds, not the full interval. A round also takes a frame for each
  // beast, so twelve beasts come round every 1.5 seconds and twelve frames, plus any pause.
  constexpr float kPeriod = 1.5f;

  while (true) {
    co_await engine::RealSeconds(kPeriod);
    // One beast a frame, from a copy: beasts come and go meanwhile.
    for (const auto round = Babies; const auto& baby : round) {
      // The copy can still list a beast that has gone since the round began, hence the test before
      // its host is touched. A skipped beast uses up its frame all the same.
      if (baby && baby->Host()->ActiveSelf()) baby->RecoveryStamina();
      co_await engine::NextFrame();
    }
    // The pause is looked at between rounds only, so a round already under way runs to its end.
    co_await App::WhilePaused();
  }
}

void LobbyRuler::SetLobbyBeastFullStamina() {
  for (const auto& baby : Babies) baby->RecoveryFullStamina();
}

void LobbyRuler::RequestBeastLevelUpEvent(int id) {
  // A mutant shares its species' level, so both have a new maximum.
  for (const auto& baby : Babies) {
    if (SpeciesOf(baby->ID()) == SpeciesOf(id)) baby->SetStaminaGauge();
  }
  // Said after the gauges are set, so listeners find them already at the new maximum.
  onBeastLevelUpMic.Say(id);
}

// Sends every beast whose middle lies within the creator's circle to the state Lobby_OutFence.
void LobbyRuler::RequestBeastGetawayFromCreator() {
  for (const auto& baby : Babies) {
    // One in the mutant machine stays there.
    if (baby->IgnoresTouch || LobbyBind()->IsOutsideCreator(baby->Position())) continue;
    baby->SetCurrentState(ePawnState::Lobby_OutFence);
  }
}

bool LobbyRuler::isRewardWindowOpen() {
  // Popups also close before there is a world.
  if (!GameHost::Bind) return false;
  // Only the two queued reward windows count here, not other popups.
  return LobbyBind()->NewBeast->IsWindowOpen || LobbyBind()->AccountLevelUp->IsWindowOpen;
}

void LobbyRuler::setBeastTouch(bool enabled) {
  beastsTakeTouch = enabled;
  for (const auto& baby : Babies) baby->Coll2D()->SetEnabled(enabled);
}

// Every coin that lands comes here, and there are some eighty rows to word anew.
void LobbyRuler::RequestReloadGoldUI() {
  // The page is captured by value because the actor may keep this callback long after the call.
  // The object tested is the parent of the tab's host, so that is what has to be showing.
  ReloadWhenShown(LobbyBind()->LevelBeastTab->Host()->Parent(), [page = LevelBeast] { page->ReloadInfo(); });
  ReloadWhenShown(LobbyBind()->LevelBattleItemCandy->Host()->Parent(),
                  [page = LevelBattle] { page->ReloadInfo(); });

  // The shop's part is not deferred and reloads on each call.
  ShopGamePart->ReloadInfoGold();
}

// Nothing waits for its list to show here, unlike with gold: every page named is reloaded at once.
void LobbyRuler::RequestReloadCandyUI() {
  LevelCreate->ReloadInfo();
  LevelBattle->ReloadInfo();
  LevelInvent->ReloadInfo();

  EquipMaster->ReloadByCandy();

  ShopGamePart->ReloadInfoCandy();
}

void LobbyRuler::SetSpiritUIAnimationSpeed() {
  // The speed is drawn anew for each beast, so they need not idle in step.
  for (const auto& baby : Babies) baby->Animator->Speed = RandomIdleSpeed();
}
