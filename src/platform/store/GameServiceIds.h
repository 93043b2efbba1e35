// The names by which the store knows the game's achievements and leaderboards.
#pragma once

// Holds the store ids as compile-time strings and ties them to stages in two tables.
// GameServiceAchievement searches the first table by stage, so its rows are found wherever they
// stand. TimeAttackData::GetLeaderboardID picks a row of the second by the tier's number, so there
// the order of the rows carries the meaning.
struct GameServiceIds {
  // The number at the end is the stage padded to four digits, 0050 for stage 50.
  static constexpr char Achievement_ClearStage_10[] = "tmx.ach.stage.0010";
  static constexpr char Achievement_ClearStage_50[] = "tmx.ach.stage.0050";
  static constexpr char Achievement_ClearStage_100[] = "tmx.ach.stage.0100";
  static constexpr char Achievement_ClearStage_200[] = "tmx.ach.stage.0200";
  static constexpr char Achievement_ClearStage_300[] = "tmx.ach.stage.0300";
  static constexpr char Achievement_ClearStage_400[] = "tmx.ach.stage.0400";
  static constexpr char Achievement_ClearStage_500[] = "tmx.ach.stage.0500";
  static constexpr char Achievement_ClearStage_600[] = "tmx.ach.stage.0600";
  static constexpr char Achievement_ClearStage_800[] = "tmx.ach.stage.0800";
  static constexpr char Achievement_ClearStage_1000[] = "tmx.ach.stage.1000";
  static constexpr char Achievement_ClearStage_1200[] = "tmx.ach.stage.1200";
  static constexpr char Achievement_ClearStage_1500[] = "tmx.ach.stage.1500";
  static constexpr char Achievement_ClearStage_2000[] = "tmx.ach.stage.2000";

  // Stands in neither table: SubmitExpLeaderScore and GameServiceLeaderboard::ShowUI name it
  // directly.
  static constexpr char Leaderboard_ExpLeader[] = "tmx.top.experience";
  // The id ends in the tier's last stage alone, so stages 1 to 200 share the board that ends in
  // 0200.
  static constexpr char Leaderboard_TimeAttack_1_200[] = "tmx.top.timed.0200";
  static constexpr char Leaderboard_TimeAttack_201_400[] = "tmx.top.timed.0400";
  static constexpr char Leaderboard_TimeAttack_401_600[] = "tmx.top.timed.0600";
  static constexpr char Leaderboard_TimeAttack_601_800[] = "tmx.top.timed.0800";
  static constexpr char Leaderboard_TimeAttack_801_1000[] = "tmx.top.timed.1000";
  static constexpr char Leaderboard_TimeAttack_1001_1200[] = "tmx.top.timed.1200";
  static constexpr char Leaderboard_TimeAttack_1201_1400[] = "tmx.top.timed.1400";
  static constexpr char Leaderboard_TimeAttack_1401_1600[] = "tmx.top.timed.1600";
  static constexpr char Leaderboard_TimeAttack_1601_1800[] = "tmx.top.timed.1800";
  static constexpr char Leaderboard_TimeAttack_1801_2000[] = "tmx.top.timed.2000";

  // The stage that earns an achievement, or at which a time attack ends.
  struct Milestone {
    int stage;
    const char* id;
  };

  // The steps are uneven, 600 to 800 but 1200 to 1500, so a row has to be searched for and cannot
  // be computed. VerifyAchievements gives a new row to players who are already past its stage, and
  // Unlock gives it to those who reach it.
  static constexpr Milestone kAchievements[] = {
      {10, Achievement_ClearStage_10},     {50, Achievement_ClearStage_50},
      {100, Achievement_ClearStage_100},   {200, Achievement_ClearStage_200},
      {300, Achievement_ClearStage_300},   {400, Achievement_ClearStage_400},
      {500, Achievement_ClearStage_500},   {600, Achievement_ClearStage_600},
      {800, Achievement_ClearStage_800},   {1000, Achievement_ClearStage_1000},
      {1200, Achievement_ClearStage_1200}, {1500, Achievement_ClearStage_1500},
      {2000, Achievement_ClearStage_2000}};
  // Row 0 belongs to TIER_A, whose number is 1, and row 9 to TIER_J, whose number is 10. Inserting
  // or moving a row would send times to another tier's board. GetLeaderboardID reads only the id;
  // the stage limits come from TimeAttackType::GetData, so the two have to agree.
  static constexpr Milestone kTimeAttacks[] = {
      {200, Leaderboard_TimeAttack_1_200},      {400, Leaderboard_TimeAttack_201_400},
      {600, Leaderboard_TimeAttack_401_600},    {800, Leaderboard_TimeAttack_601_800},
      {1000, Leaderboard_TimeAttack_801_1000},  {1200, Leaderboard_TimeAttack_1001_1200},
      {1400, Leaderboard_TimeAttack_1201_1400}, {1600, Leaderboard_TimeAttack_1401_1600},
      {1800, Leaderboard_TimeAttack_1601_1800}, {2000, Leaderboard_TimeAttack_1801_2000}};
};
