#pragma once

#include <filesystem>

namespace sg {

/// The folder that holds a player's progress, claimed for this process: two games on one folder would write
/// over each other's saves. The system drops the claim when the process ends, however it ends.
class DataFolder {
 public:
  /// Throws `std::runtime_error`, with one clear line, when the folder can't be written or is in use.
  explicit DataFolder(const std::filesystem::path& path);
  ~DataFolder();

  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;

  /// The game's writable path.
  const std::filesystem::path& game() const { return game_; }
  /// The built-in server's data.
  const std::filesystem::path& server() const { return server_; }

 private:
  std::filesystem::path game_;
  std::filesystem::path server_;
  int lock_ = -1;
};

}  // namespace sg
