#pragma once

#include <filesystem>
#include <vector>

#include "content/Job.h"
#include "content/art/ArtFile.h"

namespace sg::tools {

/// Draws a frame into a file of its own in the folder.
Job pictureJob(Drawing frame, const std::filesystem::path& folder);

/// Packs frames into a sheet: the index `plist` and the PNG beside it.
Job sheetJob(std::vector<Drawing> frames, double scale, bool trims, const std::filesystem::path& plist);

/// Packs glyphs into a bitmap font: its text index and the PNG beside it.
Job bitmapFontJob(FontArt font, const std::filesystem::path& folder);

}  // namespace sg::tools
