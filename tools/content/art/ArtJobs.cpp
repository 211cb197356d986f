#include "content/art/ArtJobs.h"

#include <cmath>
#include <optional>

#include <fmt/format.h>
#include <glib.h>

#include "content/Disk.h"
#include "content/Parallel.h"
#include "content/art/Atlas.h"
#include "content/markup/Words.h"

namespace sg::tools {
namespace {

namespace fs = std::filesystem;

fs::path pictureBeside(fs::path index) {
  return index.replace_extension(".png");
}

/// A sheet's texture is packed, which the game decodes many times faster than a PNG.
fs::path textureBeside(fs::path sheet) {
  return sheet.replace_extension(".xk");
}

/// A sheet drawn at more than one pixel a unit comes at one pixel a unit too, for a window that draws no
/// finer: the same frames in the same places, a fraction of the pixels to decode and to hold.
fs::path copyBeside(fs::path sheet) {
  return sheet.replace_extension(".1x.xk");
}

/// The least whole number of pixels that is also a whole number of units at the scale: both sides of a sheet
/// with a copy are multiples of it (3 at 1.5 pixels a unit). None when the sheet has no copy.
std::optional<int> copyMultiple(double scale) {
  constexpr int kMostUnits = 8;
  if (scale <= 1) return std::nullopt;
  for (int units = 1; units <= kMostUnits; ++units) {
    const double pixels = units * scale;
    if (std::abs(pixels - std::round(pixels)) < 1e-6) return static_cast<int>(std::lround(pixels));
  }
  return std::nullopt;
}

std::string recipeOf(const std::vector<Drawing>& drawings) {
  std::string recipe;
  for (const Drawing& drawing : drawings) recipe.append(drawing.source.toXml()).append(drawing.svg);
  return recipe;
}

Atlas packAtlas(const std::vector<Bitmap>& pictures, const fs::path& path, int sideMultiple = 1) {
  auto atlas = Atlas::pack(pictures, sideMultiple);
  if (!atlas)
    throw ContentError(
        fmt::format("{0}: the frames do not fit in {1} x {1} pixels", path.string(), Atlas::kLargestSide));
  return std::move(*atlas);
}

std::string insetsInPixels(const Drawing& frame, double scale) {
  const auto insets = frame.source.numbers("insets", 4);
  if (insets[0] + insets[2] >= frame.width || insets[1] + insets[3] >= frame.height) {
    frame.source.fail("the insets leave nothing to stretch");
  }
  std::vector<long> pixels;
  pixels.reserve(insets.size());
  for (const double inset : insets) pixels.push_back(std::lround(inset * scale));
  return fmt::format("{}", fmt::join(pixels, " "));
}

/// The part of a frame worth packing: all of it, or with `trims` what has ink and a clear pixel around it, so
/// that its edges are filtered as before. A nine-slice frame is always whole.
PixelBox keptPart(const Drawing& frame, const Bitmap& whole, bool trims) {
  const PixelBox all{0, 0, whole.width, whole.height};
  const PixelBox ink = whole.inkBox();
  if (!trims || frame.source.find("insets") || frame.source.find("hollow") || ink.width == 0) return all;
  const int left = std::max(ink.x - 1, 0);
  const int top = std::max(ink.y - 1, 0);
  return {left, top, std::min(ink.x + ink.width + 1, whole.width) - left,
          std::min(ink.y + ink.height + 1, whole.height) - top};
}

void buildSheet(const std::vector<Drawing>& frames, double scale, bool trims, const fs::path& plist) {
  std::vector<Bitmap> pictures(frames.size());
  // Where each packed picture lies within its whole frame, which is as large as the box.
  std::vector<PixelBox> kept(frames.size());
  inParallel(frames.size(), [&](size_t i) {
    Bitmap whole = frames[i].render(scale);
    const PixelBox part = keptPart(frames[i], whole, trims);
    kept[i] = {part.x, part.y, whole.width, whole.height};
    pictures[i] =
        part.width == whole.width && part.height == whole.height ? std::move(whole) : whole.cropped(part);
  });
  const auto multiple = copyMultiple(scale);
  const Atlas atlas = packAtlas(pictures, textureBeside(plist), multiple.value_or(1));
  atlas.bitmap.save(textureBeside(plist));
  if (multiple) {
    atlas.bitmap
        .shrunk(static_cast<int>(std::lround(atlas.bitmap.width / scale)),
                static_cast<int>(std::lround(atlas.bitmap.height / scale)))
        .save(copyBeside(plist));
  }
  const std::vector<PixelBox>& boxes = atlas.boxes;

  Element sheet{.tag = "sheet", .attributes = {{"scale", toText(scale)}}};
  for (size_t i = 0; i < frames.size(); ++i) {
    Element entry{.tag = "frame",
                  .attributes = {{"name", frames[i].source.require("name")},
                                 {"x", toText(boxes[i].x)},
                                 {"y", toText(boxes[i].y)},
                                 {"w", toText(boxes[i].width)},
                                 {"h", toText(boxes[i].height)}}};
    if (frames[i].source.find("insets")) entry.set("insets", insetsInPixels(frames[i], scale));
    // A trimmed frame keeps its size: where its packed part lies within it, and the whole width and height.
    if (pictures[i].width != kept[i].width || pictures[i].height != kept[i].height) {
      entry.set("trim", fmt::format("{} {} {} {}", kept[i].x, kept[i].y, kept[i].width, kept[i].height));
    }
    // A hollow frame, such as a glow around the edges, leaves its clear middle undrawn.
    if (frames[i].source.find("hollow")) {
      if (const PixelBox hole = pictures[i].clearMiddle(); hole.width > 0) {
        entry.set("hole", fmt::format("{} {} {} {}", hole.x, hole.y, hole.width, hole.height));
      }
    }
    sheet.children.push_back(std::move(entry));
  }
  writeBytes(plist, sheet.toXml());
}

void buildFont(const FontArt& font, const fs::path& index) {
  std::vector<Bitmap> pictures;
  std::vector<int> topsFromBaseline;
  for (const Drawing& glyph : font.glyphs) {
    const Bitmap cell = glyph.render(1);
    const PixelBox ink = cell.inkBox();
    if (ink.width == 0) glyph.source.fail("the glyph draws nothing");
    pictures.push_back(cell.cropped(ink));
    topsFromBaseline.push_back(ink.y - cell.height / 2);
  }
  const Atlas atlas = packAtlas(pictures, pictureBeside(index));
  atlas.bitmap.save(pictureBeside(index));
  const std::vector<PixelBox>& boxes = atlas.boxes;

  std::string text = fmt::format("info size={0}\ncommon lineHeight={1} base={0}\npage id=0 file=\"{2}\"\n",
                                 font.size, font.size * 5 / 4, pictureBeside(index).filename().string());
  for (size_t i = 0; i < boxes.size(); ++i) {
    const auto& [x, y, width, height] = boxes[i];
    text += fmt::format("char id={} x={} y={} width={} height={} xoffset=0 yoffset={} xadvance={}\n",
                        g_utf8_get_char(font.glyphs[i].source.require("char").c_str()), x, y, width, height,
                        font.size + topsFromBaseline[i], width - font.overlap);
  }
  writeBytes(index, text);
}

}  // namespace

Job pictureJob(Drawing frame, const fs::path& folder) {
  const fs::path output = folder / frame.source.require("name");
  return {.outputs = {output}, .recipe = frame.svg, .run = [frame = std::move(frame), output] {
            frame.render(1).save(output);
          }};
}

Job sheetJob(std::vector<Drawing> frames, double scale, bool trims, const fs::path& plist) {
  std::vector<fs::path> outputs{plist, textureBeside(plist)};
  if (copyMultiple(scale)) outputs.push_back(copyBeside(plist));
  return {
      .outputs = std::move(outputs),
      .recipe = toText(scale) + (trims ? "trim" : "") + recipeOf(frames),
      .run = [frames = std::move(frames), scale, trims, plist] { buildSheet(frames, scale, trims, plist); }};
}

Job bitmapFontJob(FontArt font, const fs::path& folder) {
  const fs::path index = folder / font.name;
  return {.outputs = {index, pictureBeside(index)},
          .recipe = toText(font.overlap) + recipeOf(font.glyphs),
          .run = [font = std::move(font), index] { buildFont(font, index); }};
}

}  // namespace sg::tools
