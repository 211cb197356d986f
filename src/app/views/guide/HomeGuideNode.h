#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/uikit/ViewBase.h"
#include "app/utils/TextTemplate.h"

namespace sg {

/// Speech bubbles with the texts of guide rows. A bubble is a child "notice" + its guide id of the panel,
/// holding "imgBg" and "labContent". The home screen has none at present; for an id without one, nothing
/// happens.
class HomeGuideNode : public NodeBase {
 public:
  explicit HomeGuideNode(Node& pnlGuide) : pnlGuide_(pnlGuide) {}

  /// For good, or with `repeats` for a while every half minute. `mayVary` gives the second text an even
  /// chance.
  void showNotice(int guideId, bool repeats = false, bool mayVary = false);
  /// Shows the second text for a while.
  void showNotice2(int guideId, std::function<void()> done = {});
  /// Shows one of the row's texts, which count from 1, beside `anchor`: any, or with `inTurn` the next.
  void showOnceNotice(int guideId, const std::vector<int>& textNumbers, Node& anchor, bool inTurn = false);
  void showFormatNotice(int guideId, Node& anchor, const TextParams& values);
  static std::string getContentData(int guideId, const TextParams& values);
  void closeNotice(int guideId);
  /// The guide id of the bubble that is showing beside this node.
  std::optional<int> getGuideIdAt(const Node& anchor) const;
  static void playGuideEffect(int guideId);

 private:
  /// Stops the bubble for its next use. Null when there is none, and the line, unless empty, goes to the log
  /// with the id.
  Node* takeBubble(int guideId, std::string_view missingLine);
  void showBeside(Node& bubble, int guideId, Node& anchor, double seconds);

  Node& pnlGuide_;
  std::map<int, size_t> lastPicks_;
  std::map<int, WeakNode<>> anchors_;
};

}  // namespace sg
