#include <algorithm>
#include <vector>

#include "FuzzTargets.h"
#include "engine/base/FileIo.h"
#include "engine/render/PictureRows.h"

// A picture from outside: a banner or an avatar that the game downloads, or a sheet's packed texture that a
// hot update brings. It is read as a texture hands it to the graphics device, a band of rows at a time, so
// that a file that claims the largest size costs time but never its size in memory.
namespace sg::fuzz {
namespace {

constexpr int kLongestSide = 8192;

}  // namespace

int fuzzPicture(const uint8_t* data, size_t size) {
  const auto path = scratchFolder() / "picture";
  if (!replaceFile(path, asText(data, size))) fail("cannot write the picture");
  const auto rows = PictureRows::open(path);
  if (!rows) return 0;

  const auto [width, height] = rows->getSize();
  if (width <= 0 || height <= 0 || width > kLongestSide || height > kLongestSide)
    fail("a size was let through");
  const int bandRows = rows->preferredRows();
  if (bandRows <= 0 || bandRows > kLongestSide) fail("a band's size was let through");
  std::vector<Color> band(static_cast<size_t>(width) * bandRows);
  while (rows->rowsLeft() > 0) {
    const int count = std::min(bandRows, rows->rowsLeft());
    const int left = rows->rowsLeft();
    if (!rows->read({band.data(), static_cast<size_t>(count) * width})) {
      if (rows->rowsLeft() != 0) fail("a damaged picture can still be read");
      break;
    }
    if (rows->rowsLeft() != left - count) fail("rows were skipped");
  }
  return 0;
}

}  // namespace sg::fuzz
