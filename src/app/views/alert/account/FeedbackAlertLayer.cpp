/*
 * Offers a text box with a submit button and, if an online parameter allows it, two contacts that
 * can be copied. When the contacts are switched off, their panel is removed and the main panel
 * shrinks to match. Submitting and copying are both reported to the statistics.
 */
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "app/configs/ToastIdConfig.h"
#include "app/models/st/STManager.h"
#include "app/uikit/alert/AlertLayerBase.h"
#include "app/utils/AppBase.h"
#include "app/utils/OnlineParamManager.h"
#include "app/utils/bridge/AppMiddleManager.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/alert/account/AccountPopups.h"
#include "common/Settings.h"
#include "engine/widgets/EditBox.h"
#include "launch/LaunchManager.h"

namespace sg {
namespace {

constexpr float kContactsHeight = 200;

/// A feedback form with customer service's contacts. Nothing receives the text yet, so no screen offers it.
class FeedbackAlertLayer : public AlertLayerBase {
 public:
  FeedbackAlertLayer() : AlertLayerBase({.layout = "ccs/app/alert/layer_feedback", .closeSound = "click3"}) {}

 private:
  void initLayout() override {
    onClick("btnSubmit", [this] { submit(); });
    if (gParamsManager->isRdOpen()) {
      showContact(1, gLaunchMgr->getSettings().serviceQq, "复制客服QQ");
      showContact(2, gLaunchMgr->getSettings().serviceWeChat, "复制客服微信");
    } else {
      removeContacts();
    }
  }

  // The number picks the layout's pair of label and button, such as "labNumber1" with "btnCopy1".
  // The handler owns a copy of the contact but only a view of the action, so pass a literal or
  // text that outlives the popup.
  void showContact(int number, const std::string& contact, std::string_view action) {
    setText(fmt::format("labNumber{}", number), contact);
    onClick(fmt::format("btnCopy{}", number), [contact, action] {
      gXKSTMgr->stLEFeedbackAlertClicked(action);
      app->addToastByConfigId(gAppMiddleMgr->device_copyString(contact) ? ToastId::kCopySuccess
                                                                        : ToastId::kCopyFail);
    });
  }

  void removeContacts() {
    view("pnlBottom")->removeFromParent();
    Node* main = view("pnlMain");
    // The main panel loses the 200 that the contacts took: a height of 900 becomes 700.
    main->setContentSize({main->getContentSize().width, main->getContentSize().height - kContactsHeight});
  }

  void submit() {
    // The click counts even if the box turns out to be empty. The text is not trimmed, so spaces
    // alone pass as input.
    gXKSTMgr->stLEFeedbackAlertClicked("提交");
    if (view<EditBox>("pnlInput")->getText().empty()) {
      app->addToastByConfigId(ToastId::kInputFeedback);
    } else {
      close();
    }
  }
};

}  // namespace

AlertLayerBase* AccountPopups::showFeedbackAlert() {
  return root_.push<FeedbackAlertLayer>();
}

}  // namespace sg
