/*
 * Reads, builds and writes lists of files with their MD5 digests and sizes. `unpack` inflates and
 * hands over to `parse`, and `pack` goes the other way, through table text and zlib. `ofFolder`
 * and `writeHotUpdate` make entries from actual bytes and stop at the first fault. The temporary
 * list is a simpler text that grows record by record and is closed only when it is read.
 */
#include "common/FileList.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "common/TableText.h"
#include "engine/base/Crypto.h"
#include "engine/base/FileIo.h"
#include "engine/base/Zlib.h"

namespace sg {
namespace {

constexpr const char* kTableName = "flist";
/// Sizes are only added up, for the rule on small updates. The cap keeps that sum from overflowing.
constexpr int64_t kMaxEntrySize = int64_t{1} << 40;

// One entry without a text name or digest rejects the whole list. An empty list is accepted.
std::optional<std::vector<FileEntry>> readEntries(JsonView list) {
  if (!list.isList()) return std::nullopt;
  std::vector<FileEntry> entries;
  for (const JsonView item : list.items()) {
    if (!item["file"].isText() || !item["md5"].isText()) return std::nullopt;
    // A size of -5 counts as 0, and anything above the cap counts as the cap.
    const int64_t size = std::clamp<int64_t>(item["size"].get<int64_t>(), 0, kMaxEntrySize);
    entries.push_back({.file = item["file"].text(), .md5 = item["md5"].text(), .size = size});
  }
  return entries;
}

/// Why a list can't name the file, if it can't: its text has no escapes.
std::optional<std::string> unlistableName(const std::string& file) {
  if (file.find('"') != std::string::npos) return "a file list cannot hold a name with a double quote";
  if (file.find('\\') != std::string::npos) return "a file list cannot hold a name with a backslash";
  if (!isSafeRelativePath(file)) return "its name leaves the folder of the update";
  return std::nullopt;
}

FileEntry entryFor(const std::string& file, std::string_view bytes) {
  return {.file = file, .md5 = md5(bytes), .size = static_cast<int64_t>(bytes.size())};
}

}  // namespace

std::optional<FileList> FileList::parse(std::string_view text) {
  const auto table = parseTableText(text);
  auto entries = table ? readEntries(JsonView(*table)["files"]) : std::nullopt;
  if (!entries) return std::nullopt;
  // The installed text is written anew from the whole parsed table, not copied from the input.
  return FileList{.files = std::move(*entries), .installedText = tableToString(*table, kTableName)};
}

std::optional<FileList> FileList::unpack(std::string_view packed) {
  const auto text = zlibInflate(packed);
  return text ? parse(*text) : std::nullopt;
}

std::variant<FileList, FileFault> FileList::ofFolder(const std::filesystem::path& folder,
                                                     std::string_view prefix) {
  FileList list;
  std::error_code error;
  std::filesystem::recursive_directory_iterator item(folder, error);
  for (; !error && item != std::filesystem::recursive_directory_iterator(); item.increment(error)) {
    // The iterator enters folders by itself, so only files are listed and an empty folder leaves
    // no trace.
    if (item->is_directory()) continue;
    const std::string file = fmt::format("{}{}", prefix, item->path().lexically_relative(folder).string());
    if (auto reason = unlistableName(file)) return FileFault{item->path().string(), std::move(*reason)};
    const auto bytes = readFile(item->path());
    if (!bytes) return FileFault{item->path().string(), "it cannot be read"};
    list.files.push_back(entryFor(file, *bytes));
  }
  if (error) {
    // An end iterator has no entry to look at, so the fault then names the folder itself.
    const std::string where =
        item == std::filesystem::recursive_directory_iterator() ? folder.string() : item->path().string();
    return FileFault{where, "the folder cannot be read: " + error.message()};
  }
  // Directory order is unspecified; sorting gives the same list for the same files.
  std::ranges::sort(list.files, {}, &FileEntry::file);
  return list;
}

std::string FileList::pack() const {
  Json entries = Json::array();
  for (const FileEntry& entry : files) {
    entries.push_back({{"file", entry.file}, {"md5", entry.md5}, {"size", entry.size}});
  }
  return zlibDeflate(tableToString({{"files", entries}}, kTableName, TableNumbers::Keep));
}

// `parse` accepts any name, so this has to be asked separately before names are used as paths.
bool FileList::hasSafePaths() const {
  return std::ranges::all_of(files, isSafeRelativePath, &FileEntry::file);
}

DigestsByFile FileList::digests() const {
  DigestsByFile digests;
  // If a name occurs twice, the last digest wins.
  for (const FileEntry& entry : files) digests[entry.file] = entry.md5;
  return digests;
}

std::string tempListRecord(const FileEntry& entry) {
  return fmt::format("\n\t{{file=\"{}\", md5=\"{}\"}},", entry.file, entry.md5);
}

std::optional<DigestsByFile> parseTempList(std::string_view text) {
  // The stored text is an open table followed by records, so the closing brace and the return are
  // added before parsing. The records carry no size, and `digests` drops it anyway.
  const auto table = parseTableText(fmt::format("{}\n}}\nreturn {}", text, kTableName));
  auto entries = table ? readEntries(*table) : std::nullopt;
  if (!entries) return std::nullopt;
  return FileList{.files = std::move(*entries)}.digests();
}

// The list is written last, after all the files it names. A failure returns at once and leaves the
// files already written in place.
std::optional<FileFault> writeHotUpdate(const std::map<std::string, std::string>& bytesByFile,
                                        const std::filesystem::path& target) {
  FileList list;
  for (const auto& [file, bytes] : bytesByFile) {
    if (auto reason = unlistableName(file)) return FileFault{file, std::move(*reason)};
    if (file == kPackedFileListName) return FileFault{file, "the update's own list has that name"};
    if (!replaceFile(target / file, bytes))
      return FileFault{(target / file).string(), "it cannot be written"};
    list.files.push_back(entryFor(file, bytes));
  }
  if (!replaceFile(target / kPackedFileListName, list.pack()))
    return FileFault{(target / kPackedFileListName).string(), "it cannot be written"};
  return std::nullopt;
}

}  // namespace sg
