#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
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

  /// The first file of this name along the search list; an absolute name is taken as it is.
  std::optional<std::string> fullPath(std::string_view name) const;
  bool exists(std::string_view name) const { return fullPath(name).has_value(); }
  std::optional<std::string> read(std::string_view name) const;

 private:
  std::string packagePath_;
  std::string writablePath_;
  std::vector<std::string> searchPaths_;
};

inline Files* gFiles = nullptr;

}  // namespace sg
