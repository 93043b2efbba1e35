#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/GameHost.h"
#include "core/pages/BuildInfo.h"
#include "data/GameData.h"
#include "data/UserProperty.h"
#include "data/save/SaveNotices.h"
#include "data/save/SaveRepair.h"
#include "data/save/SaveText.h"
#include "data/save/UpdateRewards.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/storage/Store.h"
#include "engine/text/Format.h"
#include "engine/text/Strings.h"
#include "platform/AdManager.h"

using engine::Log;
using engine::Store;

namespace {

// The next save will replace a damaged one, which somebody may yet be able to mend. Should this flush fail,
// the copy still reaches the disk no later than that save.
void KeepDamaged(const std::string& text) {
  for (int number = 1;; ++number) {
    const std::string key = UserProperty::DAMAGED_KEY + std::to_string(number);
    if (Store::Has(key) && Store::Get(key) != text) continue;
    Store::Set(key, text);
    Store::Flush();
    return;
  }
}

void StartAnew(bool hasLostSave) {
  UserProperty::SetUserToNewPlayer();
  if (hasLostSave) {
    save::TellOfLostSave();
    save::FinishLoadWhenAnswered();
  }
}

void OnArchiveRead(const CloudArchiveGetDateResult& entry, bool hasLostSave) {
  Log::Debug("加载云存档成功");
  if (entry.Version == 0) {
    Log::Debug("不存在云存档");
    StartAnew(hasLostSave);
    return;
  }

  Log::Debug("使用云存档！！！");
  if (entry.Content.empty() || !UserProperty::LoadLocalData(entry.Content)) {
    KeepDamaged(entry.Content);
    StartAnew(true);
  }
}

void OnArchiveFailed(const std::string& /*error*/) {
  Log::Debug("加载云存档失败");
  StartAnew(true);
}

}  // namespace

void UserProperty::LoadUserProperty() {
  engine::Call(BeforeLoad);
  IsLoadProcessFinished = false;
  save::WarnOfFailedWrites();

  bool hasLostSave = Store::WasLost();
  if (Store::Has(SAVE_KEY)) {
    Log::Debug("使用本地存档");
    if (LoadLocalData("")) return;
    KeepDamaged(Store::Get(SAVE_KEY));
    hasLostSave = true;
  }

  AdManager::Instance()->LoadCloudArchieve(
      AdManager::CloudArchieve,
      [hasLostSave](const CloudArchiveGetDateResult& entry) { OnArchiveRead(entry, hasLostSave); },
      OnArchiveFailed);
}

bool UserProperty::LoadLocalData(const std::string& cloudData) {
  const auto load = save::TryLoad(cloudData.empty() ? Store::Get(SAVE_KEY) : cloudData);
  if (!load) return false;

  load->Commit();
  save::verifyData();
  SetBeastKnownMaxID();
  save::DataModifyByUpdate();
  return true;
}

void UserProperty::SetUserToNewPlayer() {
  Tutorial = -1;
  CurrentStage = 1;
  MaxClearStage = 1;
  CreatorStack = 3;
  EquipUnlockInvenSlotCount = 5;
  AccountLevel = 1;
  Candy.SetValue(0);
  Gold.SetValue(50);
  Meat.SetValue(5);
  ClearAllStage = -1;
  SetBeastDiscovery(GameHost::GameDB->BeastKeyIDList.at(0));
  LastSavedTime = engine::Clock::UtcNow();
  IsLoadProcessFinished = true;
}

int UserProperty::LoadedSaveVersionInt() {
  if (cachedSaveVersionInt <= 0) {
    const int loaded = engine::ParseNumber<int>(LoadedSaveVersion).value_or(BuildInfo::BundleVersion);
    cachedSaveVersionInt = std::max(BuildInfo::BundleVersion, loaded);
  }
  return cachedSaveVersionInt;
}

Json UserProperty::GetSaveObject() {
  Json wholeSaveData = Json::object();
  for (const auto* version : saveLoadByVersions()) version->Save(wholeSaveData);
  return wholeSaveData;
}

void UserProperty::SaveData(bool saveCurrentTime, bool uploadToCloud) {
  if (!enableSave) return;
  if (saveCurrentTime) LastSavedTime = engine::Clock::UtcNow();

  const std::string text = save::Encipher(GetSaveObject());
  dataForCloudDic().Set("SaveData", text);
  Log::Debug(engine::Format("存档大小 {0}KB", static_cast<float>(text.size()) / 1024));

  const int64_t timeStamp = AdManager::GetTimeStamp();
  Store::Set(SAVE_KEY, text);
  Store::Set(AdManager::LocalArchieveVersion, std::to_string(timeStamp));
  Store::Flush();

  AdManager::Instance()->SetCloudArchieve(AdManager::CloudArchieve, timeStamp, text);
  if (uploadToCloud) AdManager::Instance()->UploadCloudArchieve();
}
