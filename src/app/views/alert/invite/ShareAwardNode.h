#pragma once

#include "app/uikit/ViewBase.h"

namespace sg {

class GridViewLayer;

/// The invitation popup's page of tasks, with one row for each tier.
class ShareAwardNode : public NodeBase {
 public:
  explicit ShareAwardNode(Size size);

  void reloadView();

 private:
  void initEventListener() override;
  void onEnterTransitionFinish() override;

  GridViewLayer* grid_;
};

}  // namespace sg
