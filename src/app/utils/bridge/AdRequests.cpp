/*
 * Builds a video's success record; position 3, task 7 and sdk 2 give the msg "3##7##2".
 */
#include "app/utils/bridge/AdRequests.h"

#include <fmt/format.h>

namespace sg {

AdEventMsg VideoRequest::toEvent() const {
  return {.adType = adType,
          .code = 200,
          .msg = fmt::format("{}##{}##{}", positionId, taskId, sdkId),
          .positionId = positionId,
          .taskId = taskId,
          .sdkId = sdkId};
}

}  // namespace sg
