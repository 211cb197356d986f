#pragma once

#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Stack.h"

namespace sg {

struct ListOptions {
  Size viewSize;
  Axis axis = Axis::kVertical;
  float gap = 0;
  Vec2 padding{0, 0};
};

/// A scroll view that lines up the children of its inner container, and scrolls as far as they reach.
class ListView : public ScrollView {
 public:
  explicit ListView(const ListOptions& options = {});

  void pushBackItem(const NodePtr& item) { getInnerContainer()->addChild(item); }
  const std::vector<NodePtr>& getItems() const { return getInnerContainer()->getChildren(); }
  void removeAllItems() { getInnerContainer()->removeAllChildren(); }

 protected:
  void onSizeChanged() override;
  NodePtr cloneSelf() const override;

 private:
  void fitItemsAcross();

  ListOptions options_;
};

}  // namespace sg
