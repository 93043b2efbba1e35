// A plain, sensible player, by which the tables are tuned. It does its chores in turn, each as often as a
// person would, never pays, and changes nothing but by touch. docs/balance.md has what it measured.
#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "core/App.h"
#include "core/GameHost.h"
#include "drive/Commands.h"
#include "drive/autoplay/Chores.h"
#include "drive/autoplay/Diary.h"
#include "drive/autoplay/Sight.h"
#include "engine/text/Strings.h"

namespace drive {
namespace {

using engine::Clock;

struct Plan {
  int stage = 0;
  double hours = 0;
  bool watchesAdverts = true, upgrades = true, lowFrameRate = false, printsProgress = false;
  std::string csv;
  // Only the hours that the diary writes include these. The limit in `hours` and the answer count
  // this launch alone.
  double earlierHours = 0;
};

struct Chore {
  std::function<void(Hands&)> run;
  // In real seconds, before and after the player has the automatic merge.
  double period, relaxedPeriod;
  double dueAt = 0;
};

Plan ReadPlan(const std::string& line) {
  const auto words = engine::Split(line, ' ');
  if (words.size() < 2) throw std::invalid_argument("Usage: autoplay STAGE HOURS [OPTION]...");

  Plan plan{.stage = static_cast<int>(NumberFrom(std::string(words[0]), 1, GameHost::MAX_OPEN_STAGE_NUMBER)),
            .hours = NumberFrom(std::string(words[1]))};
  for (const std::string_view option : words | std::views::drop(2)) {
    // Without an equals sign `find` gives npos, and adding 1 wraps to 0, so the value is the whole
    // word; only the two branches with a prefix read it. For csv=a.csv it is a.csv.
    const std::string value(option.substr(option.find('=') + 1));
    if (option == "no-adverts") {
      plan.watchesAdverts = false;
    } else if (option == "no-upgrades") {
      plan.upgrades = false;
    } else if (option == "30-frames") {
      plan.lowFrameRate = true;
    } else if (option == "progress") {
      plan.printsProgress = true;
    } else if (option.starts_with("csv=")) {
      plan.csv = value;
    } else if (option.starts_with("from=")) {
      plan.earlierHours = NumberFrom(value);
    } else {
      throw std::invalid_argument(fmt::format("autoplay has no option {}", option));
    }
  }
  return plan;
}

std::vector<Chore> ChoresOf(const Plan& plan) {
  std::vector<Chore> chores{
      {TendPen, 1, 20}, {TendLanes, 2, 5}, {FireSupport, 3, 5}, {ClaimRewards, 20, 90}, {BuyMeat, 10, 10}};
  if (plan.upgrades) {
    chores.insert(chores.end(), {{SpendGold, 10, 30}, {SpendCandy, 10, 60}, {TendEquipment, 60, 180}});
  }
  // The bound Adverts object lives inside the chore, so what it remembers from one call to the
  // next lasts as long as the list.
  if (plan.watchesAdverts) chores.push_back({std::bind_front(&Adverts::Watch, Adverts()), 2, 2});
  return chores;
}

// MaxClearStage also counts the stage at which the team was turned back.
bool HasCleared(int stage) {
  // No open stage lies beyond the last to prove that it was cleared, so the ending's buff does,
  // once the ending itself is over.
  if (stage == GameHost::MAX_OPEN_STAGE_NUMBER) return UserProperty::HasEndingBuff() && !IsEndingOn();
  // For stage 50 one of the two has to reach 51, since a MaxClearStage of 50 may mean a defeat
  // there.
  return std::max(UserProperty::CurrentStage, UserProperty::MaxClearStage) > stage;
}

void autoplay(Driver& driver, const Arguments& arguments, Json& answer) {
  constexpr double kLongestStallHours = 2, kGlance = 0.5;

  const Plan plan = ReadPlan(arguments[0]);
  if (App::Instance()->CurrentScene != eScene::World || UserProperty::IsOnTutorial()) {
    throw std::runtime_error("autoplay begins in the world, after the tutorial");
  }

  Hands hands(driver);
  Diary diary(plan.csv, plan.earlierHours, plan.printsProgress);
  auto chores = ChoresOf(plan);
  if (plan.lowFrameRate) ChooseLowFrameRate(hands);

  // The diary is updated before each test, so the limits and the final answer go by figures from
  // after the latest round.
  for (diary.Update(); !HasCleared(plan.stage); diary.Update()) {
    if (diary.Hours() > plan.hours || diary.HoursSinceBestStage() > kLongestStallHours) break;
    // This has to come first, because CloseWindows gives way while the ending is on.
    WatchEnding(hands);
    hands.CloseWindows();

    const bool isRelaxed = UserProperty::LobbyFuncLevel.At(eLobbyStatus::AutoUnion) > 0;
    for (Chore& chore : chores) {
      // The ending can begin while a chore runs, so it is asked about before each one. A chore
      // skipped for it stays due.
      if (Clock::RealTime() < chore.dueAt || IsEndingOn()) continue;
      chore.run(hands);
      // The period counts from the end of the chore, however long that took. A pen tended until
      // second 100 is due again at 101, or at 120 with the automatic merge.
      chore.dueAt = Clock::RealTime() + (isRelaxed ? chore.relaxedPeriod : chore.period);
    }
    hands.ShowPen();
    hands.Wait(kGlance);
  }

  answer["hours"] = diary.Hours();
  answer["stage"] = UserProperty::MaxClearStage;
  // A break leaves the stage uncleared and goes on to the error, where the time limit is named
  // first if both limits have passed.
  if (HasCleared(plan.stage)) return;
  throw std::runtime_error(fmt::format(
      "{} at stage {}", diary.Hours() > plan.hours ? "Out of time" : "Stalled", UserProperty::MaxClearStage));
}

constexpr Command kCommands[] = {
    {"autoplay", "STAGE HOURS [OPTION]...",
     "plays until that stage is cleared; fails after HOURS, or two without a new best stage. Options: "
     "no-adverts, no-upgrades, 30-frames, progress, csv=FILE, from=HOURS (played before)",
     autoplay},
};

}  // namespace

std::span<const Command> AutoplayCommands() { return kCommands; }

}  // namespace drive
