#include "content/art/Atlas.h"

#include <algorithm>
#include <cmath>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

namespace sg::tools {
namespace {

constexpr int kBorder = 2;

/// Packs the cells within the width, and answers the size that they take; none when they do not fit.
std::optional<std::pair<int, int>> place(std::vector<stbrp_rect>& cells, int width) {
  stbrp_context context;
  std::vector<stbrp_node> nodes(width);
  stbrp_init_target(&context, width, Atlas::kLargestSide, nodes.data(), width);
  if (!stbrp_pack_rects(&context, cells.data(), static_cast<int>(cells.size()))) return std::nullopt;
  int used = 1;
  int height = 1;
  for (const stbrp_rect& cell : cells) {
    used = std::max(used, cell.x + cell.w);
    height = std::max(height, cell.y + cell.h);
  }
  return std::pair{used, height};
}

/// Tries widths from the widest cell to a wide atlas, and keeps the one whose atlas is smallest: a sheet
/// takes its whole size on the graphics device, and its every pixel is cleared there before it is filled.
void placeTightly(std::vector<stbrp_rect>& cells) {
  constexpr int kTries = 48;
  constexpr double kWidest = 2.0;
  double area = 0;
  int widest = 1;
  for (const stbrp_rect& cell : cells) {
    area += cell.w * cell.h;
    widest = std::max<int>(widest, cell.w);
  }
  const int last = std::min(std::max<int>(widest, std::sqrt(area * kWidest)), Atlas::kLargestSide);
  const int step = std::max(1, (last - widest) / kTries);
  int best = Atlas::kLargestSide;
  long bestArea = -1;
  for (int width = widest; width <= last; width += step) {
    std::vector<stbrp_rect> trial = cells;
    const auto size = place(trial, width);
    if (!size) continue;
    const long taken = static_cast<long>(size->first) * size->second;
    if (bestArea < 0 || taken < bestArea) {
      best = width;
      bestArea = taken;
    }
  }
  place(cells, best);
}

}  // namespace

std::optional<Atlas> Atlas::pack(const std::vector<Bitmap>& pictures, int sideMultiple) {
  std::vector<stbrp_rect> cells;
  cells.reserve(pictures.size());
  for (const Bitmap& picture : pictures)
    cells.push_back({.w = picture.width + 2 * kBorder, .h = picture.height + 2 * kBorder});
  placeTightly(cells);
  if (!std::ranges::all_of(cells, [](const stbrp_rect& cell) { return cell.was_packed != 0; }))
    return std::nullopt;

  int width = 1, height = 1;
  for (const stbrp_rect& cell : cells) {
    width = std::max(width, cell.x + cell.w);
    height = std::max(height, cell.y + cell.h);
  }
  const auto roundUp = [sideMultiple](int side) {
    return (side + sideMultiple - 1) / sideMultiple * sideMultiple;
  };
  width = roundUp(width);
  height = roundUp(height);
  Atlas atlas{.bitmap = Bitmap::clear(width, height)};
  for (size_t i = 0; i < pictures.size(); ++i) {
    const PixelBox box{cells[i].x + kBorder, cells[i].y + kBorder, pictures[i].width, pictures[i].height};
    atlas.bitmap.paste(pictures[i], box.x, box.y, kBorder);
    atlas.boxes.push_back(box);
  }
  return atlas;
}

}  // namespace sg::tools
