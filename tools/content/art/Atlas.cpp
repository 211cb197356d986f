#include "content/art/Atlas.h"

#include <algorithm>
#include <cmath>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

namespace sg::tools {
namespace {

constexpr int kBorder = 2;

/// A width that makes the atlas roughly square.
int widthFor(const std::vector<stbrp_rect>& cells) {
  constexpr double kRoomForWaste = 1.15;
  double area = 0;
  int widest = 1;
  for (const stbrp_rect& cell : cells) {
    area += cell.w * cell.h;
    widest = std::max<int>(widest, cell.w);
  }
  return std::min(std::max<int>(widest, std::sqrt(area * kRoomForWaste)), Atlas::kLargestSide);
}

bool place(std::vector<stbrp_rect>& cells, int width) {
  stbrp_context context;
  std::vector<stbrp_node> nodes(width);
  stbrp_init_target(&context, width, Atlas::kLargestSide, nodes.data(), width);
  return stbrp_pack_rects(&context, cells.data(), static_cast<int>(cells.size()));
}

}  // namespace

std::optional<Atlas> Atlas::pack(const std::vector<Bitmap>& pictures) {
  std::vector<stbrp_rect> cells;
  cells.reserve(pictures.size());
  for (const Bitmap& picture : pictures)
    cells.push_back({.w = picture.width + 2 * kBorder, .h = picture.height + 2 * kBorder});
  if (!place(cells, widthFor(cells)) && !place(cells, kLargestSide)) return std::nullopt;

  int width = 1, height = 1;
  for (const stbrp_rect& cell : cells) {
    width = std::max(width, cell.x + cell.w);
    height = std::max(height, cell.y + cell.h);
  }
  Atlas atlas{.bitmap = Bitmap::clear(width, height)};
  for (size_t i = 0; i < pictures.size(); ++i) {
    const PixelBox box{cells[i].x + kBorder, cells[i].y + kBorder, pictures[i].width, pictures[i].height};
    atlas.bitmap.paste(pictures[i], box.x, box.y, kBorder);
    atlas.boxes.push_back(box);
  }
  return atlas;
}

}  // namespace sg::tools
