/*
 * Lists files below a folder, converts between asset and resource paths, and builds and checks
 * paths for stored files. The conversions work on text alone and never look at the disk, so a path
 * they return need not exist.
 */
#include "core/PathHelper.h"

#include <filesystem>

#include "engine/storage/Files.h"
#include "engine/text/Strings.h"

namespace fs = std::filesystem;

namespace {

constexpr auto kResourceFolder = "Assets/Resources/";

void TraverseToGetExtensionPaths(const fs::path& folder, const std::string& extension,
                                 const std::optional<std::regex>& except, std::vector<std::string>& paths) {
  // This test runs for the starting folder too, so one that is missing or excluded gives an empty
  // list rather than an error.
  if (!fs::is_directory(folder) || (except && std::regex_search(folder.string(), *except))) return;

  // Subfolders wait until the loop is over, which keeps a folder's own files ahead of deeper ones.
  std::vector<fs::path> subfolders;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.is_directory()) {
      // The extension comes without its dot, and case matters: "png" takes "a.png" but not
      // "a.PNG".
      subfolders.push_back(entry.path());
    } else if (extension.empty() || entry.path().string().ends_with("." + extension)) {
      paths.push_back(engine::Replace(entry.path().string(), "\\", "/"));
    }
  }
  for (const auto& subfolder : subfolders) TraverseToGetExtensionPaths(subfolder, extension, except, paths);
}

}  // namespace

std::vector<std::string> PathHelper::GetPathListByFileExtension(const std::string& path,
                                                                const std::string& extension,
                                                                const std::optional<std::regex>& except) {
  std::vector<std::string> paths;
  TraverseToGetExtensionPaths(path, extension, except, paths);
  return paths;
}

std::string PathHelper::AssetPathByResourcePath(const std::string& resourcePath) {
  return kResourceFolder + resourcePath;
}

std::string PathHelper::GetResourcePath(const std::string& originPath) {
  return engine::Replace(originPath, kResourceFolder, "");
}

// Slashes are added only where needed: "save" and "a.txt" give the folder plus "/save/a.txt", an
// empty path and "a.txt" give "/a.txt", and two empty strings give the folder itself.
std::string PathHelper::GetFullPersistantPath(const std::string& relativePath, const std::string& fileName) {
  std::string path = engine::Files::Folder().string();
  if (!relativePath.starts_with('/') && !(relativePath.empty() && fileName.empty())) path += '/';
  path += relativePath;
  if (!fileName.empty() && !path.ends_with('/')) path += '/';
  return path + fileName;
}

void PathHelper::CreateDirectoryIfNotExist(const std::string& path) {
  // "a/b/c.txt" makes "a/b", while a bare file name has no parent and makes nothing.
  if (const auto folder = fs::path(path).parent_path(); !folder.empty()) engine::Files::MakeFolder(folder);
}

bool PathHelper::ByteArrayToFile(const std::string& path, std::string_view bytes) {
  return engine::Files::Write(path, bytes);
}

bool PathHelper::IsExistFile(const std::string& filePath) {
  // With an error code the check returns false where it would otherwise throw. A directory is
  // false as well.
  std::error_code unreadable;
  return fs::is_regular_file(filePath, unreadable);
}
