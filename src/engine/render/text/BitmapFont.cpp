/*
 * Reads a font description line by line, choosing by the first word what to take and passing over
 * other lines. The picture is loaded through `gTextures`, so it is shared with other users of that
 * file, and both globals must be set before loading.
 */
#include "engine/render/text/BitmapFont.h"

#include <filesystem>
#include <iomanip>
#include <sstream>

#include "engine/files/Files.h"
#include "engine/render/TextureCache.h"

namespace sg {
namespace {

/// The value of `key=value` or `key="value"` in a line.
template <class T>
T field(const std::string& line, const std::string& key) {
  T value{};
  // The leading space keeps a key from matching the end of a longer one. A missing key gives zero
  // or an empty string.
  const size_t at = line.find(" " + key + "=");
  if (at == std::string::npos) return value;
  // The 2 skips the space and the equals sign: for " id=65" reading begins at the 6.
  std::istringstream rest(line.substr(at + key.size() + 2));
  if constexpr (std::is_same_v<T, std::string>) {
    rest >> std::quoted(value);
  } else {
    rest >> value;
  }
  return value;
}

BitmapFont::Character readCharacter(const std::string& line) {
  const auto number = [&line](const char* key) { return field<float>(line, key); };
  return {.source = {number("x"), number("y"), number("width"), number("height")},
          .offset = {number("xoffset"), number("yoffset")},
          .advance = number("xadvance")};
}

}  // namespace

std::optional<BitmapFont> BitmapFont::load(const std::string& file) {
  BitmapFont font;
  std::istringstream lines(gFiles->read(file).value_or(""));
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("common ")) {
      font.lineHeight = field<float>(line, "lineHeight");
    } else if (line.starts_with("page ")) {
      // The picture is looked for beside the font: "fonts/a.fnt" naming "b.png" gives
      // "fonts/b.png".
      font.texture = gTextures->addImage(
          std::filesystem::path(file).replace_filename(field<std::string>(line, "file")).string());
    } else if (line.starts_with("char ")) {
      font.characters[field<uint32_t>(line, "id")] = readCharacter(line);
    }
  }
  // An unreadable file was read as empty text, so this one check covers it as well as a missing
  // page line or picture.
  if (!font.texture) return std::nullopt;
  return font;
}

}  // namespace sg
