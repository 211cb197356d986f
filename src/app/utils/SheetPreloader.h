#pragma once

#include <string>
#include <vector>

#include "engine/base/Scheduler.h"

namespace sg {

/// Decodes sprite sheets into the graphics device ahead of the screen that shows them, one a frame, so that
/// its first frame need not wait for them. Only a game in a window does so: off screen nothing is decoded
/// until it is drawn. Dropping it stops what is left.
class SheetPreloader {
 public:
  explicit SheetPreloader(std::vector<std::string> sheets);

 private:
  void loadNext();

  std::vector<std::string> sheets_;
  size_t next_ = 0;
  Timer loading_;
};

}  // namespace sg
