#pragma once

#include "app/views/test/TestLayerBase.h"

namespace sg {

/// A menu page: one cell for each of its entries, three to a row. A tap hands the entry to the callback.
class TestHomeLayer : public TestLayerBase {
 public:
  explicit TestHomeLayer(const TestEntry& entry);

 private:
  void initLayout() override;
  NodePtr gridCellAtIndex(int index);
};

}  // namespace sg
