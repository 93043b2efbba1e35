// The record of an automatic game: a CSV row for each new best stage and each novelty, and a progress line
// now and then.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>

namespace drive {

class Diary {
 public:
  // Rows are added to the file, if there is one. `earlierHours` were played before this launch.
  Diary(const std::filesystem::path& file, double earlierHours, bool printsProgress);

  void Update();

  // Of this launch.
  double Hours() const;
  double HoursSinceBestStage() const { return Hours() - bestStageAt; }

 private:
  void writeRow();

  std::ofstream csv;
  double earlierHours, startTime;
  bool printsProgress;

  int64_t stage = 0, bestStage = 0;
  double bestStageAt = 0;
  int novelties = 0, defeats = 0;
};

}  // namespace drive
