/*
 * Resolves file names against an ordered list of folders and remembers each answer, including that
 * a name was not found. Reading and existence checks both go through fullPath, which asks the disk
 * only for names it has no answer for. The answers are dropped when the list is changed or
 * fileChanges returns a new value.
 */
#include "engine/files/Files.h"

#include <algorithm>

#include "engine/base/FileIo.h"

namespace sg {
namespace {

namespace fs = std::filesystem;

std::string withSlash(const fs::path& folder) {
  // Joining an empty name adds the closing slash, and normalising folds dots: "a/./b" becomes
  // "a/b/". Equal folders thus compare equal as strings, and a name can be appended directly.
  return (folder / "").lexically_normal();
}

std::string canonicalFolder(const fs::path& folder) {
  return withSlash(fs::weakly_canonical(fs::absolute(folder)));
}

bool isFile(const std::string& path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

}  // namespace

Files::Files(const fs::path& packageFolder, const fs::path& writableFolder)
    : packagePath_(canonicalFolder(packageFolder)),
      writablePath_(canonicalFolder(writableFolder)),
      searchPaths_{packagePath_} {
  createFolders(writablePath_);
}

void Files::addSearchPath(std::string_view folder, bool front) {
  // A new folder can change which file a remembered name leads to.
  found_.clear();
  // An absolute folder replaces the package path in this join.
  const std::string path = withSlash(fs::path(packagePath_) / folder);
  if (front) {
    std::erase(searchPaths_, path);
    searchPaths_.insert(searchPaths_.begin(), path);
  } else if (std::ranges::find(searchPaths_, path) == searchPaths_.end()) {
    searchPaths_.push_back(path);
  }
}

std::optional<std::string> Files::fullPath(std::string_view name) const {
  // Each miss along the list is a call to the system, and a popup asks for hundreds of names.
  if (foundAtChange_ != fileChanges()) {
    found_.clear();
    foundAtChange_ = fileChanges();
  }
  if (const auto known = found_.find(name); known != found_.end()) return known->second;
  return found_.emplace(name, search(name)).first->second;
}

std::optional<std::string> Files::search(std::string_view name) const {
  // The system would end the path at the zero byte and look up a different, shorter name.
  if (name.find('\0') != std::string_view::npos) return std::nullopt;
  if (name.starts_with('/')) {
    const std::string path(name);
    return isFile(path) ? std::optional(path) : std::nullopt;
  }
  // Copied for each folder, because append changes the string.
  for (std::string path : searchPaths_) {
    if (isFile(path.append(name))) return path;
  }
  return std::nullopt;
}

std::optional<std::string> Files::read(std::string_view name) const {
  const auto path = fullPath(name);
  return path ? readFile(*path) : std::nullopt;
}

}  // namespace sg
