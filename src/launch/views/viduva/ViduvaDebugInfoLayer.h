#pragma once

#include "engine/scene/Layer.h"

namespace sg::launch {

/// For developers: the state of the hot update, at the top of the screen.
class ViduvaDebugInfoLayer : public Layer {
 private:
  void init() override;
  void update(double seconds) override;
};

}  // namespace sg::launch
