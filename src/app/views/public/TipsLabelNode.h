#pragma once

#include <string>
#include <vector>

#include "app/uikit/ViewBase.h"

namespace sg {

/// A strip that shows a tip drawn at random from its list every five seconds, flipping from one to the next.
class TipsLabelNode : public NodeBase {
 public:
  explicit TipsLabelNode(std::vector<std::string> textArr);

  /// Draws a tip, shows it and plans the next draw; an empty list shows nothing and plans nothing.
  void showRandomTip();
  /// The tip that is shown already stays as it is.
  void showTip(const std::string& text);
  /// Flips from the tip shown to this one; the first tip shows at once.
  void showLabelNode(const NodePtr& node);
  /// A tip on a dark backing, as big as the text and a margin.
  static NodePtr newTipLabel(const std::string& text);

  const std::vector<std::string>& getTextArr() const { return textArr_; }
  void setTextArr(std::vector<std::string> textArr) { textArr_ = std::move(textArr); }
  Node* getLabelNode() const { return labelNode_; }
  void setLabelNode(Node* node) { labelNode_ = node; }
  const std::string& getTipString() const { return tipString_; }
  void setTipString(std::string text) { tipString_ = std::move(text); }

 private:
  void init() override { showRandomTip(); }

  std::vector<std::string> textArr_;
  Node* labelNode_ = nullptr;
  std::string tipString_;
};

}  // namespace sg
