#include "core/assets/ResLoader.h"

#include "core/NJson.h"
#include "data/Encrypt.h"
#include "data/GameData.h"
#include "data/KeyStore.h"
#include "data/ParseInfo.h"
#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/net/WebRequest.h"
#include "engine/package/Package.h"
#include "engine/package/PackageUpdate.h"
#include "engine/render/ArtIndex.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"

namespace KestruneTools {
namespace {

using namespace engine;

constexpr char kPackage[] = "AllAssets";
constexpr char kLocalVersion[] = "LocalVersion";
constexpr int kRecordTimeOut = 5;
constexpr size_t kLargestRecord = 64 << 10;
constexpr PackageUpdate::Limits kLimits{.downloads = 10, .retries = 3, .timeOut = 60};
// A host that has moved nothing forward for this long is given up, and the game goes on without it.
constexpr std::chrono::seconds kLongestStall{5};
// Nor may one that moves ever so little hold the start for longer than this, all steps together.
constexpr std::chrono::seconds kLongestUpdate{30};

std::string endpoint() { return Settings::Text("addresses/remoteConfig"); }

// What the shipped package passes before it is shipped, and the start-up reads from it: the list of sounds,
// the art with every page that came, and the tables with their check. A line fit for the player, or nothing.
std::string checkPackage(const std::filesystem::path& folder) {
  try {
    auto read = std::bind_front(&Package::ReadFrom, folder);
    AudioClip::CheckIndex(read(AudioClip::kIndexFile));
    ArtIndex::Check(read, [&](const std::string& name) { return !Files::Exists(folder / name); });
    Encryption::Encrypt::SetDummy(read(ParseInfo::PathOf(KeyStore::kAssetName)));
    GameData::TableAssets tables;
    for (eTable table : EnumValues<eTable>()) tables.Add(table, read(ParseInfo::PathOf(EnumName(table))));
    if (!GameData().ParseTables(tables)) return "its data tables fail their check";
  } catch (const std::exception& error) {
    return error.what();
  }
  return "";
}

}  // namespace

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ResLoader::VersionData, version, resVersion)

// A kept package passes the check again, since the build that took it may have checked less.
void ResLoader::MountLocalVersion() {
  auto version = GetLocalVersion();
  if (!endpoint().empty() && version && PackageUpdate::Mount(*version, checkPackage)) {
    PackageUpdate::ForgetAllBut(*version);
  }
}

std::optional<std::string> ResLoader::GetLocalVersion() {
  return Files::Read(Files::Folder() / kLocalVersion);
}

void ResLoader::SaveLocalVersion(const std::string& version) {
  Files::Write(Files::Folder() / kLocalVersion, version);
}

Routine ResLoader::run() {
  if (!endpoint().empty()) {
    progressed();
    const auto began = SteadyClock::now();
    const RoutineHandle update = StartRoutine(bringUpToDate());
    co_await WaitUntil([this, update, began] {
      const auto now = SteadyClock::now();
      return !update.IsRunning() || now > lastProgress + kLongestStall || now > began + kLongestUpdate;
    });
    if (update.IsRunning()) {
      update.Stop();
      Log::Warning(
          SteadyClock::now() > lastProgress + kLongestStall
              ? fmt::format("The package host moved nothing forward for {} seconds; going on without it",
                            kLongestStall.count())
              : fmt::format("The package took longer than {} seconds to come; going on without it",
                            kLongestUpdate.count()));
    }
  }
  LoadAllAssets();
}

Routine ResLoader::bringUpToDate() {
  co_await InitializePackage();
  if (!hostFolder.empty()) co_await UpdatePackageVersion();
}

void ResLoader::progressed() { lastProgress = SteadyClock::now(); }

Routine ResLoader::InitializePackage() {
  WebRequest request({.url = endpoint() + "/Games/vekt/android/versionData3",
                      .timeOut = kRecordTimeOut,
                      .largest = kLargestRecord});
  co_await request.Done();
  progressed();
  if (request.Error.empty()) versionData = NJson::FromJson<VersionData>(request.Body).value_or(VersionData());

  if (IsPlainName(versionData.version) && IsPlainName(versionData.resVersion)) {
    Log::Debug("CDN资源版本 " + versionData.version + "/" + versionData.resVersion);
    hostFolder = endpoint() + "/Games/vekt/android/" + versionData.version;
    Log::Debug("资源包初始化成功！");
  } else {
    Log::Warning("资源包初始化失败：" +
                 (request.Error.empty() ? "the host named no usable version" : request.Error));
  }
}

Routine ResLoader::UpdatePackageVersion() {
  WebRequest request({.url = fmt::format("{}/{}.version?{}", hostFolder, kPackage, Clock::UtcNow().Ticks),
                      .timeOut = kLimits.timeOut,
                      .largest = kLargestRecord});
  co_await request.Done();
  progressed();
  if (request.Error.empty()) {
    co_await UpdatePackageManifest();
  } else {
    Log::Warning("The package's version: " + request.Error);
  }
}

Routine ResLoader::UpdatePackageManifest() {
  const std::string& version = versionData.resVersion;
  PackageUpdate update(hostFolder, version);
  co_await update.FetchManifest(fmt::format("{}_{}.json", kPackage, version), kLimits.timeOut);
  progressed();
  if (update.Error.empty()) {
    Log::Debug("本地版本号: " + GetLocalVersion().value_or("") + " 服务器版本号 " + version);
    if (GetLocalVersion() == version && PackageUpdate::Mount(version)) {
      Log::Debug("版本一致 无需更新");
    } else if (update.WasRefused()) {
      Log::Warning("The host still offers the package " + version +
                   " that was refused; keeping the one in use");
    } else {
      co_await update.Download(kLimits, std::bind_front(&ResLoader::OnDownloadProgressUpdateFunction, this));
      if (update.Error.empty() && update.CheckAndMount(checkPackage)) {
        Log::Debug("资源下载成功");
        SaveLocalVersion(version);
      }
    }
  }
  if (!update.Error.empty()) Log::Warning("The package was not updated: " + update.Error);
}

// Downloading fills the first half of the bar, in hundredths.
void ResLoader::OnDownloadProgressUpdateFunction(int64_t currentBytes, int64_t totalBytes) {
  progressed();
  if (totalBytes > 0)
    process =
        std::trunc(static_cast<float>(currentBytes) * 0.5f / static_cast<float>(totalBytes) * 100) / 100;
}

// Assets are read when first asked for, so the bar's second half takes no time.
void ResLoader::LoadAllAssets() {
  loadAllAssetsDone = true;
  process = 1;
  Log::Debug(fmt::format("资源加载完成, 用时{0}", Clock::Time()));
}

}  // namespace KestruneTools
