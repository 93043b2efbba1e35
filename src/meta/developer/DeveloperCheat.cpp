/*
 * Binds keys to shortcuts that change the player's data, the game's speed and the stage. OnStart
 * fills the two selection lists and then the list of hotkeys; OnUpdate goes through that list each
 * frame while the world is the current scene. A hotkey is a pair of a condition and an action, and
 * the conditions are built by nesting small lambdas. They are tested independently, so several
 * hotkeys can fire in one frame, and they do so in the order they were bound.
 */
#include "meta/developer/DeveloperCheat.h"

#include <map>

#include "battle/stage/SubScene_Battle.h"
#include "battle/stage/field/UIBossScreenWarning.h"
#include "battle/stage/flow/GameHostBattle.h"
#include "battle/stage/flow/StageChanger.h"
#include "core/App.h"
#include "core/ui/UIService.h"
#include "core/ui/UITabMenu.h"
#include "data/GameData.h"
#include "data/Localize.h"
#include "data/UserProperty.h"
#include "engine/input/Input.h"
#include "engine/text/Format.h"
#include "engine/ui/Controls.h"
#include "lobby/ItemBeastCage.h"
#include "lobby/LobbyRuler.h"
#include "lobby/Scene_World.h"
#include "lobby/SubScene_Lobby.h"
#include "lobby/UIAutoFunc.h"
#include "lobby/UIBeastCreator.h"
#include "lobby/equip/UIEquip.h"
#include "lobby/equip/UIEquipCooker.h"
#include "lobby/upgrades/UILevelInvent.h"
#include "meta/developer/UnionCalculator.h"

using engine::Clock;
using engine::Format;
using engine::Input;
using engine::KeyCode;
using engine::Random;
using GameHost::GameDB;
using enum engine::KeyCode;

namespace {

// Conditions. A key with a modifier does not suppress the plain key, unless that says so.

auto Pressed(KeyCode key) {
  return [=] { return Input::KeyPressed(key); };
}

// True in every frame while the key is down, so the action repeats at the frame rate: Alpha1 held
// for 60 frames adds 3000 meat.
auto Held(KeyCode key) {
  return [=] { return Input::KeyHeld(key); };
}

auto With(KeyCode modifier, auto condition) {
  return [=] { return Input::KeyHeld(modifier) && condition(); };
}

auto Without(KeyCode modifier, auto condition) {
  return [=] { return !Input::KeyHeld(modifier) && condition(); };
}

// Actions

void Toast(const std::string& text) { App::Instance()->UI->ShowSplash(text); }

// Gives the whole EXP of the current level's row, whatever has been collected towards it.
void GainAccountLevel() {
  // The top level may have no row.
  if (const auto* row = GameDB->AccountDic.Find(UserProperty::AccountLevel)) GameHost::AddExp(row->EXP);
}

void StepCounter(uint64_t& counter, std::string_view name, uint64_t step, bool raises) {
  // The counter is unsigned and would wrap below zero, so no more is taken than it holds: 30 less
  // a step of 50 gives 0.
  counter = raises ? counter + step : counter - std::min(counter, step);
  Toast(Format("{0} {1}{2} , 현재 : {3}", name, step, raises ? "+" : "-", counter));
}

void TestToast() {
  const std::string line = "스플래시 테스트";
  // The second draw happens only when the first fails. With uniform draws from 0 to 1 that gives
  // one line in 30 % of the cases, two in 49 % (0.7 * 0.7) and three in 21 %.
  const int lines = Random::Value() > 0.7f ? 1 : Random::Value() > 0.3f ? 2 : 3;
  std::string text = line;
  for (int i = 1; i < lines; ++i) text += "\n" + line;
  Toast(text);
}

// To see that a save with an item that no table knows does no harm.
void AddUnknownEquipment() {
  UserProperty::EquipList.push_back(std::make_shared<EquipData>(0, 1, equip_place::kEmergency));
  GameHost::LobbyRuler->EquipMaster->ReloadInfo();
  UserProperty::SaveData(/*saveCurrentTime=*/true, /*uploadToCloud=*/false);
}

void ReportEquipmentPicks(std::string_view title, int minGrade) {
  constexpr int kDraws = 500000;

  std::map<int, int> counts;
  // A new id starts at 0 in the map, and the map keeps the report sorted by id. Of 500000 draws,
  // 1250 hits print as 0.250 %.
  for (int i = 0; i < kDraws; ++i) ++counts[UIEquipCooker::GetAllRandomEquipItemIgnoreStage(minGrade)];
  std::string report = Format("{0}\n\n", title);
  for (const auto& [id, count] : counts)
    report += Format("{0} \t {1:#0.000} %\n", id, count * 100.0 / kDraws);
  engine::Log::Debug(report);
}

void LevelUpPlates() {
  for (const int plate : {equip_place::kPlateA, equip_place::kPlateB}) {
    const auto& owned = UserProperty::EquipList;
    // Only the first item owned for each place is raised, and a place without one is skipped. The
    // list holds pointers, so the change reaches the item itself though the list is const here.
    const auto found = std::ranges::find(owned, plate, &EquipData::Place);
    if (found == owned.end()) continue;
    EquipData& item = **found;
    ++item.Level;
    Toast("유실물 레벨업 :\n" + Localize::Word(item.ID) + Format("({0}), Lv.{1}", item.ID, item.Level));
  }
}

const std::string& NameOf(eInvent invention) { return Localize::Word(static_cast<int>(invention)); }

void LevelUpInvention(eInvent type, int levels) {
  constexpr int kMaxLevel = 100;

  UserInventData& invention = UserProperty::InventLevel.At(type);
  // Capped at 100, so 95 plus 10 gives 100.
  invention.Level = std::min(invention.Level + levels, kMaxLevel);
  invention.Type = type;
  invention.LastLevelUpTime = App::CurrentTime();
  // Both reloads follow the change, so that they work from the new level.
  GameHost::LobbyRuler->LevelInvent->ReloadInfo();
  GameDB->ReloadStatusValues();
  Toast(Format("발명 [{0}] 레벨업. Lv.{1}", NameOf(type), invention.Level));
}

void RemoveBeastInCorner() {
  const auto& beasts = UserProperty::BeastInLobby;
  const auto found =
      std::ranges::find_if(beasts, [](const auto& beast) { return beast->GridX == 0 && beast->GridY == 0; });
  if (found != beasts.end()) GameHost::LobbyRuler->RemoveBeastBaby(**found);
}

}  // namespace

void DeveloperCheat::OnStart() {
  equipment.items = GameDB->EquipItemDic.Keys();
  inventions.items = UserProperty::InventLevel.Keys();

  bindAccount();
  bindWallets();
  bindCounters();
  bindSpeed();
  bindEquipment();
  bindInventions();
  bindPlay();
}

void DeveloperCheat::OnUpdate() {
  // While the world loads, most of what the keys reach is not there yet.
  if (App::Instance()->CurrentScene != eScene::World) return;
  for (const Hotkey& hotkey : hotkeys) {
    if (hotkey.condition()) engine::Guarded("a developer's key", hotkey.action);
  }
}

void DeveloperCheat::bind(std::function<bool()> condition, Action action) {
  hotkeys.push_back({std::move(condition), std::move(action)});
}

void DeveloperCheat::bindAccount() {
  bind(Pressed(L), GainAccountLevel);
  bind(Pressed(Alpha0), [] {
    UserProperty::AccountLevel = 898;
    GainAccountLevel();
  });
  bind(Pressed(S), [] { App::Instance()->UI->ShowRatePopup(); });
  bind(Pressed(F4), [] { GameHost::Bind->Battle->BossScreenWarning->Play(); });
  bind(Pressed(F3), [] { App::Instance()->StartEnding(); });
}

void DeveloperCheat::bindWallets() {
  bind(Held(Alpha1), [] { UserProperty::Meat.Add(50); });
  // Shift has its own amount of gold, so here the plain key must be suppressed, or both would be
  // added.
  bind(Without(LeftShift, Held(Alpha2)), [] { UserProperty::Gold.Add(5.05241313080083e18); });
  bind(With(LeftShift, Held(Alpha2)), [] { UserProperty::Gold.Add(0x1p64); });
  bind(Held(Alpha3), [] { UserProperty::Candy.Add(10000); });
  // Plain Alpha1 also fires with shift down and adds 50 first. Being bound later, this has the
  // last word in the frame and leaves 0. The same goes for candy below.
  bind(With(LeftShift, Held(Alpha1)), [] { UserProperty::Meat.SetValue(0); });
  bind(With(LeftShift, Held(Alpha3)), [] { UserProperty::Candy.SetValue(0); });
}

void DeveloperCheat::bindCounters() {
  bind(Pressed(M), [] {
    const bool isOn = GameDB->IsCheatModeMutantChance = !GameDB->IsCheatModeMutantChance;
    Toast(Format("Mutant Chance 100% 모드 : {0}", isOn ? "True" : "False"));
  });

  // The actions outlive this call: they refer to the counter itself, and `name` is a view, so
  // callers must pass text that lives on, such as a literal.
  const auto bindCounter = [this](uint64_t& counter, std::string_view name, KeyCode down, KeyCode up) {
    // Each modifier has its own hotkey, so two held together add up: shift and control with the
    // right bracket give 51 a frame.
    for (const auto& [modifier, step] : {std::pair{LeftShift, 1}, {LeftControl, 50}, {LeftAlt, 1000}}) {
      bind(With(modifier, Held(down)), [&counter, name, step] { StepCounter(counter, name, step, false); });
      bind(With(modifier, Held(up)), [&counter, name, step] { StepCounter(counter, name, step, true); });
    }
  };
  bindCounter(UserProperty::BeastUnionCount, "합체 수", LeftBracket, RightBracket);
  bindCounter(UserProperty::BeastSummonCount, "생산 수", Comma, Period);

  bind(Held(Alpha8), TestToast);
}

// These go past the application's count of pauses.
void DeveloperCheat::bindSpeed() {
  bind(Pressed(Q), [] { Clock::TimeScale = 0.1f; });
  bind(Pressed(W), [] { GameDB->SetGameSpeedBuff(/*forceSetup=*/true); });
  bind(Pressed(E), [] {
    // Checked before the step, so a press may go past 20: from Q's 0.1 the last one leads from
    // 19.6 to 20.1.
    if (Clock::TimeScale < 20) Clock::TimeScale += 0.5f;
  });
}

void DeveloperCheat::bindEquipment() {
  // Alt is not excluded, since no hotkey here pairs it with O, P or I.
  const auto alone = [](KeyCode key) { return Without(LeftControl, Without(LeftShift, Pressed(key))); };
  const auto select = [this](int step) {
    const int id = equipment.Step(step);
    Toast("선택된 유실물 :\n" + Localize::Word(id) + Format("({0})", id));
  };

  bind(With(LeftAlt, Pressed(U)), AddUnknownEquipment);
  bind(With(LeftControl, Pressed(O)), [] { ReportEquipmentPicks("Equipment random pick result", 0); });
  bind(With(LeftControl, Pressed(U)),
       [] { ReportEquipmentPicks("Reward Equipment random pick result", UIEquipCooker::kFineGrade); });
  bind(With(LeftShift, Pressed(U)), [] { GameHost::LobbyRuler->RewardEquipItem(); });
  bind(With(LeftShift, Pressed(P)), [] { GameHost::LobbyRuler->LootEquipItem(Random::Range(1, 6)); });
  bind(alone(O), [select] { select(-1); });
  bind(alone(P), [select] { select(1); });
  bind(alone(I),
       [this] { GameHost::LobbyRuler->LootEquipItem(LobbyRuler::kLootByAccountLevel, equipment.Current()); });
  bind(With(LeftShift, Pressed(I)), LevelUpPlates);
}

void DeveloperCheat::bindInventions() {
  const auto select = [this](int step) { Toast("발명 타겟 선택 : " + NameOf(inventions.Step(step))); };

  // Plain V, bound below, fires in the same frame and takes the selected invention on to 91.
  bind(With(LeftShift, Pressed(V)), [] {
    for (const auto type : engine::EnumValues<eInvent>()) UserProperty::InventLevel.At(type).Level = 90;
    Toast("모들 발명 레벨 90");
  });
  bind(Pressed(B), [select] { select(-1); });
  bind(Pressed(N), [select] { select(1); });
  bind(Pressed(V), [this] { LevelUpInvention(inventions.Current(), 1); });
  // Plain V fires as well, so a press raises the selected level by 11 in all, up to the cap.
  bind(With(LeftControl, Pressed(V)), [this] { LevelUpInvention(inventions.Current(), 10); });
}

void DeveloperCheat::bindPlay() {
  bind(Pressed(R), [] {
    for (const auto type : engine::EnumValues<eCoolTime>())
      UserProperty::CoolTimeFinishDic.Set(type, App::CurrentTime());
    Toast("쿨탐 리셋");
  });
  bind(Pressed(F10), [this] {
    Clock::TimeScale = 1e-10f;
    engine::Log::Debug(UnionCalculator::CalcUnionMeatCount(UnionCalcTargetGrade));
  });
  // Starts a routine in each frame the key is down; while one is running the others only extend it
  // and end.
  bind(Held(F12), [] { engine::StartGlobalRoutine(FastUnionEvent()); });

  using enum eBattleStageState;
  for (const auto& [key, event] :
       {std::pair{F5, ForceClear}, {F6, Cheat10Stage}, {F7, Cheat100Stage}, {F8, CheatClearFail}}) {
    bind(Pressed(key), [event] { GameHost::StageChanger->CheckStageChange(event); });
  }
  bind(With(RightShift, Pressed(D)), RemoveBeastInCorner);
}

engine::Routine DeveloperCheat::FastUnionEvent() {
  constexpr float kRunTime = 10, kExtension = 5, kToastGap = 10;
  constexpr int kMergesPerSummon = 4, kStartWord = 50300076, kEndWord = 50300077;

  // One run at a time. A call during the countdown adds 5 to the time left, so 3 becomes 8, and
  // returns without touching the flags, which belong to the first run.
  if (underOverclock) {
    overClockRemainTime += kExtension;
    Toast(Format("{0} 초 추가 ({1:0.#} 초 남음)", kExtension, overClockRemainTime));
    co_return;
  }

  const auto lobby = LobbyRuler::LobbyBind();
  underOverclock = ItemBeastCage::IsCheatMode = true;
  Toast(Localize::Word(kStartWord));
  lobby->MainMenu->TabElements.front().Button->OnClick.Raise();
  // Gives the tab opened by the raised click a frame before the summoning begins.
  co_await engine::NextFrame();

  float sinceToast = 0;
  for (overClockRemainTime = kRunTime; overClockRemainTime > 0;) {
    if ((sinceToast += Clock::RealDelta()) > kToastGap) {
      Toast(Format("[치트 오버클럭 ]{0} 초 남음", overClockRemainTime));
      sinceToast = 0;
    }
    co_await engine::NextFrame();

    overClockRemainTime -= Clock::RealDelta();
    // One summon per pass is followed, a frame later, by four attempts at a union.
    lobby->BeastCreator->SummonBeast(lobby->GetRandomPosInsideFence(UIBeastCreator::kSummonMargin),
                                     /*showWarning=*/false, /*forceSummon=*/true);
    co_await engine::NextFrame();

    for (int i = 0; i < kMergesPerSummon; ++i)
      lobby->AutoUnion->ExecuteAutoUnion(/*showWarning=*/false, /*isOverClock=*/true);
    co_await App::WhilePaused();
  }

  lobby->BeastCreator->ReloadCreateTimeInfo();
  Toast(Localize::Word(kEndWord));
  // Only from here on can F12 start a new run.
  underOverclock = ItemBeastCage::IsCheatMode = false;
}
