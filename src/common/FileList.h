#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace sg {

inline constexpr const char* kPackedFileListName = "flist.zip";

struct FileEntry {
  /// Relative to the hot-update root, and unchecked: see `FileList::hasSafePaths`.
  std::string file;
  std::string md5;
  int64_t size = 0;
};

using DigestsByFile = std::map<std::string, std::string>;

/// A file that can't go into a list or a hot update, and why.
struct FileFault {
  std::string file;
  std::string reason;

  bool operator==(const FileFault&) const = default;
};

/// The files of one resource version: the server's, the package's or the installed one.
struct FileList {
  /// From a table text. Nothing when it doesn't parse, has no `files`, or an entry lacks its file or digest.
  static std::optional<FileList> parse(std::string_view text);
  /// From the bytes of a "flist.zip".
  static std::optional<FileList> unpack(std::string_view packed);
  /// Lists every file below `folder` under `prefix` plus its relative path, or names the first file that is
  /// unreadable or has a name that a list cannot hold.
  static std::variant<FileList, FileFault> ofFolder(const std::filesystem::path& folder,
                                                    std::string_view prefix = "");

  /// The bytes of a "flist.zip".
  std::string pack() const;
  /// Whether every entry stays inside the folder that it is written to.
  bool hasSafePaths() const;
  DigestsByFile digests() const;

  std::vector<FileEntry> files;
  /// A parsed list as it is written once installed: all its text fields, known or not, and no sizes.
  std::string installedText;
};

// The temporary list of an update under way is never closed: it starts so and grows by one record a file.
inline constexpr const char* kTempListStart = "local flist = {";
std::string tempListRecord(const FileEntry& entry);
/// A file's last record counts. Nothing when the list doesn't read.
std::optional<DigestsByFile> parseTempList(std::string_view text);

/// Writes a hot update as a server offers it into `target`: the files and, last, their "flist.zip". Nothing
/// when all is written, else the file that could not be.
[[nodiscard]] std::optional<FileFault> writeHotUpdate(const std::map<std::string, std::string>& bytesByFile,
                                                      const std::filesystem::path& target);

}  // namespace sg
