#pragma once

#include "app/uikit/ViewBase.h"

namespace sg {

class GridViewLayer;

/// The list of the online-time tasks.
class TaskTimeNode : public NodeBase {
 public:
  explicit TaskTimeNode(Size size);

  void reloadView();

 private:
  void init() override;
  void initEventListener() override;

  GridViewLayer* list_ = nullptr;
};

}  // namespace sg
