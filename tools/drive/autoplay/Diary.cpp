/*
 * Samples the game's progress once per call of Update and writes a row only when something has
 * moved forward. Update compares the present figures with those of the call before, which the
 * object keeps, so it has to be called regularly for defeats and times to be right. Defeats pile
 * up between rows and are cleared by the row that reports them. Without a file name rows are
 * dropped, but the hours and the stall time still work.
 */
#include "drive/autoplay/Diary.h"

#include <fmt/format.h>

#include "drive/autoplay/Sight.h"
#include "lobby/MainMenuTabs.h"

namespace drive {
namespace {

// The species, lanes, equipment slots, screens and upgrades that the player has been shown so far.
int CountNovelties() {
  // Counts the rows whose threshold has been met: with thresholds 1, 10 and 30 and a progress of
  // 12 it gives 2.
  const auto reached = [](const auto& table, int64_t progress) {
    return std::ranges::count_if(table, [&](const auto& row) { return row.second <= progress; });
  };
  const int level = UserProperty::AccountLevel;
  return std::ranges::count_if(UserProperty::BeastKnownDic, [](const auto& beast) { return beast.second; }) +
         reached(Rules().LaneSlotUnlockStageDic, UserProperty::MaxClearStage) +
         reached(Rules().SetSlotUnlockStageDic, UserProperty::MaxClearStage) +
         (level >= GameData::BeastDeleteUnlockLevel) + reached(Rules().CreateFuncActiveDic, level) +
         reached(Rules().BattleFuncActiveDic, level) +
         std::ranges::count_if(std::array{kRewardsTab, kBattleTab, kEquipTab, kInventTab}, IsUnlocked);
}

}  // namespace

Diary::Diary(const std::filesystem::path& file, double earlierHours, bool printsProgress)
    : earlierHours(earlierHours), startTime(engine::Clock::RealTime()), printsProgress(printsProgress) {
  if (file.empty()) return;
  // This must be asked before the file is opened, since opening creates it. An existing file gets
  // no second header.
  const bool isNew = !std::filesystem::exists(file);
  csv.open(file, std::ios::app);
  if (!csv) throw std::runtime_error("Cannot write " + file.string());
  if (isNew) {
    csv << "hours,stage,defeats,grade,beast_level,team_power,power_bonus,creator,account_level,gold_spent,"
           "gold,candy,meat,novelties\n";
  }
}

double Diary::Hours() const { return (engine::Clock::RealTime() - startTime) / 3600; }

void Diary::Update() {
  constexpr int kStagesALine = 50;

  // Only a fall of exactly one stage since the last update is a defeat: 12 and then 11 counts, 12
  // and then 13 does not.
  defeats += std::exchange(stage, UserProperty::CurrentStage) == UserProperty::CurrentStage + 1;
  const bool isBest = std::exchange(bestStage, UserProperty::MaxClearStage) < UserProperty::MaxClearStage;
  const int before = std::exchange(novelties, CountNovelties());
  if (isBest) bestStageAt = Hours();
  if (isBest || novelties > before) writeRow();
  if (isBest && printsProgress && bestStage % kStagesALine == 0) {
    fmt::print(stderr, "{:6.2f} h  stage {}, grade {}, level {}\n", earlierHours + Hours(), bestStage,
               BestFieldedGrade(), UserProperty::AccountLevel);
  }
}

void Diary::writeRow() {
  if (!csv.is_open()) return;

  double power = 0;
  // With empty lanes this ID still gives the grade and level columns something to look up.
  // Otherwise the highest ID in the lanes replaces it.
  int bestID = Rules().defaultNewBeastID;
  for (const auto& [lane, beast] : UserProperty::BeastSlots) {
    power += Rules().GetBeastPower(beast->ID);
    bestID = std::max(bestID, beast->ID);
  }
  // The order must match the header above. Ending with std::endl flushes each row, so those
  // already written outlast a run that is cut short.
  csv << fmt::format("{:.4f},{},{},{},{},{:.4g},{:.2f},{},{},{:.4g},{:.4g},{},{},{}", earlierHours + Hours(),
                     bestStage, std::exchange(defeats, 0), GradeOf(bestID),
                     UserProperty::BeastLevel.At(bestID), power,
                     Rules().BattleStatusDic.At(eBattleStatus::Power), CreatorGrade(),
                     UserProperty::AccountLevel, UserProperty::StackedAccountEXP, UserProperty::Gold.Value(),
                     UserProperty::Candy.Value(), UserProperty::Meat.Value(), novelties)
      << std::endl;
}

}  // namespace drive
