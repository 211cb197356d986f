#pragma once

#include "app/controllers/ControllerBase.h"

namespace sg {

/// The controller of a scene whose root layer shows the player's VIP rank (a `VipRootLayer`): the rank and
/// the view are refreshed when the VIP points or the payments change.
class VipControllerBase : public ControllerBase {
 protected:
  void initEventListener() override;
  void refreshVipInfo();
};

}  // namespace sg
