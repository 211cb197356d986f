/*
 * Maps the id of a notice's action to a scene change, a popup or a link opened through the
 * platform bridge.
 */
#include "app/controllers/protocals/ActionProtocal.h"

#include "app/configs/EventActionConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/utils/AppBase.h"
#include "app/utils/Log.h"
#include "app/utils/bridge/AppMiddleManager.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/alert/account/AccountPopups.h"

namespace sg {

void ActionProtocal::doEventAction(const EventAction& action) const {
  using enum EventActionId;
  switch (action.id) {
    case kShowHomeScene: app->enterScene(SceneId::kHome); break;
    case kShowFeedbackAlertLayer: controller_.getAlertRootLayer()->account().showFeedbackAlert(); break;
    case kShowContactAlertLayer: controller_.getAlertRootLayer()->showCallService(); break;
    case kOpenWebLink: gAppMiddleMgr->openUrl(action.link); break;
    // Known ids without a case of their own end here silently. Only an id that isExistActionById
    // doesn't know is logged.
    default:
      if (!isExistActionById(action.id))
        printInfo("Warning: unkown actionId {}", static_cast<int>(action.id));
  }
}

}  // namespace sg
