/*
 * Packs a built resource folder as a hot update, or writes only its file list. Both commands start
 * from listResources, which names the files from res/ on; packUpdate then loads their contents and
 * hands them to writeHotUpdate. Faults that come back as values are turned into exceptions, which
 * main prints before it ends with failure.
 */
#include <cstdlib>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include <fmt/format.h>

#include "common/FileList.h"
#include "engine/base/FileIo.h"

namespace sg::tools {
namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage = R"(Usage: sixteen-pack update RESOURCES TARGET
       sixteen-pack list RESOURCES FILE

RESOURCES is a built res/ folder, or the part of one that has changed.
  update  writes a hot update into the folder TARGET: the files below res/, and flist.zip
  list    writes only their list to FILE
)";

constexpr std::string_view kResourceFolder = "res/";

[[noreturn]] void cannotPack(const FileFault& fault) {
  throw std::runtime_error(fmt::format("cannot pack {}: {}", fault.file, fault.reason));
}

FileList listResources(const fs::path& resources) {
  auto listed = FileList::ofFolder(resources, kResourceFolder);
  if (const auto* fault = std::get_if<FileFault>(&listed)) cannotPack(*fault);
  // cannotPack does not return, so this line is reached only when the variant holds a list.
  return std::get<FileList>(std::move(listed));
}

void packList(const fs::path& resources, const fs::path& file) {
  const std::string packed = listResources(resources).pack();
  // A file that already has these bytes is left untouched. One that can't be read compares
  // unequal, so it is written.
  if (readFile(file) != packed && !replaceFile(file, packed))
    throw std::runtime_error("cannot write " + file.string());
}

void packUpdate(const fs::path& resources, const fs::path& target) {
  std::map<std::string, std::string> files;
  for (const FileEntry& entry : listResources(resources).files) {
    // The list's names start with the prefix but the folder on disk is already res/, so
    // "res/a/b.png" is read from "a/b.png" below it. The map keeps the full name, and value()
    // throws when a file can't be read.
    files[entry.file] = readFile(resources / entry.file.substr(kResourceFolder.size())).value();
  }
  if (const auto fault = writeHotUpdate(files, target)) cannotPack(*fault);
  fmt::print("packed {} files into {}\n", files.size(), target.string());
}

}  // namespace
}  // namespace sg::tools

int main(int argc, char** argv) {
  // argv[1] is looked at only when all three arguments are there; any other count ends in the
  // usage text.
  const std::string_view command = argc == 4 ? argv[1] : "";
  if (command != "update" && command != "list") {
    fmt::print(stderr, "{}", sg::tools::kUsage);
    return EXIT_FAILURE;
  }
  try {
    (command == "update" ? sg::tools::packUpdate : sg::tools::packList)(argv[2], argv[3]);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "sixteen-pack: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
