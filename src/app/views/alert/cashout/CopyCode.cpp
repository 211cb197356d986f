/*
 * Copies text through the platform bridge and lets the result choose the toast.
 */
#include "app/views/alert/cashout/CopyCode.h"

#include "app/utils/AppBase.h"
#include "app/utils/bridge/AppMiddleManager.h"

namespace sg {

void copyCode(const std::string& text) {
  app->addToast(gAppMiddleMgr->device_copyString(text) ? "拷贝成功" : "拷贝失败");
}

}  // namespace sg
