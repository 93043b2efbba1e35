#include "engine/package/PackageUpdate.h"

#include "engine/net/WebRequest.h"
#include "engine/package/Package.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

fs::path cacheFolder() { return Files::Folder() / "packages"; }

std::optional<Manifest> manifestIn(const fs::path& folder) {
  return Manifest::Parse(Files::Read(folder / Manifest::kFileName).value_or(""));
}

// A kept file counts only when it is sound, since it would hide the shipped one.
std::deque<std::string> lacking(const Manifest& manifest, const fs::path& folder) {
  const Manifest shipped = manifestIn(Package::ShippedFolder()).value_or(Manifest());
  std::deque<std::string> names;
  for (const auto& [name, entry] : manifest.files) {
    bool isShipped = shipped.files.contains(name) && shipped.files.at(name) == entry;
    if (Files::Exists(folder / name) ? !entry.Matches(Files::Read(folder / name)) : !isShipped)
      names.push_back(name);
  }
  return names;
}

}  // namespace

PackageUpdate::PackageUpdate(std::string hostFolder, std::string version)
    : hostFolder(std::move(hostFolder)), version(std::move(version)) {
  if (!IsPlainName(this->version)) throw std::invalid_argument("A package version must be a plain name");
}

bool PackageUpdate::Mount(const std::string& version) {
  fs::path folder = cacheFolder() / version;
  auto manifest = IsPlainName(version) ? manifestIn(folder) : std::nullopt;
  if (!manifest || !lacking(*manifest, folder).empty()) return false;
  Package::SetOverlay(folder);
  return true;
}

void PackageUpdate::ForgetAllBut(const std::string& version) {
  std::error_code ignored;
  for (const auto& kept : fs::directory_iterator(cacheFolder(), ignored)) {
    if (kept.path().filename() != version) fs::remove_all(kept, ignored);
  }
}

Routine PackageUpdate::FetchManifest(std::string name, int timeOut) {
  WebRequest request({.url = hostFolder + "/" + name, .timeOut = timeOut});
  co_await request.Done();
  auto parsed = Manifest::Parse(request.Body);
  Error = request.Error.empty() && !parsed ? "The manifest is malformed" : request.Error;
  manifest = parsed.value_or(Manifest());
  manifestText = request.Body;
}

Routine PackageUpdate::Download(Limits limits, std::function<void(int64_t, int64_t)> progress) {
  queue = lacking(manifest, cacheFolder() / version);
  int64_t done = 0, total = 0;
  for (const auto& name : queue) total += manifest.files.at(name).size;

  // They use this routine's locals, so they end with it.
  struct Workers : std::vector<RoutineHandle> {
    ~Workers() {
      for (const auto& worker : *this) worker.Stop();
    }
  } workers;
  for (int i = 0; i < limits.downloads; ++i) {
    workers.push_back(
        StartGlobalRoutine(downloadQueued(limits, [&](int64_t size) { progress(done += size, total); })));
  }
  for (const auto& worker : workers) co_await worker;

  // The manifest goes last: it marks the copy as complete.
  if (Error.empty() && !Files::Write(cacheFolder() / version / Manifest::kFileName, manifestText)) {
    Error = "The package cannot be stored";
  }
}

Routine PackageUpdate::downloadQueued(Limits limits, std::function<void(int64_t)> arrived) {
  while (!queue.empty() && Error.empty()) {
    std::string name = queue.front();
    queue.pop_front();
    const Manifest::Entry& entry = manifest.files.at(name);
    bool isKept = false;
    for (int attempt = 0; attempt <= limits.retries && !isKept; ++attempt) {
      WebRequest request({.url = hostFolder + "/" + name, .timeOut = limits.timeOut});
      co_await request.Done();
      isKept = request.Error.empty() && entry.Matches(request.Body) &&
               Files::Write(cacheFolder() / version / name, request.Body);
    }
    if (isKept) {
      arrived(entry.size);
    } else {
      Error = name + " did not arrive whole";
    }
  }
}

}  // namespace engine
