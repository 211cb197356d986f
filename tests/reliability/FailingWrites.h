#pragma once

#include <filesystem>
#include <string_view>

#include <sys/resource.h>

namespace sg {

enum class WriteFailure {
  /// Nothing may be created in the folder, whoever asks.
  kReadOnlyFolder,
  /// No file may grow, in any folder.
  kFullDisk,
};

std::string_view nameOf(WriteFailure failure);

/// Makes every write of that kind fail for as long as it lives, as the system would for a player. Root is
/// held to the folder's mode only on the thread that made this.
class FailingWrites {
 public:
  FailingWrites(WriteFailure failure, std::filesystem::path folder);
  ~FailingWrites();

  FailingWrites(const FailingWrites&) = delete;
  FailingWrites& operator=(const FailingWrites&) = delete;

 private:
  WriteFailure failure_;
  std::filesystem::path folder_;
  std::filesystem::perms mode_{};
  rlimit fileSize_{};
  bool wasRoot_ = false;
};

}  // namespace sg
