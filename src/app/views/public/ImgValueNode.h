#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/Label.h"

namespace sg {

struct ValueLook {
  std::optional<Color> color;
  std::optional<TextOutline> outline;
};

/// How the value's text is drawn beyond what the layout says: bolder, or outlined. An outline given here is
/// the one that `setValue` falls back to.
struct ImgValueOptions {
  bool bold = false;
  std::optional<TextOutline> outline;
};

/// Drives a layout's price: a `<row name="nodeRich">` of an "image" and a "label", which stay centred
/// together. It is no node itself: keep it beside the layout.
class ImgValueNode {
 public:
  explicit ImgValueNode(Node& layout, const ImgValueOptions& options = {});

  /// What `look` leaves out is as the layout has it.
  void setValue(std::string_view text, const ValueLook& look = {});

 private:
  Label* label_;
  TextStyle defaultStyle_;
};

}  // namespace sg
