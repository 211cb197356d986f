#pragma once

#include <functional>

#include "app/uikit/ViewBase.h"

namespace sg {

struct MergeGunOptions {
  int srcPicId = 2;
  int desPicId = 2;
  int newPicId = 3;
  /// Called at the moment the two guns join. Without it the effect shows the new gun itself.
  std::function<void()> callback{};
};

/// Two guns shake, fly together and join in a flash. It plays once, centred on its position, and removes
/// itself.
class MergeGunNode : public NodeBase {
 public:
  static constexpr double kJoinTime = 0.3;
  static constexpr double kDuration = kJoinTime + 1;

  explicit MergeGunNode(MergeGunOptions options = {}) : options_(std::move(options)) {}

 private:
  void init() override;
  void join();

  MergeGunOptions options_;
};

}  // namespace sg
