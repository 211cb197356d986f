/*
 * Answers both VIP events with the same refresh.
 */
#include "app/controllers/VipControllerBase.h"

#include "app/controllers/VipEvents.h"
#include "app/views/VipRootLayer.h"

namespace sg {

void VipControllerBase::initEventListener() {
  ControllerBase::initEventListener();
  regMsg(kOnPublishVipPointChange, [this] { refreshVipInfo(); });
  regMsg(kResponseGetPayRecord, [this] { refreshVipInfo(); });
}

void VipControllerBase::refreshVipInfo() {
  // With a root layer of another type the cast gives null, and only the view is reloaded.
  if (auto* root = dynamic_cast<VipRootLayer*>(getSceneRootLayer())) root->updateVipInfo();
  reloadView();
}

}  // namespace sg
