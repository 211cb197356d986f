#pragma once

#include <optional>

#include "app/configs/RewardItem.h"
#include "engine/scene/Node.h"

namespace sg {

/// One received item with its amount, centred on the node's position.
class GotItemNode : public Node {
 public:
  explicit GotItemNode(const RewardItem& item, std::optional<Color> color = {});
};

/// Received guns of one level, centred on the node's position.
class GotEggNode : public Node {
 public:
  explicit GotEggNode(const RewardItem& item);
};

}  // namespace sg
