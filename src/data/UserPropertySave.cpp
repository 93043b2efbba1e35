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

using engine::Log;
using engine::Store;

namespace {

constexpr auto kSaveTimeKey = "LocalArchieveVersion";
// TODO(join AdManager): constexpr auto kArchiveKey = "NIMBRASDK_CLOUDARCHIEVE";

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

void OnArchiveRead(int64_t version, const std::string& content, bool hasLostSave) {
  Log::Debug("加载云存档成功");
  if (version == 0) {
    Log::Debug("不存在云存档");
    StartAnew(hasLostSave);
    return;
  }

  Log::Debug("使用云存档！！！");
  if (content.empty() || !UserProperty::LoadLocalData(content)) {
    KeepDamaged(content);
    StartAnew(true);
  }
}

[[maybe_unused]] void OnArchiveFailed(const std::string& /*error*/) {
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

  // TODO(join AdManager): in place of the next line, and without [[maybe_unused]] above:
  // AdManager::Instance()->LoadCloudArchieve(kArchiveKey, [hasLostSave](const CloudArchiveGetDateResult&
  // entry) { OnArchiveRead(entry.Version, entry.Content, hasLostSave); }, OnArchiveFailed);
  OnArchiveRead(0, "", hasLostSave);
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

void UserProperty::SaveData(bool saveCurrentTime, [[maybe_unused]] bool uploadToCloud) {
  if (!enableSave) return;
  if (saveCurrentTime) LastSavedTime = engine::Clock::UtcNow();

  const std::string text = save::Encipher(GetSaveObject());
  dataForCloudDic().Set("SaveData", text);
  Log::Debug(engine::Format("存档大小 {0}KB", static_cast<float>(text.size()) / 1024));

  // TODO(join AdManager): take the stamp from AdManager::GetTimeStamp()
  const int64_t timeStamp = engine::Clock::UtcNow().UnixSeconds();
  Store::Set(SAVE_KEY, text);
  Store::Set(kSaveTimeKey, std::to_string(timeStamp));
  Store::Flush();

  // TODO(join AdManager): AdManager::Instance()->SetCloudArchieve(kArchiveKey, timeStamp, text);
  // TODO(join AdManager): if (uploadToCloud) AdManager::Instance()->UploadCloudArchieve();
}
