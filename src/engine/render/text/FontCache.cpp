#include "engine/render/text/FontCache.h"

#include <utility>

#include "engine/base/Diagnostics.h"
#include "engine/files/Files.h"

namespace sg {
namespace {

constexpr const char* kSystemFont = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";

}  // namespace

std::shared_ptr<Font> FontCache::getFont(std::string_view file) {
  const auto found = gFiles->fullPath(file);
  if (!found && file != kDefaultTtfFont) return getFont(kDefaultTtfFont);

  const std::string path = found.value_or(kSystemFont);
  auto& font = fontsByPath_[path];
  if (!font) font = std::make_shared<Font>(path);
  if (!font->isValid()) gDiagnostics->reportMissing(file);
  return font;
}

std::shared_ptr<const BitmapFont> FontCache::getBitmapFont(const std::string& file) {
  auto& font = bitmapFonts_[file];
  if (font) return font;
  if (auto loaded = BitmapFont::load(file)) {
    font = std::make_shared<const BitmapFont>(std::move(*loaded));
  } else {
    gDiagnostics->reportMissing(file);
  }
  return font;
}

void FontCache::forgetFonts() {
  for (auto& [path, font] : std::exchange(fontsByPath_, {})) forgotten_.push_back(std::move(font));
  bitmapFonts_.clear();
}

}  // namespace sg
