// The manual cloud save. What travels is a summary: the save, and a few figures to recognise it by. The
// options' cloud window offers a downloaded one.
#include <cmath>
#include <nlohmann/json.hpp>

#include "data/FloorsAbove.h"
#include "data/UserProperty.h"
#include "data/save/CloudSummary.h"
#include "data/save/SaveText.h"
#include "data/save/SaveValues.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/storage/Store.h"
#include "engine/text/Format.h"
#include "engine/text/ParseJson.h"
#include "engine/text/Strings.h"

using engine::Format;
using engine::Store;

namespace save {

// Turns the summary's texts into numbers and throws where one is missing or can't be parsed, since
// value() throws on an empty result. LoadCloudData calls it for that alone and drops the figures.
CloudFigures FiguresOf(const CloudSummary& summary) {
  auto whole = [&](const char* name) { return engine::ParseNumber<int64_t>(summary.At(name)).value(); };
  const double gold = engine::ParseNumber<double>(summary.At("Gold")).value();
  Require(std::isfinite(gold), "its gold is no amount");
  return {whole("Level"), whole("Stage"), whole("Meat"),
          gold,           whole("Egg"),   DateTime::Parse(summary.At("DateTime")).value()};
}

}  // namespace save

// One summary serves the whole program. SaveData puts the save's text in it,
// GetSaveDataMetaForCloud the figures, and an accepted download replaces it whole. Its keys are
// also the list of fields a download must have.
save::CloudSummary& UserProperty::dataForCloudDic() {
  static save::CloudSummary summary{{"Device", ""}, {"Level", ""}, {"Stage", ""},    {"Meat", ""},
                                    {"Gold", ""},   {"Egg", ""},   {"DateTime", ""}, {"SaveData", ""}};
  return summary;
}

std::string UserProperty::GetSaveDataMetaForCloud() {
  // Only the figures are renewed here. The SaveData entry stays as it was last set, so run
  // SaveData first if text and figures are to match.
  save::CloudSummary& summary = dataForCloudDic();
  summary.Set("Level", std::to_string(AccountLevel));
  summary.Set("Stage", std::to_string(CurrentStage));
  summary.Set("Meat", std::to_string(Meat.Value()));
  summary.Set("Gold", engine::FormatNumber(Gold.Value()));
  summary.Set("Egg", std::to_string(Candy.Value()));
  summary.Set("DateTime", engine::Clock::LocalNow().ToString());

  Json object;
  for (const auto& [name, text] : summary) object[name] = text;
  return object.dump();
}

bool UserProperty::LoadCloudData(const std::string& cloudData) {
  // Filled apart from the shared summary, so a damaged download leaves that one as it was.
  save::CloudSummary summary;
  try {
    const Json object = engine::ParseJson(cloudData);
    // A missing key or a value that is no string throws, and the download is refused. Keys beyond
    // the known ones are ignored.
    for (const auto& name : dataForCloudDic().Keys()) summary.Add(name, object.at(name).get<std::string>());
    save::FiguresOf(summary);
  } catch (const std::exception& error) {
    engine::Log::Warning(Format("The cloud's summary is damaged: {0}", error.what()));
    return false;
  }

  // The load is only tried, never committed: the player's present state stays.
  if (!save::TryLoad(summary.At("SaveData"))) return false;
  dataForCloudDic() = std::move(summary);
  return true;
}

void UserProperty::LoadUserPropertyFromCloud(const std::string& dataFromCloud) {
  const bool isReadable = LoadCloudData(dataFromCloud);
  // The pointer leads to the shared summary, so a SaveData call before the player answers changes
  // the text on offer.
  floors_above::Cloud->OfferCloudSave(isReadable ? &dataForCloudDic() : nullptr);
}

// Expects an accepted download in the shared summary. It swaps the stored texts only; nothing is
// loaded into the running game.
bool UserProperty::SaveCloudDataToLocal() {
  const std::string local = Store::Get(SAVE_KEY);
  const std::string olderBackup = Store::Get(BACKUP_KEY);
  Store::Set(BACKUP_KEY, local);
  Store::Set(SAVE_KEY, dataForCloudDic().At("SaveData"));
  if (Store::Flush()) return true;

  // Left pending, the swap would slip onto the disk with somebody else's flush.
  Store::Set(SAVE_KEY, local);
  // The older backup was read before the swap overwrote it, so a failed flush costs neither text.
  Store::Set(BACKUP_KEY, olderBackup);
  return false;
}

void UserProperty::OnCancelCloudDownload() {
  floors_above::Screens->RequestResumeGame();
  SetEnableSave();
}
