/*
 * Turns font names into loaded fonts, made on first request and then shared. TrueType fonts are
 * kept by resolved path, so names that end at one file get one Font, and getFont and getSystemFont
 * share the system's face. Names marked through setUsesTrueType steer later getFont calls; fonts
 * already handed out stay as they are.
 */
#include "engine/render/text/FontCache.h"

#include <utility>

#include "engine/base/Diagnostics.h"
#include "engine/files/Files.h"

namespace sg {
namespace {

constexpr const char* kSystemFont = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
/// What a phone draws a label in when it is not given a font file: the plain weight.
constexpr const char* kSystemFace = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
/// What draws the characters that a face lacks: emoji, in colour.
constexpr std::string_view kEmojiFont = "fonts/font_emoji.ttf";
constexpr const char* kSystemEmoji = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";

}  // namespace

std::shared_ptr<Font> FontCache::getFont(std::string_view file) {
  const bool isSystemFaced = systemFaced_.contains(file);
  const auto found = isSystemFaced ? std::nullopt : gFiles->fullPath(file);
  // Recurses once at most: the default name fails the last test and goes on to a system path.
  if (!found && !isSystemFaced && file != kDefaultTtfFont) return getFont(kDefaultTtfFont);

  const std::string path = found.value_or(isSystemFaced ? kSystemFace : kSystemFont);
  auto& font = fontsByPath_[path];
  if (!font) font = std::make_shared<Font>(path, getFallbackFont());
  // An invalid font stays cached, so this reports at every request, not just the first.
  if (!font->isValid()) gDiagnostics->reportMissing(file);
  return font;
}

std::shared_ptr<Font> FontCache::getFallbackFont() {
  if (!fallback_) {
    // Made without a fallback of its own, which ends the chain of lookups here.
    fallback_ = std::make_shared<Font>(gFiles->fullPath(kEmojiFont).value_or(kSystemEmoji));
    if (!fallback_->isValid()) gDiagnostics->reportMissing(kEmojiFont);
  }
  return fallback_;
}

bool FontCache::usesTrueType(std::string_view file) const {
  return !systemFaced_.contains(file) && gFiles->exists(file);
}

std::shared_ptr<Font> FontCache::getSystemFont(std::string_view /*name*/) {
  auto& font = fontsByPath_[kSystemFace];
  if (!font) font = std::make_shared<Font>(kSystemFace, getFallbackFont());
  if (!font->isValid()) gDiagnostics->reportMissing(kSystemFace);
  return font;
}

void FontCache::setUsesTrueType(std::string_view file, bool uses) {
  if (uses) {
    // std::less<> lets find take the string_view without building a string; erasing by such a key
    // would need C++23.
    if (const auto found = systemFaced_.find(file); found != systemFaced_.end()) systemFaced_.erase(found);
  } else {
    systemFaced_.emplace(file);
  }
}

std::shared_ptr<const BitmapFont> FontCache::getBitmapFont(const std::string& file) {
  auto& font = bitmapFonts_[file];
  // A failed load leaves a null entry, so the next request tries the file again.
  if (font) return font;
  if (auto loaded = BitmapFont::load(file)) {
    font = std::make_shared<const BitmapFont>(std::move(*loaded));
  } else {
    gDiagnostics->reportMissing(file);
  }
  return font;
}

void FontCache::forgetFonts() {
  // Kept alive so that no new Font can take an old address, under which the atlas may still hold
  // glyphs. The marks in systemFaced_ outlast this call.
  for (auto& [path, font] : std::exchange(fontsByPath_, {})) forgotten_.push_back(std::move(font));
  fallback_.reset();
  bitmapFonts_.clear();
}

}  // namespace sg
