#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/FileList.h"
#include "launch/models/viduva/ViduvaVersion.h"

namespace sg::launch {

/// The folder that carries an unfinished hot update from one start to the next: the version, its file list,
/// and the files that have been fetched and verified.
class ViduvaTempFolder {
 public:
  ViduvaTempFolder();

  const std::string& getTempDirectory() const { return directory_; }

  /// The stored list, when it belongs to this version and can be used.
  std::optional<FileList> readList(const ViduvaVersion& version) const;
  /// Empties the folder and starts it anew for a usable list.
  [[nodiscard]] bool storeList(const ViduvaVersion& version, std::string_view packed) const;

  /// What has been fetched so far. A record that doesn't read is started afresh.
  DigestsByFile initTempFlist() const;
  /// Stores a verified download, and only then records it.
  [[nodiscard]] bool store(const FileEntry& entry, std::string_view bytes) const;
  /// The stored bytes, when they still have the entry's digest.
  std::optional<std::string> read(const FileEntry& entry) const;

  void remove() const;

 private:
  std::string directory_;
};

/// The list, when it reads and every name of it stays inside the folder without replacing a record of ours.
std::optional<FileList> usableFileList(std::string_view packed);

/// An empty digest asks for no check.
bool compareMd5(std::string_view bytes, std::string_view digest);

}  // namespace sg::launch
