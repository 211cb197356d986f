#include "launch/models/viduva/FileTransaction.h"

#include <utility>

#include "engine/base/FileIo.h"
#include "engine/base/Reversed.h"
#include "launch/utils/LaunchLog.h"

namespace sg::launch {

FileTransaction::~FileTransaction() {
  for (const auto& [path, bytes] : reversed(replaced_)) {
    const bool isRestored = bytes ? replaceFile(path, *bytes) : removePath(path);
    if (!isRestored) print_launch("can't restore file:{}", path);
  }
}

bool FileTransaction::write(const std::string& path, std::string_view bytes) {
  auto before = readFile(path);
  if (!replaceFile(path, bytes)) return false;
  replaced_.push_back({.path = path, .bytes = std::move(before)});
  return true;
}

}  // namespace sg::launch
