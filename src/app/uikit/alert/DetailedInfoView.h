#pragma once

namespace sg {

/// A popup that shows a player's detailed record, and must show it again once news of the record came.
class DetailedInfoView {
 public:
  virtual void reloadView() = 0;

 protected:
  ~DetailedInfoView() = default;
};

}  // namespace sg
