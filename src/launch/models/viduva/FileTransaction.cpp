#include "launch/models/viduva/FileTransaction.h"

#include <filesystem>
#include <functional>
#include <system_error>
#include <utility>

#include <fmt/format.h>

#include "engine/base/FileIo.h"
#include "engine/base/Reversed.h"
#include "launch/utils/LaunchLog.h"

namespace sg::launch {
namespace {

namespace fs = std::filesystem;

bool isFile(const fs::path& path) {
  std::error_code error;
  return fs::is_regular_file(fs::symlink_status(path, error));
}

bool isFolder(const fs::path& path) {
  std::error_code error;
  return fs::is_directory(fs::symlink_status(path, error));
}

/// A free name beside `path`, in the same folder so that moving there is a rename, and short whatever the
/// length of the name.
fs::path freeNameBeside(const fs::path& path) {
  const size_t hash = std::hash<std::string>{}(path.filename().string());
  for (int count = 0;; ++count) {
    fs::path aside = path.parent_path() / fmt::format(".{:016x}.{}.aside~", hash, count);
    if (!pathExists(aside)) return aside;
  }
}

bool moveTo(const fs::path& from, const fs::path& to) {
  std::error_code error;
  fs::rename(from, to, error);
  return !error;
}

}  // namespace

FileTransaction::~FileTransaction() {
  for (const auto& [path, bytes, wasInTheWay, folderAside] : reversed(replaced_)) {
    if (folderAside) {
      // The file that took the folder's place is undone by now.
      if (!removePath(path) || !moveTo(*folderAside, path)) print_launch("can't restore folder:{}", path);
      continue;
    }
    // The folder that took the file's place holds only what this transaction wrote, which is undone by now.
    const bool isCleared = !wasInTheWay || removePath(path);
    const bool isRestored = isCleared && (bytes ? replaceFile(path, *bytes) : removePath(path));
    if (!isRestored) print_launch("can't restore file:{}", path);
  }
}

bool FileTransaction::write(const std::string& path, std::string_view bytes) {
  if (!makeRoomFor(path)) return false;
  if (isFolder(path) && !putFolderAside(path)) return false;
  auto before = readFile(path);
  if (!replaceFile(path, bytes)) return false;
  replaced_.push_back({.path = path, .bytes = std::move(before)});
  return true;
}

void FileTransaction::commit() {
  for (const Replaced& replaced : replaced_) {
    if (replaced.folderAside && !removePath(*replaced.folderAside)) {
      print_launch("can't remove folder:{}", *replaced.folderAside);
    }
  }
  replaced_.clear();
}

/// A file that stands where a folder of `path` must be gives way to it.
bool FileTransaction::makeRoomFor(const std::string& path) {
  for (fs::path folder = fs::path(path).parent_path(); !folder.empty() && folder != folder.parent_path();
       folder = folder.parent_path()) {
    if (!isFile(folder)) continue;
    auto bytes = readFile(folder);
    if (!bytes || !removePath(folder)) return false;
    print_launch("the file {} gives way to a folder", folder.string());
    replaced_.push_back({.path = folder.string(), .bytes = std::move(bytes), .wasInTheWay = true});
  }
  return true;
}

/// A folder that stands where `path` must be a file gives way to it, and keeps all that it holds aside.
bool FileTransaction::putFolderAside(const std::string& path) {
  const fs::path aside = freeNameBeside(path);
  if (!moveTo(path, aside)) return false;
  print_launch("the folder {} gives way to a file", path);
  replaced_.push_back({.path = path, .folderAside = aside.string()});
  return true;
}

}  // namespace sg::launch
