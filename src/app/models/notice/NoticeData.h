#pragma once

#include <string>
#include <variant>
#include <vector>

#include "app/configs/EventActionConfig.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/render/text/TextLayout.h"

namespace sg {

struct NoticeText {
  std::string text;
  float size = 24;
  Color color{64, 24, 0};
  TextAlign align = TextAlign::kLeft;
};

struct NoticeImage {
  /// An address, or a file of the icon folder.
  std::string image;
  Size size;
};

struct NoticeSpace {
  float space = 0;
};

struct NoticeData {
  /// From top to bottom.
  std::vector<std::variant<NoticeText, NoticeImage, NoticeSpace>> content;
  /// Empty for a notice without a button.
  std::string btnTitle;
  EventAction actionInfo;
};

}  // namespace sg
