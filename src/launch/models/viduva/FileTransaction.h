#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sg::launch {

/// Writes files that belong together. Unless it is committed, it puts back what they replaced as it ends. A
/// file that stands where one of them needs a folder is replaced too, and so is a folder that stands where
/// one of them is to be a file; that folder waits aside, whole, until the end.
class FileTransaction {
 public:
  FileTransaction() = default;
  ~FileTransaction();

  FileTransaction(const FileTransaction&) = delete;
  FileTransaction& operator=(const FileTransaction&) = delete;

  [[nodiscard]] bool write(const std::string& path, std::string_view bytes);
  /// The replaced folders go for good.
  void commit();

 private:
  struct Replaced {
    std::string path;
    /// Absent when there was no file.
    std::optional<std::string> bytes;
    /// The file stood where a folder is now.
    bool wasInTheWay = false;
    /// Where the folder that stood at `path` waits, with all that it holds.
    std::optional<std::string> folderAside;
  };

  bool makeRoomFor(const std::string& path);
  bool putFolderAside(const std::string& path);

  std::vector<Replaced> replaced_;
};

}  // namespace sg::launch
