#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>

#include "data/BuildInfo.h"
#include "data/FloorsAbove.h"
#include "data/GameData.h"
#include "data/GameHostData.h"
#include "data/UserProperty.h"
#include "data/save/SaveNotices.h"
#include "data/save/SaveRepair.h"
#include "data/save/SaveText.h"
#include "data/save/UpdateRewards.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/crypto/Sha1.h"
#include "engine/storage/Files.h"
#include "engine/storage/Store.h"
#include "engine/text/Format.h"
#include "engine/text/Strings.h"

using engine::Log;
using engine::Store;

namespace {

// Beyond the size of any save, a damaged copy is kept in a file of its own, so that no save has to carry it.
constexpr size_t kLargestKeptInStore = 1 << 20;

// The next save will replace a damaged one, which somebody may yet be able to mend.
void KeepDamaged(const std::string& text) {
  if (text.size() > kLargestKeptInStore) {
    const auto file = engine::Files::Folder() / fmt::format("{}-{}.data", UserProperty::DAMAGED_KEY,
                                                            engine::Sha1Hex(text).substr(0, 8));
    if (!engine::Files::Exists(file)) engine::Files::Write(file, text);
    return;
  }
  for (int number = 1;; ++number) {
    const std::string key = UserProperty::DAMAGED_KEY + std::to_string(number);
    if (Store::Has(key) && Store::Get(key) != text) continue;
    Store::Set(key, text);
    return;
  }
}

// A copy of the save that the start may load, and where it lay.
struct Copy {
  save::eCopy where;
  std::string text;
};

// Every copy there is, in the order in which a start tries them, and each text once.
class Copies {
 public:
  void Add(save::eCopy where, const std::optional<std::string>& text) {
    if (text && std::ranges::none_of(copies, [&](const Copy& copy) { return copy.text == *text; })) {
      copies.push_back({where, *text});
    }
  }

  // Loads the first copy from `first` on that loads, and keeps the damaged ones before it.
  bool LoadFirstWhole(size_t first, bool mends) {
    for (size_t index = first; index < copies.size(); ++index) {
      auto load = save::TryLoad(copies[index].text, mends);
      if (!load) continue;
      for (size_t before = 0; before < index; ++before) KeepDamaged(copies[before].text);
      Use(copies[index], *load);
      return true;
    }
    return false;
  }

  size_t Count() const { return copies.size(); }
  bool IsEmpty() const { return copies.empty(); }

  void KeepAll() const {
    if (copies.empty()) return;
    for (const Copy& copy : copies) KeepDamaged(copy.text);
    Store::FlushInTurn();
  }

 private:
  static void Use(const Copy& copy, const StagedLoad& load) {
    // The store holds the save that was loaded, which the generation before it may now follow.
    if (!load.Mended().empty()) KeepDamaged(copy.text);
    if (Store::Get(UserProperty::SAVE_KEY) != copy.text) Store::Set(UserProperty::SAVE_KEY, copy.text);
    Store::Vouch();
    Store::FlushInTurn();

    load.Commit();
    if (copy.where != save::eCopy::Main) {
      Log::Warning(
          fmt::format("The save could not be read; the {} was loaded instead", save::Named(copy.where)));
    }
    if (!load.Mended().empty()) {
      Log::Warning(fmt::format("The save was mended: {}", fmt::join(load.Mended(), "; ")));
    }
    save::TellOfCopy(copy.where, !load.Mended().empty());
    UserProperty::FinishLoad();
  }

  std::vector<Copy> copies;
};

// The copies in the store's files: the main save and the generation before it.
Copies LocalCopies() {
  using enum save::eCopy;
  Copies copies;
  const auto previous = Store::Found(Store::Generation::Previous, UserProperty::SAVE_KEY);
  if (Store::Has(UserProperty::SAVE_KEY)) {
    const std::string text = Store::Get(UserProperty::SAVE_KEY);
    copies.Add(!Store::ReadNewest() && text == previous ? Previous : Main, text);
  }
  copies.Add(Main, Store::Found(Store::Generation::Newest, UserProperty::SAVE_KEY));
  copies.Add(Previous, previous);
  return copies;
}

// After the archive: its copies in either generation of the store, then anything that can be mended, then
// nothing but a new player.
void LoadAfterArchive(Copies& copies, size_t untried, bool isArchiveLost) {
  copies.Add(save::eCopy::ArchiveInStore, floors_above::Archive->ArchivedIn(Store::Generation::Newest));
  copies.Add(save::eCopy::ArchiveInStore, floors_above::Archive->ArchivedIn(Store::Generation::Previous));
  if (copies.LoadFirstWhole(untried, false) || copies.LoadFirstWhole(0, true)) return;

  copies.KeepAll();
  UserProperty::SetUserToNewPlayer();
  if (!copies.IsEmpty() || Store::WasLost() || isArchiveLost) {
    save::TellOfLostSave();
    save::FinishLoadWhenAnswered();
  }
}

}  // namespace

void UserProperty::LoadUserProperty() {
  engine::Call(BeforeLoad);
  IsLoadProcessFinished = false;
  save::WarnOfFailedWrites();

  auto copies = std::make_shared<Copies>(LocalCopies());
  if (!copies->IsEmpty()) Log::Debug("使用本地存档");
  if (copies->LoadFirstWhole(0, false)) return;

  const size_t untried = copies->Count();
  floors_above::Archive->LoadArchived(
      [copies, untried](std::optional<std::string> archived) {
        Log::Debug("加载云存档成功");
        if (!archived) {
          Log::Debug("不存在云存档");
        } else {
          Log::Debug("使用云存档！！！");
          copies->Add(save::eCopy::Archive, archived);
        }
        LoadAfterArchive(*copies, untried, false);
      },
      [copies, untried] {
        Log::Debug("加载云存档失败");
        LoadAfterArchive(*copies, untried, true);
      });
}

bool UserProperty::LoadLocalData(const std::string& cloudData) {
  const auto load = save::TryLoad(cloudData.empty() ? Store::Get(SAVE_KEY) : cloudData);
  if (!load) return false;

  load->Commit();
  FinishLoad();
  return true;
}

void UserProperty::FinishLoad() {
  save::verifyData();
  SetBeastKnownMaxID();
  save::DataModifyByUpdate();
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

  const int64_t timeStamp = floors_above::Archive->ArchiveVersion();
  Store::Set(SAVE_KEY, text);
  Store::Vouch();
  Store::Set(floors_above::Archive->LocalArchiveVersionKey(), std::to_string(timeStamp));
  Store::FlushInTurn();

  floors_above::Archive->Archive(timeStamp, text, uploadToCloud);
}
