#pragma once

#include "app/uikit/buttons/XKButton.h"

namespace sg {

class RedPointNode;
struct RedPointOptions;

/// The home screen's advertisement entry: a video icon with a red count of the offers waiting.
class HomeAdNativeNode : public XKButton {
 public:
  static constexpr Size kSize{120, 110};

  explicit HomeAdNativeNode(bool isSwallowTouches = true);

  /// Shows the count above 0, and hides the point otherwise.
  void updateRedPoint(int count);
  RedPointNode* getRedPoint() const { return redPointNode_; }

 private:
  void initLayout();
  static std::shared_ptr<RedPointNode> newRedPoint(const RedPointOptions& params);

  RedPointNode* redPointNode_ = nullptr;
};

}  // namespace sg
