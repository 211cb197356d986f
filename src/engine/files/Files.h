#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace sg {

/// Finds the game's files through an ordered list of folders, and knows where the game may write.
/// Writing itself is `engine/base/FileIo.h`.
class Files {
 public:
  /// Creates the writable folder when it is missing. The search list starts with the package folder alone.
  Files(const std::filesystem::path& packageFolder, const std::filesystem::path& writableFolder);

  /// Both are canonical and end in "/".
  const std::string& getPackagePath() const { return packagePath_; }
  const std::string& getWritablePath() const { return writablePath_; }

  /// A relative folder lies in the package. A folder that is listed already moves to the front, or stays put.
  void addSearchPath(std::string_view folder, bool front = false);
  /// Absolute, each ending in "/", in the order in which they are searched.
  const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }

  /// The first file of this name along the search list; an absolute name is taken as it is. What was found
  /// is remembered until the search list or the game's files change (`fileChanges`).
  std::optional<std::string> fullPath(std::string_view name) const;
  bool exists(std::string_view name) const { return fullPath(name).has_value(); }
  std::optional<std::string> read(std::string_view name) const;

 private:
  std::optional<std::string> search(std::string_view name) const;

  struct NameHash : std::hash<std::string_view> {
    using is_transparent = void;
  };

  std::string packagePath_;
  std::string writablePath_;
  std::vector<std::string> searchPaths_;
  mutable std::unordered_map<std::string, std::optional<std::string>, NameHash, std::equal_to<>> found_;
  mutable uint64_t foundAtChange_ = 0;
};

inline Files* gFiles = nullptr;

}  // namespace sg
