/*
 * Shows the mailbox as a grid of cells and opens a mail in its own popup when its cell is clicked.
 * MailManager owns the fetching; reloadView copies its list into mails_, rebuilds the grid from
 * that and sets the text for an empty or absent list. Responses to a fetch or a claim lead back to
 * reloadView, while a failed or dropped fetch only changes the text.
 */
#include <optional>
#include <vector>

#include "app/models/ManagerRegistry.h"
#include "app/models/mail/MailManager.h"
#include "app/models/st/STManager.h"
#include "app/network/NetEvents.h"
#include "app/uikit/GridViewLayer.h"
#include "app/uikit/richlabel/RichLabel.h"
#include "app/utils/XKTime.h"
#include "app/utils/text/Characters.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/alert/mail/MailPopups.h"
#include "app/views/alert/mail/MailText.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/layout/Layouts.h"

namespace sg {
namespace {

constexpr float kCellHeight = 121;
constexpr int kCellsPerFrame = 6;
constexpr float kPressedShrink = -0.01f;
constexpr int kTitleUnits = 20;
constexpr int kDetailUnits = 30;

void fillCell(Node& cell, const MailData& mail) {
  cell.view("pnlMark")->setVisible(!mail.wantsAttention());
  // Mails of other kinds keep the texts and icon that the layout gives them.
  if (mail.kind != MailKind::kLetter && mail.kind != MailKind::kNotice) return;

  cell.view<Label>("labTitle")->setString(abridgeText(cutLine(mail.title), kTitleUnits));
  cell.view<Label>("labTime")->setString(XKTime::GetTimeString("%Y/%m/%d", mail.tp));
  // The content carries markup, so it is shortened by the markup's own functions and not by those
  // used for the title.
  cell.view<RichLabel>("labDetail")->setString(abridgeMarkup(cutMarkup(mail.content), kDetailUnits));
  cell.view("imgState")->setVisible(mail.status == MailStatus::kClaimed);
  if (!mail.attachment.empty()) {
    // Only the first attachment fits the cell. A mail without one gets the open envelope once it
    // has been read, and until then keeps the layout's icon.
    showAttachment(cell, mail.attachment.front());
  } else if (mail.status != MailStatus::kUnread) {
    cell.view<Sprite>("imgIcon")->setSpriteFrame("#public_icon_email_open.png");
  }
}

/// The list of the player's mails.
class MailAlertLayer : public AlertLayerBase {
 public:
  MailAlertLayer()
      : AlertLayerBase({.layout = "ccs/app/alert/layer_mail_alert", .refreshesRedPoints = true}) {}

 private:
  void initLayout() override {
    Node* area = view("pnlScrollView");
    grid_ = area->add<GridViewLayer>(
        GridViewOptions{.viewSize = area->getContentSize(),
                        .column = 1,
                        .cellSize = {area->getContentSize().width, kCellHeight},
                        .cellPaddingSize = {2, 15},
                        .viewPadding = {2, 2, 2, 2},
                        .onceUpdateCellCount = kCellsPerFrame,
                        .gridCellAtIndex = [this](int index) { return gridCellAtIndex(index); }});
    reloadView();
  }

  void initEventListener() override {
    // Reloading after a failed fetch would fetch again, without end.
    regMsg(kResponsePullMails, [this](const Reply<>& reply) { reply.ok() ? reloadView() : showNoList(); });
    regMsg(kResponseRCMailAttachment, [this] { reloadView(); });
    regMsg(kEventRequestDropped, [this](const DroppedRequest& request) {
      // A dropped request is announced by this event, so without it the text could go on saying
      // that the mails are being fetched.
      if (request.name == "FetchMails") showNoList();
    });
    // The fetch that the layout began may have been answered while the popup opened, before anyone listened.
    if (!gMgr->getMailManager().isPulling()) reloadView();
  }

  void reloadView() {
    const auto mails = gMgr->getMailManager().getMailDatas();
    // With no list at all the grid is emptied too, and showNoList tells whether one is still
    // coming. An empty list is a different case, with a text of its own.
    mails_ = mails.value_or(std::vector<MailPtr>{});
    grid_->setCellNumber(static_cast<int>(mails_.size()));
    grid_->reloadView();
    if (!mails) return showNoList();
    setText("labEmpty", mails_.empty() ? "收件箱空空如也~" : "");
  }

  void showNoList() {
    const bool isComing = gMgr->getMailManager().isPulling();
    setText("labEmpty", isComing ? "邮件获取中，请稍候……" : "邮件获取失败，请稍后再试");
  }

  NodePtr gridCellAtIndex(int index) {
    // Grid cells count from 1. The handler below keeps its own shared pointer, so it still opens
    // the right mail after mails_ has been replaced.
    const MailPtr mail = mails_[index - 1];
    NodePtr cell = loadLayout("ccs/app/alert/node_mail_cell");
    fillCell(*cell, *mail);
    cell->view<Widget>("btnCell")->setClickHandler([this, mail] { openMail(mail); },
                                                   {.scaleDelta = kPressedShrink});
    return cell;
  }

  void openMail(const MailPtr& mail) {
    // Logged before the status changes, so that the first opening is recorded as that of an unread
    // mail.
    gXKSTMgr->stLEMailClicked(static_cast<int>(mail->kind), static_cast<int>(mail->status));
    if (mail->status == MailStatus::kUnread) {
      // Marked at once, without waiting for the server, so opening the mail again sends no second
      // request.
      mail->status = MailStatus::kRead;
      gMgr->getMailManager().requestReadMail(mail->id);
    }
    alertRoot().mail().showMailDetail(mail);
    // The reload comes last, since it may replace the very cell whose handler holds this mail. It
    // redraws the cell with its new status.
    reloadView();
  }

  GridViewLayer* grid_ = nullptr;
  // The grid's cell count and the cells' indexes both rest on this copy, so it must be replaced
  // together with setCellNumber, as reloadView does.
  std::vector<MailPtr> mails_;
};

}  // namespace

AlertLayerBase* MailPopups::showMailAlert() {
  return root_.push<MailAlertLayer>();
}

}  // namespace sg
