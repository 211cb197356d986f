#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Node.h"

namespace sg {

/// One toast's bubble, anchored at the middle of its bottom edge. A text too wide for the screen is shrunk.
class ToastNode : public Node {
 public:
  explicit ToastNode(std::string_view text);

  /// Stays for `seconds`, fades, and then calls back.
  void moveOut(double seconds, std::function<void()> onGone);
};

}  // namespace sg
