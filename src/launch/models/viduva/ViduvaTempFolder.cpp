#include "launch/models/viduva/ViduvaTempFolder.h"

#include <algorithm>
#include <filesystem>

#include "engine/base/Crypto.h"
#include "engine/base/FileIo.h"
#include "engine/files/Files.h"
#include "launch/utils/LaunchLog.h"

namespace sg::launch {
namespace {

bool replacesOurRecord(const FileEntry& entry) {
  const auto path = std::filesystem::path(entry.file).lexically_normal();
  return path == kViduvaInfoName || path == kFlistTextName || path == kPackedFileListName;
}

}  // namespace

std::optional<FileList> usableFileList(std::string_view packed) {
  auto list = FileList::unpack(packed);
  if (!list || !list->hasSafePaths() || std::ranges::any_of(list->files, replacesOurRecord))
    return std::nullopt;
  return list;
}

ViduvaTempFolder::ViduvaTempFolder() : directory_(gFiles->getWritablePath() + "viduva_temp/") {}

std::optional<FileList> ViduvaTempFolder::readList(const ViduvaVersion& version) const {
  if (ViduvaVersion::read(directory_ + kViduvaInfoName) != version) return std::nullopt;
  return usableFileList(readFile(directory_ + kPackedFileListName).value_or(""));
}

bool ViduvaTempFolder::storeList(const ViduvaVersion& version, std::string_view packed) const {
  return removePath(directory_) && replaceFile(directory_ + kPackedFileListName, packed) &&
         replaceFile(directory_ + kViduvaInfoName, version.toText());
}

DigestsByFile ViduvaTempFolder::initTempFlist() const {
  const std::string path = directory_ + kFlistTextName;
  if (const auto text = readFile(path)) {
    if (auto fetched = parseTempList(*text)) return *fetched;
  }
  if (!replaceFile(path, kTempListStart)) print_launch("can't open file:{}", path);
  return {};
}

bool ViduvaTempFolder::store(const FileEntry& entry, std::string_view bytes) const {
  return replaceFile(directory_ + entry.file, bytes) &&
         appendToFile(directory_ + kFlistTextName, tempListRecord(entry));
}

std::optional<std::string> ViduvaTempFolder::read(const FileEntry& entry) const {
  auto bytes = readFile(directory_ + entry.file);
  return bytes && compareMd5(*bytes, entry.md5) ? bytes : std::nullopt;
}

void ViduvaTempFolder::remove() const {
  removePath(directory_);
}

bool compareMd5(std::string_view bytes, std::string_view digest) {
  return digest.empty() || md5(bytes) == digest;
}

}  // namespace sg::launch
