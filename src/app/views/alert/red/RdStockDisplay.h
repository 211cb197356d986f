#pragma once

#include <functional>

#include "app/models/red/RdStock.h"

namespace sg {

class Label;
class Node;

/// Shows the stock of the box or the wheel on a layout's `labRemCount`, `labRemTime`, `labCoolTime` and
/// `nodeVideo`, and counts its times down.
class RdStockDisplay {
 public:
  /// `onTimeReached` is called when a countdown ends, and should call `show` again.
  RdStockDisplay(Node& layout, std::function<void()> onTimeReached);

  /// First gives an empty stock the use that has recovered; the server's next reply has the last word.
  RdStockState show(RdStock& stock);

 private:
  Label* labRemCount_;
  Label* labRemTime_;
  Label* labCoolTime_;
  Node* nodeVideo_;
  std::function<void()> onTimeReached_;
};

}  // namespace sg
