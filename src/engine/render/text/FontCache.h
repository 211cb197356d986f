#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/text/BitmapFont.h"
#include "engine/render/text/Font.h"
#include "engine/render/text/GlyphAtlas.h"
#include "engine/render/text/TextSheet.h"
#include "engine/render/text/TextStyle.h"

namespace sg {

/// The fonts in use, the atlas that they share, and the sheet of whole texts painted from it.
class FontCache {
 public:
  /// Never null: a font that is not among the resources gives way to the default one, and that to the
  /// system's.
  std::shared_ptr<Font> getFont(std::string_view file = kDefaultTtfFont);
  /// Whether labels made from now on draw the font from its file, rather than from the system's face. Only a
  /// file among the resources can be.
  bool usesTrueType(std::string_view file = kDefaultTtfFont) const;
  /// The system's face of that name. A phone has several; this desktop has one for every name.
  std::shared_ptr<Font> getSystemFont(std::string_view name);
  void setUsesTrueType(std::string_view file, bool uses);
  /// The face that every font draws the characters it lacks from: the emoji font.
  std::shared_ptr<Font> getFallbackFont();
  /// Null, and reported, when it is missing.
  std::shared_ptr<const BitmapFont> getBitmapFont(const std::string& file);

  void forgetFonts();

  GlyphAtlas& atlas() { return atlas_; }
  TextSheet& sheet() { return sheet_; }

 private:
  std::map<std::string, std::shared_ptr<Font>> fontsByPath_;
  std::map<std::string, std::shared_ptr<const BitmapFont>> bitmapFonts_;
  std::set<std::string, std::less<>> systemFaced_;
  std::shared_ptr<Font> fallback_;
  /// The atlas tells fonts by their address, so none is ever freed.
  std::vector<std::shared_ptr<Font>> forgotten_;
  GlyphAtlas atlas_;
  TextSheet sheet_;
};

inline FontCache* gFonts = nullptr;

}  // namespace sg
