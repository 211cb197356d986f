#pragma once

#include <functional>

#include "app/configs/TaskIdConfig.h"
#include "engine/scene/Node.h"

namespace sg {

/// A row of the daily tasks. It shows whichever group stands at its place: the claimable ones come first, and
/// the claimed ones last.
class DailyTaskCell : public Node {
 public:
  DailyTaskCell(int place, std::function<void(TaskId)> onClaim);

  void refreshView();

 private:
  int place_;
  TaskId group_{};
};

}  // namespace sg
