// Operations on file paths.
#pragma once

#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

class PathHelper {
 public:
  // Every file at or below `path`: a folder's own files, then its subfolders. An empty extension takes all. A
  // folder whose path `except` matches is left out, with everything below it.
  static std::vector<std::string> GetPathListByFileExtension(const std::string& path,
                                                             const std::string& extension,
                                                             const std::optional<std::regex>& except = {});

  static std::string AssetPathByResourcePath(const std::string& resourcePath);
  static std::string GetResourcePath(const std::string& originPath);
  static std::string GetFullPersistantPath(const std::string& relativePath, const std::string& fileName);

  // Makes the folder in which the file `path` would lie.
  static void CreateDirectoryIfNotExist(const std::string& path);
  static bool ByteArrayToFile(const std::string& path, std::string_view bytes);
  static bool IsExistFile(const std::string& filePath);
};

namespace Pellowick {

class PathHelper : public ::PathHelper {
 public:
  // No resource is looked up this way, so there is never an answer.
  static std::optional<std::string> GetResourcePathWithoutExtension(const std::string&) {
    return std::nullopt;
  }
};

}  // namespace Pellowick
