#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace sg::launch {

/// One line of text on a dark backing. A new tip rolls in from below as the old one rolls away.
class TipsLabelNode : public Node {
 public:
  TipsLabelNode();

  void showTip(const std::string& text);

 private:
  std::string tipString_;
  Node* labelNode_ = nullptr;
};

}  // namespace sg::launch
