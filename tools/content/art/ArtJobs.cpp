#include "content/art/ArtJobs.h"

#include <cmath>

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

std::string recipeOf(const std::vector<Drawing>& drawings) {
  std::string recipe;
  for (const Drawing& drawing : drawings) recipe.append(drawing.source.toXml()).append(drawing.svg);
  return recipe;
}

std::vector<PixelBox> saveAtlas(const std::vector<Bitmap>& pictures, const fs::path& path) {
  const auto atlas = Atlas::pack(pictures);
  if (!atlas)
    throw ContentError(
        fmt::format("{0}: the frames do not fit in {1} x {1} pixels", path.string(), Atlas::kLargestSide));
  atlas->bitmap.save(path);
  return atlas->boxes;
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
  const auto boxes = saveAtlas(pictures, textureBeside(plist));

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
  const auto boxes = saveAtlas(pictures, pictureBeside(index));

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
  return {
      .outputs = {plist, textureBeside(plist)},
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
