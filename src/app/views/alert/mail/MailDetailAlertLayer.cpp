/*
 * Shows one mail in full and lets the player claim its attachment. The layout has two forms, with
 * and without an attachment, and initLayout picks one for good. After that only the state of the
 * claim changes: claim disables the button and sends the request, and each possible outcome, be it
 * a reply, a dropped request or a list read again, ends in showClaimed.
 */
#include <utility>

#include "app/models/ManagerRegistry.h"
#include "app/models/mail/MailManager.h"
#include "app/network/NetEvents.h"
#include "app/uikit/GridViewLayer.h"
#include "app/uikit/effects/ScrollText.h"
#include "app/uikit/richlabel/RichLabel.h"
#include "app/utils/AppBase.h"
#include "app/utils/bridge/AppMiddleManager.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/alert/mail/MailPopups.h"
#include "app/views/alert/mail/MailText.h"
#include "engine/widgets/layout/Layouts.h"

namespace sg {
namespace {

constexpr float kHeightWithoutAttachment = 644;
constexpr float kItemWidth = 80;

/// One mail in full, with its attachment to claim.
class MailDetailAlertLayer : public AlertLayerBase {
 public:
  explicit MailDetailAlertLayer(MailPtr mail)
      : AlertLayerBase({.layout = "ccs/app/alert/layer_mail_detail"}), mail_(std::move(mail)) {}

 private:
  void initLayout() override {
    const bool hasAttachment = !mail_->attachment.empty();
    // Each form has its own close button: btnClose goes with the attachment, btnClose2 with the
    // shorter panel.
    for (const char* name : {"pnlMid", "btnGet", "btnClose"}) view(name)->setVisible(hasAttachment);
    view("btnClose2")->setVisible(!hasAttachment);
    view("btnFeedback")->setVisible(mail_->kind != MailKind::kNotice);
    if (hasAttachment) {
      addAttachments();
    } else {
      view("pnlMain")->setContentSize({view("pnlMain")->getContentSize().width, kHeightWithoutAttachment});
    }
    addText();
    showClaimed(mail_->status == MailStatus::kClaimed);

    onClick("btnClose2", [this] { close(); });
    onClick("btnGet", [this] { claim(); });
    onClick("btnFeedback", [this] {
      // After closing, the handler touches nothing of the popup, only the global manager.
      close();
      gAppMiddleMgr->device_callService();
    });
  }

  void initEventListener() override {
    // A failed claim enables the button again, so that the player can retry.
    regMsg(kResponseRCMailAttachment, [this](const Reply<MailReward>& reply) { showClaimed(reply.ok()); });
    regMsg(kEventRequestDropped, [this](const DroppedRequest& request) {
      if (request.name == "RcMailAttachment") showClaimed(false);
    });
    // The list read again after a lost claim tells whether the server has paid it.
    regMsg(kResponsePullMails, [this] { showClaimed(mail_->status == MailStatus::kClaimed); });
  }

  void addText() {
    Node* area = view("pnlScrollTxt");
    // Text wraps at the width of the area, so it can overflow only downwards, where ScrollText
    // takes over.
    const auto label = create<RichLabel>(RichLabelOptions{.style = {.fontSize = 28, .fontColor = {4, 5, 28}},
                                                          .maxWidth = area->getContentSize().width,
                                                          .lineSpace = 5});
    // The string is set through the ScrollText and not on the label, after the label has been
    // handed over.
    ScrollText* text = area->addChild(createScrollText(area->getContentSize(), label));
    text->setAnchorPoint({0, 0});
    text->setString(cutMarkup(mail_->content));
  }

  void addAttachments() {
    Node* area = view("pnlAward");
    // One row of items, each 80 wide and as high as the area, with a cell for each attachment.
    auto* grid = area->add<GridViewLayer>(
        GridViewOptions{.viewSize = area->getContentSize(),
                        .row = 1,
                        .cellSize = {kItemWidth, area->getContentSize().height},
                        .cellPaddingSize = {60, 2},
                        .viewPadding = {2, 2, 2, 2},
                        .isFillLeftRight = true,
                        .gridCellAtIndex = [this](int index) { return gridCellAtIndex(index); }});
    grid->setCellNumber(static_cast<int>(mail_->attachment.size()));
    grid->reloadView();
  }

  NodePtr gridCellAtIndex(int index) const {
    NodePtr cell = loadLayout("ccs/app/alert/node_mail_item");
    // Grid cells count from 1, attachments from 0.
    showAttachment(*cell, mail_->attachment[index - 1]);
    return cell;
  }

  // Changes only whether the button is enabled, not whether it is visible, so in a mail without an
  // attachment it stays hidden.
  void showClaimed(bool isClaimed) {
    view<Widget>("btnGet")->setEnabled(!isClaimed);
    view("imgState")->setVisible(isClaimed);
  }

  void claim() {
    // Disabled until the outcome is known, so that a second press can't send the claim twice.
    view<Widget>("btnGet")->setEnabled(false);
    gMgr->getMailManager().requestRCMailAttachment(mail_->id);
  }

  // Shared with the mail list that opened this popup, so both see the same status, and the mail
  // outlives a reload of that list.
  MailPtr mail_;
};

}  // namespace

AlertLayerBase* MailPopups::showMailDetail(MailPtr mail) {
  return root_.push<MailDetailAlertLayer>(std::move(mail));
}

}  // namespace sg
