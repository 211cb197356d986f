#pragma once

#include <optional>
#include <vector>

#include "content/art/Bitmap.h"

namespace sg::tools {

/// Pictures packed into one, each inside a border of its own edge pixels so that filtering never mixes
/// neighbours.
struct Atlas {
  static constexpr int kLargestSide = 4096;

  Bitmap bitmap;
  /// Where each picture went, in the order given.
  std::vector<PixelBox> boxes;

  /// Nothing when the pictures are too many for one texture. The atlas's width and height are multiples of
  /// `sideMultiple`, so that it can shrink to a whole number of pixels.
  static std::optional<Atlas> pack(const std::vector<Bitmap>& pictures, int sideMultiple = 1);
};

}  // namespace sg::tools
