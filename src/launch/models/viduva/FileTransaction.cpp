#include "launch/models/viduva/FileTransaction.h"

#include <filesystem>
#include <system_error>
#include <utility>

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

}  // namespace

FileTransaction::~FileTransaction() {
  for (const auto& [path, bytes, wasInTheWay] : reversed(replaced_)) {
    // The folder that took the file's place holds only what this transaction wrote, which is undone by now.
    const bool isCleared = !wasInTheWay || removePath(path);
    const bool isRestored = isCleared && (bytes ? replaceFile(path, *bytes) : removePath(path));
    if (!isRestored) print_launch("can't restore file:{}", path);
  }
}

bool FileTransaction::write(const std::string& path, std::string_view bytes) {
  if (!makeRoomFor(path)) return false;
  auto before = readFile(path);
  if (!replaceFile(path, bytes)) return false;
  replaced_.push_back({.path = path, .bytes = std::move(before)});
  return true;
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

}  // namespace sg::launch
