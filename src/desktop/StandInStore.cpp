/*
 * Keeps store services in two JSON files, one for achievements and scores and one for the cloud.
 * Changes go through update, which patches the file as it stands, and lookups read the file
 * afresh, so no copy is held in memory. The exception is the cloud text set since the last
 * SynchroniseCloud, which waits in unsent and is not seen by GetCloudText until then. Both views
 * are shown as lists on a StandInCard.
 */
#include "desktop/StandInStore.h"

#include "core/NJson.h"
#include "data/Localize.h"
#include "desktop/StandInCard.h"
#include "engine/Engine.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "engine/text/Format.h"
#include "platform/store/GameServiceIds.h"

namespace desktop {
namespace {

using namespace engine;
namespace fs = std::filesystem;

constexpr int kAchievements = 130000011, kClearStage = 130000012;
constexpr int kRecords = 130000013, kExperience = 130000014, kStageRange = 130000015;
// ReportProgress stores a percentage, and an achievement counts as earned only when its record is
// exactly this.
constexpr int64_t kEarned = 100;

fs::path recordsFile() { return Files::Folder() / "game-services.json"; }

fs::path cloudFile() {
  std::string folder = Settings::Text("cloudFolder");
  return (folder.empty() ? Files::Folder() / "cloud" : fs::path(folder)) / "cloud.json";
}

// A missing file is an empty object; a damaged one is nothing.
std::optional<Json> read(const fs::path& file) {
  Json object = NJson::Parse(Files::Read(file).value_or("{}"));
  return object.is_object() ? std::optional(object) : std::nullopt;
}

// Merges by the rules of a JSON merge patch: {"a":1,"b":2} patched with {"a":null,"c":3} becomes
// {"b":2,"c":3}. A damaged file is handed to KeepDamaged before the write replaces it, and the
// patch then starts from an empty object.
bool update(const fs::path& file, const Json& changes) {
  auto object = read(file);
  if (!object) Files::KeepDamaged(file);
  Json updated = object.value_or(Json::object());
  updated.merge_patch(changes);
  return Files::Write(file, NJson::ToJson(updated));
}

// A damaged file, an unknown id and a value that is no integer all count as no record.
std::optional<int64_t> recordOf(const std::string& id) {
  Json value = read(recordsFile()).value_or(Json::object()).value(id, Json());
  return value.is_number_integer() ? std::optional(value.get<int64_t>()) : std::nullopt;
}

}  // namespace

// The flag is set before the callback runs, so IsAuthenticated is already true inside it.
void StandInStore::Authenticate(Outcome done) { done(isSignedIn = true); }

void StandInStore::LoadAchievements(std::function<void(std::optional<Ids>)> done) {
  Ids earned;
  for (auto [stage, id] : GameServiceIds::kAchievements) {
    if (recordOf(id) == kEarned) earned.push_back(id);
  }
  done(earned);
}

void StandInStore::ReportProgress(const std::string& id, double percent, Outcome done) {
  Call(done, update(recordsFile(), {{id, Saturate<int64_t>(percent)}}));
}

// Only a player's best stays: the most experience, the shortest time.
void StandInStore::ReportScore(const std::string& id, int64_t score, Outcome done) {
  auto best = recordOf(id);
  // A first score is better than none, and a tie is not better. A score that isn't better is left
  // unwritten and still reported as a success: with 500 experience on record, 400 gives true.
  bool isBetter = !best || (id == GameServiceIds::Leaderboard_ExpLeader ? score > *best : score < *best);
  Call(done, !isBetter || update(recordsFile(), {{id, score}}));
}

void StandInStore::ShowAchievements() {
  std::vector<StandInCard::Row> rows;
  for (auto [stage, id] : GameServiceIds::kAchievements) {
    rows.push_back({recordOf(id) == kEarned ? "Icon_Trophy" : "Icon_Lock",
                    Format(Localize::Word(kClearStage), Format("{0:#,##0}", stage))});
  }
  StandInCard::ShowList(kAchievements, rows);
}

// There is nobody else to rank against, so the one view holds all the player's own records.
void StandInStore::ShowLeaderboard(const std::string& id) {
  auto score = recordOf(id);
  std::vector<StandInCard::Row> rows{
      {"Icon_Exp", Localize::Word(kExperience), score ? Format("{0:#,##0}", *score) : "-"}};
  // The table holds only the last stage of each range. The exchange below yields the first one and
  // moves it on: lasts of 10 and 20 would give 1 to 10, then 11 to 20.
  for (int first = 1; auto [last, board] : GameServiceIds::kTimeAttacks) {
    // Shown as hours and minutes, so 135 reads 2:15.
    auto minutes = recordOf(board);
    // Grouped as the score above them is.
    const auto stage = [](int number) { return Format("{0:#,##0}", number); };
    rows.push_back({"Icon_Stopwatch",
                    Format(Localize::Word(kStageRange), stage(std::exchange(first, last + 1)), stage(last)),
                    minutes ? Format("{0}:{1:D2}", *minutes / 60, *minutes % 60) : "-"});
  }
  StandInCard::ShowList(kRecords, rows);
}

void StandInStore::SynchroniseCloud() {
  Json changes = Json::object();
  // Takes the waiting changes and leaves unsent empty. A key set to no text becomes a JSON null,
  // which makes the patch remove it from the file.
  for (const auto& [key, text] : std::exchange(unsent, {})) changes[key] = text ? Json(*text) : Json();
  bool isStored = update(cloudFile(), changes);
  // Told a frame later, so the caller has returned from this call before the callback runs.
  StartGlobalRoutine(After(NextFrame(), [this, isStored] { Call(OnCloudSynchronised, isStored); }));
}

std::string StandInStore::GetCloudText(const std::string& key) {
  auto cloud = read(cloudFile());
  // A missing key, or a missing file, gives the word "Empty", while a damaged file or a value that
  // is no string gives an empty text. Callers can thus tell nothing stored from unreadable.
  Json value = cloud ? cloud->value(key, Json("Empty")) : Json();
  return value.is_string() ? value.get<std::string>() : "";
}

void StandInStore::ScheduleNotification(const std::string& title, const std::string& body,
                                        DateTime localTime) {
  Log::Debug(Format("[StandIn] Notification at {0}: {1}: {2}", localTime.ToString(), title, body));
}

void StandInStore::CancelNotifications() { Log::Debug("[StandIn] Notifications cancelled"); }

}  // namespace desktop
