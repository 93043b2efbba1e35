// The manual cloud save. What travels is a summary: the save, and a few figures to recognise it by.
#include <nlohmann/json.hpp>

#include "core/App.h"
#include "core/GameHost.h"
#include "core/pages/Scene_World.h"
#include "core/ui/UIService.h"
#include "data/Localize.h"
#include "data/UserProperty.h"
#include "data/Words.h"
#include "data/save/SaveText.h"
#include "data/save/SaveValues.h"
#include "engine/Application.h"
#include "engine/storage/Store.h"
#include "engine/text/Format.h"
#include "engine/text/ParseJson.h"
#include "engine/text/Strings.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "lobby/SubScene_Lobby.h"
#include "meta/options/UIWindowForCloud.h"

using engine::Format;
using engine::Store;

namespace {

using Summary = Dictionary<std::string, std::string>;

constexpr int kLoadedTitle = 82000971;
constexpr int kServerInfoText = 82000973;
constexpr int kRestartText = 82000977;
constexpr int kFailedTitle = 82000980;
constexpr int kFailedText = 82000982;

struct Figures {
  int64_t level, stage, meat;
  double gold;
  int64_t candy;
  DateTime time;
};

// Throws when one does not read.
Figures FiguresOf(const Summary& summary) {
  auto whole = [&](const char* name) { return engine::ParseNumber<int64_t>(summary.At(name)).value(); };
  const double gold = engine::ParseNumber<double>(summary.At("Gold")).value();
  save::Require(std::isfinite(gold), "its gold is no amount");
  return {whole("Level"), whole("Stage"), whole("Meat"),
          gold,           whole("Egg"),   DateTime::Parse(summary.At("DateTime")).value()};
}

void ShowFailure() {
  auto close = [] {
    App::Instance()->UI->DismissBlocker();
    UserProperty::OnCancelCloudDownload();
  };
  App::Instance()->UI->ShowOneButtonPopup(Localize::Word(kFailedTitle), Localize::Word(kFailedText),
                                          Localize::Word(word::kOk), close, false, 165, 130);
}

void FillComparison(UIWindowForCloud& window, const Summary& summary) {
  const Figures server = FiguresOf(summary);
  window.ServerInfo->SetText(
      Format(Localize::Word(kServerInfoText), summary.At("Device"), Localize::DateLocalize(server.time)));
  window.ServerLevel->SetText(Format("{0:##0}", server.level));
  window.ServerStage->SetText(Format("{0:##0}", server.stage));
  window.ServerMeat->SetText(Format("{0:#,##0}", server.meat));
  window.ServerCandy->SetText(Format("{0:#,##0}", server.candy));
  window.ServerGold->SetText(Localize::Gold(server.gold, true));

  window.LocalLevel->SetText(Format("{0:##0}", UserProperty::AccountLevel));
  window.LocalStage->SetText(Format("{0:##0}", UserProperty::CurrentStage));
  window.LocalMeat->SetText(Format("{0:#,##0}", UserProperty::Meat.Value()));
  window.LocalCandy->SetText(Format("{0:#,##0}", UserProperty::Candy.Value()));
  window.LocalGold->SetText(Localize::Gold(UserProperty::Gold.Value(), true));
}

// The next start loads the new save. Saving stays off until then, or this game would overwrite it.
void ChooseServer(Ref<UIWindowForCloud> window) {
  if (UserProperty::SaveCloudDataToLocal()) {
    App::Instance()->HoldBackKey();
    App::Instance()->UI->ShowOneButtonPopup(Localize::Word(kLoadedTitle), Localize::Word(kRestartText),
                                            Localize::Word(word::kExitGame), engine::Application::Quit, false,
                                            165, 125);
  } else {
    ShowFailure();
  }
  window->Host()->SetActive(false);
}

void ChooseLocal(Ref<UIWindowForCloud> window) {
  UserProperty::OnCancelCloudDownload();
  window->Host()->SetActive(false);
}

void OpenComparison(Ref<UIWindowForCloud> window, const Summary& summary) {
  constexpr float kFadeSpeed = 16;

  FillComparison(*window, summary);
  window->SelectServer->OnClick.Clear();
  window->SelectLocal->OnClick.Clear();
  App::Instance()->UI->FadeInWindow(window->Host(), kFadeSpeed, true, [window] {
    App::Instance()->UI->DismissBlocker();
    window->SelectServer->OnClick.Add([window] { ChooseServer(window); });
    window->SelectLocal->OnClick.Add([window] { ChooseLocal(window); });
  });
}

}  // namespace

Summary& UserProperty::dataForCloudDic() {
  static Summary summary{{"Device", ""}, {"Level", ""}, {"Stage", ""},    {"Meat", ""},
                         {"Gold", ""},   {"Egg", ""},   {"DateTime", ""}, {"SaveData", ""}};
  return summary;
}

std::string UserProperty::GetSaveDataMetaForCloud() {
  Summary& summary = dataForCloudDic();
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
  Summary summary;
  try {
    const Json object = engine::ParseJson(cloudData);
    for (const auto& name : dataForCloudDic().Keys()) summary.Add(name, object.at(name).get<std::string>());
    FiguresOf(summary);
  } catch (const std::exception& error) {
    engine::Log::Warning(Format("The cloud's summary is damaged: {0}", error.what()));
    return false;
  }

  if (!save::TryLoad(summary.At("SaveData"))) return false;
  dataForCloudDic() = std::move(summary);
  return true;
}

void UserProperty::LoadUserPropertyFromCloud(const std::string& dataFromCloud) {
  const bool isReadable = LoadCloudData(dataFromCloud);
  App::Instance()->UI->CallBlocker(true);
  if (!isReadable) return ShowFailure();

  OpenComparison(GameHost::Bind->Lobby->CloudCheckWindow, dataForCloudDic());
}

bool UserProperty::SaveCloudDataToLocal() {
  const std::string local = Store::Get(SAVE_KEY);
  const std::string olderBackup = Store::Get(BACKUP_KEY);
  Store::Set(BACKUP_KEY, local);
  Store::Set(SAVE_KEY, dataForCloudDic().At("SaveData"));
  if (Store::Flush()) return true;

  // Left pending, the swap would slip onto the disk with somebody else's flush.
  Store::Set(SAVE_KEY, local);
  Store::Set(BACKUP_KEY, olderBackup);
  return false;
}

void UserProperty::OnCancelCloudDownload() {
  App::Instance()->RequestResumeGame();
  SetEnableSave();
}
