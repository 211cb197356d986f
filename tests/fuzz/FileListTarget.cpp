#include <string>

#include <nlohmann/json.hpp>

#include "FuzzTargets.h"
#include "common/FileList.h"
#include "common/TableText.h"

// A hot update's list as the server hands it over (zlib around a table text), the text inside it, and the
// temporary list that an interrupted update resumes from. The first byte picks one. A list that the game
// would install must read back from what it writes, or the next start would lose the update.
namespace sg::fuzz {
namespace {

void checkInstallable(const FileList& list) {
  if (!list.hasSafePaths()) return;
  const auto installed = FileList::parse(list.installedText);
  if (!installed || installed->digests() != list.digests()) fail("an installed list does not read back");

  std::string temporary = kTempListStart;
  for (const FileEntry& entry : list.files) temporary += tempListRecord(entry);
  if (parseTempList(temporary) != list.digests()) fail("a temporary list does not read back");

  const auto repacked = FileList::unpack(list.pack());
  if (!repacked || repacked->digests() != list.digests()) fail("a packed list does not read back");
}

}  // namespace

int fuzzFileList(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string_view input = asText(data + 1, size - 1);
  switch (data[0] % 3) {
    case 0:
      if (const auto list = FileList::unpack(input)) checkInstallable(*list);
      break;
    case 1:
      if (const auto list = FileList::parse(input)) checkInstallable(*list);
      (void)parseTableText(input);
      break;
    default: (void)parseTempList(input); break;
  }
  return 0;
}

}  // namespace sg::fuzz
