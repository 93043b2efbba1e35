/*
 * Brings one package version into its own cache folder and lays it over the shipped package.
 * FetchManifest comes first, since WasRefused, Download and CheckAndMount work from the manifest
 * it stores. Download starts several workers that share the queue and Error, and CheckAndMount
 * then judges the result. The static Mount functions serve a copy that was kept earlier and hash
 * its files again before using it.
 */
#include "engine/package/PackageUpdate.h"

#include "engine/base/Log.h"
#include "engine/crypto/Sha1.h"
#include "engine/net/WebRequest.h"
#include "engine/package/Package.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr int64_t kReportedBytes = 16 << 10;
constexpr size_t kLargestManifest = 16 << 20;

fs::path cacheFolder() { return Files::Folder() / "packages"; }
// The version and the manifest's hash of the last package that was refused.
fs::path refusedFile() { return cacheFolder() / "refused"; }

std::optional<Manifest> manifestIn(const fs::path& folder) {
  return Manifest::Parse(Files::Read(folder / Manifest::kFileName).value_or(""));
}

// A kept file counts only when it is sound, since it would hide the shipped one.
std::deque<std::string> lacking(const Manifest& manifest, const fs::path& folder) {
  // Without a readable shipped manifest nothing counts as shipped, so every file that is not kept
  // is listed.
  const Manifest shipped = manifestIn(Package::ShippedFolder()).value_or(Manifest());
  std::deque<std::string> names;
  for (const auto& [name, entry] : manifest.files) {
    bool isShipped = shipped.files.contains(name) && shipped.files.at(name) == entry;
    // A kept file is listed when it does not match, even if the shipped one would do. An absent
    // file is listed only when the shipped manifest has no equal entry.
    if (Files::Exists(folder / name) ? !entry.Matches(folder / name) : !isShipped) names.push_back(name);
  }
  return names;
}

// Throws the copy away, and remembers it so that it is not fetched again.
void refuse(const std::string& version, const std::string& manifestText) {
  std::error_code ignored;
  fs::remove_all(cacheFolder() / version, ignored);
  // The hash is stored with the version, so a changed manifest under the same version is not taken
  // for the refused one.
  Files::Write(refusedFile(), version + " " + Sha1Hex(manifestText));
}

// What a download that failed leaves is kept for the next, but for folders with nothing in them.
void removeEmptyFolders(const fs::path& folder) {
  std::error_code ignored;
  for (const auto& entry : fs::directory_iterator(folder, ignored)) {
    // Inner folders go first, so a folder that held only empty folders is itself empty by the test
    // below. Links are not followed, which keeps the walk inside this tree.
    if (entry.is_directory(ignored) && !entry.is_symlink(ignored)) removeEmptyFolders(entry.path());
  }
  if (fs::is_empty(folder, ignored)) fs::remove(folder, ignored);
}

}  // namespace

PackageUpdate::PackageUpdate(std::string hostFolder, std::string version)
    : hostFolder(std::move(hostFolder)), version(std::move(version)) {
  // The member is tested, because the parameter of the same name has been moved from. The version
  // becomes a folder name that refuse deletes with all its contents, so it must be a single plain
  // step.
  if (!IsPlainName(this->version)) throw std::invalid_argument("A package version must be a plain name");
}

bool PackageUpdate::Mount(const std::string& version) {
  fs::path folder = cacheFolder() / version;
  auto manifest = IsPlainName(version) ? manifestIn(folder) : std::nullopt;
  if (!manifest || !lacking(*manifest, folder).empty()) return false;
  Package::SetOverlay(folder);
  return true;
}

bool PackageUpdate::Mount(const std::string& version, const Check& check) {
  const fs::path folder = cacheFolder() / version;
  auto manifest = IsPlainName(version) ? manifestIn(folder) : std::nullopt;
  if (!manifest || !lacking(*manifest, folder).empty()) return false;
  // The check sees only a copy whose files have already matched the manifest.
  if (std::string fault = check(folder); !fault.empty()) {
    Log::Warning("The kept package " + version + " is refused: " + fault);
    // The text is read again because the hash must cover the manifest's exact bytes, as WasRefused
    // computes it.
    refuse(version, *Files::Read(folder / Manifest::kFileName));
    return false;
  }
  return Mount(version);
}

void PackageUpdate::ForgetAllBut(const std::string& version) {
  std::error_code ignored;
  for (const auto& kept : fs::directory_iterator(cacheFolder(), ignored)) {
    // The refusal record lies in the same folder and must outlive the copies.
    if (kept.path().filename() != version && kept.path() != refusedFile()) fs::remove_all(kept, ignored);
  }
}

Routine PackageUpdate::FetchManifest(std::string name, int timeOut) {
  WebRequest request({.url = hostFolder + "/" + name, .timeOut = timeOut, .largest = kLargestManifest});
  co_await request.Done();
  auto parsed = Manifest::Parse(request.Body);
  // An error of the exchange wins over a malformed manifest, which is often just its consequence.
  Error = request.Error.empty() && !parsed ? "The manifest is malformed" : request.Error;
  // After a failure the manifest is empty, so no entries of an earlier one linger.
  manifest = parsed.value_or(Manifest());
  manifestText = request.Body;
}

bool PackageUpdate::WasRefused() const {
  return Files::Read(refusedFile()) == version + " " + Sha1Hex(manifestText);
}

Routine PackageUpdate::Download(Limits limits, std::function<void(int64_t, int64_t)> progress) {
  // However it ends, stopped on the way included, and after its workers.
  struct Tidy {
    fs::path folder;
    ~Tidy() { removeEmptyFolders(folder); }
  } tidy{cacheFolder() / version};
  // Sound files from an earlier attempt are not queued, so the total covers only what is still to
  // come.
  queue = lacking(manifest, cacheFolder() / version);
  int64_t done = 0, reported = 0, total = 0;
  for (const auto& name : queue) total += manifest.files.at(name).size;

  // A failed attempt comes back as a negative count, and reported falls with done. If 20 KiB were
  // reported and then taken back, both return to 0 and the next report is due after 16 KiB, not
  // after 36.
  auto arriving = [&](int64_t bytes, bool isWhole) {
    done += bytes;
    reported = std::min(reported, done);
    if (isWhole || done - reported >= kReportedBytes) progress(reported = done, total);
  };
  // They use this routine's locals, so they end with it.
  struct Workers : std::vector<RoutineHandle> {
    ~Workers() {
      for (const auto& worker : *this) worker.Stop();
    }
  } workers;
  // A worker stops as soon as Error is set, so an Error left from an earlier step would keep the
  // queue from being fetched.
  for (int i = 0; i < limits.downloads; ++i)
    workers.push_back(StartGlobalRoutine(downloadQueued(limits, arriving)));
  for (const auto& worker : workers) co_await worker;

  // The manifest goes last: it marks the copy as complete.
  if (Error.empty() && !Files::Write(cacheFolder() / version / Manifest::kFileName, manifestText)) {
    Error = "The package cannot be stored";
  }
}

bool PackageUpdate::CheckAndMount(const Check& check) {
  const fs::path folder = cacheFolder() / version;
  if (std::string fault = check(folder); !fault.empty()) {
    Error = "The package that came is refused: " + fault;
    refuse(version, manifestText);
    return false;
  }
  // A copy that is merely incomplete is not recorded as refused, so its sound files can serve
  // another Download.
  if (!Mount(version)) {
    Error = "The package that came is incomplete";
    return false;
  }
  Files::Delete(refusedFile());
  return true;
}

Routine PackageUpdate::downloadQueued(Limits limits, std::function<void(int64_t, bool)> arriving) {
  // When one file fails for good, the other workers still finish the file they are on, then take
  // no more.
  while (!queue.empty() && Error.empty()) {
    std::string name = queue.front();
    // No co_await falls between reading the front name and removing it, so another worker cannot
    // take the same file in between.
    queue.pop_front();
    const Manifest::Entry& entry = manifest.files.at(name);
    bool isKept = false;
    // The first try is not a retry: with retries at 2 there are up to three attempts.
    for (int attempt = 0; attempt <= limits.retries && !isKept; ++attempt) {
      // File, hash and count start afresh for each attempt. They are declared before the request
      // because its sink refers to them, and so they outlive it.
      NewFile file(cacheFolder() / version / name);
      Sha1 hash;
      int64_t got = 0;
      WebRequest request({.url = hostFolder + "/" + name,
                          .timeOut = limits.timeOut,
                          .largest = static_cast<size_t>(entry.size),
                          .sink = [&](std::string_view bytes) {
                            got += std::ssize(bytes);
                            hash.Add(bytes);
                            arriving(std::ssize(bytes), false);
                            return file.Append(bytes);
                          }});
      co_await request.Done();
      // Commit stands last, so it is reached only once the length and the hash agree with the
      // manifest.
      isKept = request.Error.empty() && got == entry.size && hash.Hex() == entry.sha1 && file.Commit();
      if (!isKept) arriving(-got, false);
    }
    if (isKept) {
      arriving(0, true);
    } else {
      Error = name + " did not arrive whole";
    }
  }
}

}  // namespace engine
