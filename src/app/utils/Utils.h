#pragma once

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Color.h"
#include "engine/base/Json.h"

namespace sg {

namespace utils {

/// Writes every waiting save and ends the main loop.
void exit();

}  // namespace utils

/// The opaque colour of the text's last six hexadecimal digits.
std::optional<Color> convertColor(std::string_view text);

/// The place of `name` in the writable folder.
std::string getFilePath(std::string_view name);
/// Replaces a file; a relative path lies in the writable folder. False when nothing was written.
bool saveFile(const std::filesystem::path& path, std::string_view data);
/// Writes `data` to that file of the writable folder: a text as it is, a table as JSON, anything else as its
/// plain text. False when nothing was written.
bool saveLuaConfigFile(std::string_view name, JsonView data);
/// A file that was scrambled with `key`, in clear.
std::optional<std::string> getDecodeFile(std::string_view path, std::string_view key);

/// Starts the download of a picture that the image cache does not hold yet.
void checkDownloadImage(std::string_view name);

struct GridShape {
  int rows;
  int columns;

  bool operator==(const GridShape&) const = default;
};

/// The fewest rows that hold `count` items, filled as evenly as they can be.
GridShape BestRowAndColumn(int maxPerRow, int count);

/// The side of a table of 2 or 4 at which a seat lies, from 0 to 3; none for a negative index.
std::optional<int> indexToDirection(int index, int count = 4);

namespace table {

/// Whether `b` has as many entries as `a`, each equal to one of `a`'s. Neither their order nor repeats count,
/// so it is not symmetric: {1, 2} against {1, 1} is equal, {1, 1} against {1, 2} is not.
template <class A, class B>
bool equal(const A& a, const B& b) {
  if (std::size(a) != std::size(b)) return false;
  return std::all_of(std::begin(b), std::end(b), [&a](const auto& value) {
    return std::find(std::begin(a), std::end(a), value) != std::end(a);
  });
}

}  // namespace table

}  // namespace sg
