/*
 * Loads sprite sheets from XML and keeps their frames by name, together with the animations made
 * from them. A frame that is asked for before its sheet is loaded is looked up in the index of
 * each search folder, which names the sheet to load. Sheets are keyed by their full path and
 * remember their frames' names, so that removing one can find its frames again.
 */
#include "engine/render/SpriteFrameCache.h"

#include <algorithm>
#include <sstream>
#include <utility>

#include <fmt/printf.h>
#include <pugixml.hpp>

#include "engine/base/Diagnostics.h"
#include "engine/files/Files.h"
#include "engine/render/TextureCache.h"

namespace sg {
namespace {

constexpr std::string_view kFrameIndex = "texture/frames.xml";

// The extension is replaced in place, so the first return already gives the ".xk" name.
std::string textureOf(std::string_view sheet) {
  std::filesystem::path file = sheet;
  if (gFiles->exists(file.replace_extension("xk").string())) return file;
  return file.replace_extension("png");
}

// The attributes are in pixels. With a sheet 1000 pixels wide and 2 pixels to the unit, w = 200
// gives a `uv` width of 0.2 and a frame 100 units wide.
SpriteFrame readFrame(const pugi::xml_node& element, const TexturePtr& texture, float pixelsPerUnit) {
  const auto number = [&element](const char* name) { return element.attribute(name).as_float(); };
  const Vec2 sheetSize{texture->getSize().width, texture->getSize().height};
  SpriteFrame frame{.source = std::string("#") + element.attribute("name").value(),
                    .texture = texture,
                    .uv = {number("x") / sheetSize.x, number("y") / sheetSize.y, number("w") / sheetSize.x,
                           number("h") / sheetSize.y},
                    .size = {number("w") / pixelsPerUnit, number("h") / pixelsPerUnit}};

  std::istringstream insets(element.attribute("insets").value());
  // All four numbers must be there; a missing or short attribute leaves the frame without insets.
  if (Insets caps; insets >> caps.left >> caps.top >> caps.right >> caps.bottom) {
    frame.capInsets = {caps.left / pixelsPerUnit, caps.top / pixelsPerUnit, caps.right / pixelsPerUnit,
                       caps.bottom / pixelsPerUnit};
  }
  // Both in pixels from the top left, as "left top width height".
  const auto box = [&element](const char* name) -> std::optional<Rect> {
    std::istringstream numbers(element.attribute(name).value());
    if (Rect rect; numbers >> rect.x >> rect.y >> rect.width >> rect.height) return rect;
    return std::nullopt;
  };
  // Where the packed part lies in the whole frame, and the whole frame's size.
  if (const auto trim = box("trim")) {
    // Up to here the size is that of the packed part, which has to be saved before the whole
    // frame's size replaces it. At 2 pixels to the unit, a part of 160 by 60 with the trim "20 10
    // 200 100" becomes 80 by 30 in a frame of 100 by 50, with its left at 10 and its bottom at 50
    // - 5 - 30 = 15.
    const Size part = frame.size;
    frame.size = {trim->width / pixelsPerUnit, trim->height / pixelsPerUnit};
    frame.trimmed = Rect{trim->x / pixelsPerUnit, frame.size.height - trim->y / pixelsPerUnit - part.height,
                         part.width, part.height};
  }
  // Comes after the trim, because turning y upwards needs the height of the whole frame.
  if (const auto hole = box("hole")) {
    const Size size{hole->width / pixelsPerUnit, hole->height / pixelsPerUnit};
    frame.hole = Rect{hole->x / pixelsPerUnit, frame.size.height - hole->y / pixelsPerUnit - size.height,
                      size.width, size.height};
  }
  return frame;
}

}  // namespace

bool SpriteFrameCache::addSpriteFrames(std::string_view sheet) {
  if (isSheetLoaded(sheet)) return true;
  const auto path = gFiles->fullPath(sheet);
  const TexturePtr texture = gTextures->addImage(textureOf(sheet));
  pugi::xml_document document;
  // Nothing has been stored for the sheet yet, so a later call tries again.
  if (!path || !texture || !document.load_file(path->c_str())) {
    gDiagnostics->reportMissing(sheet);
    return false;
  }

  const auto root = document.child("sheet");
  // A missing scale reads as 0 and is taken as one pixel to the unit below.
  const float scale = root.attribute("scale").as_float();
  auto& names = frameNamesBySheet_[*path];
  for (const auto& element : root.children("frame")) {
    // A name that is already known, even from another sheet, now gets this frame.
    frames_[names.emplace_back(element.attribute("name").value())] =
        readFrame(element, texture, scale > 0 ? scale : 1);
  }
  return true;
}

TexturePtr SpriteFrameCache::getSheetTexture(std::string_view sheet) {
  return addSpriteFrames(sheet) ? gTextures->addImage(textureOf(sheet)) : nullptr;
}

void SpriteFrameCache::removeSpriteFrames(std::string_view sheet) {
  // Taking the entry out of the map keeps the names at hand for the loop and marks the sheet as
  // not loaded.
  const auto loaded = frameNamesBySheet_.extract(gFiles->fullPath(sheet).value_or(""));
  if (!loaded) return;
  for (const auto& name : loaded.mapped()) frames_.erase(name);
  gTextures->removeTexture(textureOf(sheet));
}

bool SpriteFrameCache::isSheetLoaded(std::string_view sheet) const {
  return frameNamesBySheet_.contains(gFiles->fullPath(sheet).value_or(""));
}

// The pointer leads into the map: loading more sheets leaves it valid, but it ends when the
// frame's sheet is removed or the cache is cleared.
const SpriteFrame* SpriteFrameCache::getSpriteFrame(std::string_view name) {
  auto found = frames_.find(name);
  if (found == frames_.end()) {
    // Searched again after loading, since an index may name a sheet that does not have the frame.
    if (const auto sheet = findSheetOf(name); sheet && addSpriteFrames(*sheet)) found = frames_.find(name);
  }
  return found == frames_.end() ? nullptr : &found->second;
}

std::optional<std::string> SpriteFrameCache::findSheetOf(std::string_view frame) {
  // A hot update brings an index of its own, so each search folder may have one.
  for (const auto& folder : gFiles->getSearchPaths()) {
    // Each folder's index is read once, when the search first gets that far. The first folder that
    // lists the frame wins. The folder's name must end in a separator, as the index path is simply
    // appended.
    const auto [index, isNew] = indexesByFolder_.try_emplace(folder);
    if (isNew) index->second = readIndex(folder + std::string(kFrameIndex));
    if (const auto entry = index->second.find(frame); entry != index->second.end()) return entry->second;
  }
  return std::nullopt;
}

SpriteFrameCache::SheetsByFrame SpriteFrameCache::readIndex(const std::string& path) {
  pugi::xml_document document;
  // A file that cannot be read leaves the document empty, and so the index; that too is
  // remembered, and the folder is not tried again until `clear`.
  document.load_file(path.c_str());
  SheetsByFrame sheets;
  for (const auto& element : document.child("frames").children("frame")) {
    sheets[element.attribute("name").value()] = element.attribute("sheet").value();
  }
  return sheets;
}

// The name alone is the key: a second series with the same name but another suffix, range, time or
// direction gets the first one's animation.
std::shared_ptr<const FrameAnimation> SpriteFrameCache::addAnimationCache(const FrameSeries& series) {
  auto& cached = animations_[series.name];
  if (cached) return cached;

  FrameAnimation animation{.frameTime = series.time};
  for (int index = series.begin; index < series.begin + series.length; ++index) {
    // The name "run" with the suffix "_%02d" and index 3 asks for "#run_03.png". A missing frame
    // goes in as an empty one, so the others keep their time.
    animation.frames.push_back(
        findSpriteFrame("#" + series.name + fmt::sprintf(series.suffix, index) + ".png"));
  }
  if (series.isReversed) std::ranges::reverse(animation.frames);
  return cached = std::make_shared<const FrameAnimation>(std::move(animation));
}

}  // namespace sg
