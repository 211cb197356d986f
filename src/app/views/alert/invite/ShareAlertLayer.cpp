/*
 * Shows the invitation popup, whose three tabs hold the player's own code with a field for the
 * inviter's, the invite tasks, and the invitees. The data lives in ShareManager: clicks send
 * requests, and the responses about invite data lead back to reloadView, which redraws from what
 * the manager then holds. The inviter's field is open only while the player has no inviter, is
 * inside the entry window and is below the level limit. The tasks and the invitees are nodes of
 * their own, reloaded when their tab is chosen.
 */
#include <optional>
#include <string>

#include <fmt/format.h>

#include "app/models/ManagerRegistry.h"
#include "app/models/invite/ShareManager.h"
#include "app/models/st/STManager.h"
#include "app/models/user/UserManager.h"
#include "app/uikit/Countdown.h"
#include "app/utils/AppBase.h"
#include "app/utils/OnlineParamManager.h"
#include "app/utils/UserDefaults.h"
#include "app/utils/XKTime.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/alert/invite/InvitePopups.h"
#include "app/views/alert/invite/ShareAwardNode.h"
#include "app/views/alert/invite/ShareFriendNode.h"
#include "app/views/public/RedPointNode.h"
#include "engine/base/Strings.h"
#include "engine/scene/Label.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/ImageView.h"

namespace sg {
namespace {

// The tab numbers are also the endings of the layout's names, such as btnTab2 and panel2, and
// loops run from the first to the last, so they must stay consecutive and in step with the layout.
constexpr int kCodeTab = 1;
constexpr int kAwardTab = 2;
constexpr int kFriendTab = 3;
constexpr int kIdleTabOpacity = 179;
constexpr int kFieldOpacity = 128;

constexpr int64_t kEntryWindow = 48 * 3600;
constexpr int kEntryLevelLimit = 20;
constexpr size_t kShortestCode = 8;
constexpr size_t kLongestCode = 20;

// Until the data has come this gives a default record, so callers need no check of their own.
InviteInfoData inviteInfo() {
  return gMgr->getShareManager().getInviteInfoData().value_or(InviteInfoData{});
}

int playerLevel() {
  return gMgr->getUserManager().getUserData().level;
}

/// Until when the inviter's code may be entered.
int64_t entryDeadline() {
  // The window is 172800 seconds. Without a stored registration time it is counted from now, so
  // the deadline is then 48 hours ahead at each call.
  return getValue(kRegisterTime, XKTime::GetCurrentTime()) + kEntryWindow;
}

/// Why the code is not worth sending, if it isn't.
std::optional<std::string> objectionTo(std::string_view code) {
  if (code.empty()) return "邀请码不能为空";
  // The length is counted in bytes, and both 8 and 20 are accepted.
  if (code.size() < kShortestCode || code.size() > kLongestCode) return "邀请码不准确";
  if (code == inviteInfo().code) return "不能填自己的邀请码";
  return std::nullopt;
}

/// Invitations: the player's code and the inviter's, the invite tasks and the invitees, each on a tab.
class ShareAlertLayer : public AlertLayerBase {
 public:
  ShareAlertLayer()
      : AlertLayerBase({.layout = "ccs/app/alert/layer_share_alert", .refreshesRedPoints = true}) {}

 private:
  void initLayout() override {
    awards_ = view("panel2")->add<ShareAwardNode>(view("panel2")->getContentSize());
    friends_ = view("panel3")->add<ShareFriendNode>(view("panel3")->getContentSize());
    redPoint_ = view("btnTab2")->view("nodeRed")->add<RedPointNode>(RedPointOptions{.content = 0});
    for (int tab = kCodeTab; tab <= kFriendTab; ++tab) {
      onClick(fmt::format("btnTab{}", tab), [this, tab] { tabOnClicked(tab); });
    }
    onClick("btnOk", [this] { okOnClicked(); });
    onClick("btnCopy", [this] { copyOnClicked(); });
    view<EditBox>("editInviter")->getBackground()->setOpacity(kFieldOpacity);
    tabOnClicked(kCodeTab);
    reloadView();
  }

  void initEventListener() override {
    regMsg(kResponseGetInviteData, [this] { reloadView(); });
    regMsg(kResponseRecInviteAchieve, [this] { reloadView(); });
    regMsg(kResponseSetParentCode, [this] { reloadView(); });
    // Frees the button that copyOnClicked disabled, whatever the result, since the handler doesn't
    // look at the reply.
    regMsg(kResponseShareLink, [this] { view<Widget>("btnCopy")->setEnabled(true); });
  }

  void onEnterTransitionFinish() override {
    AlertLayerBase::onEnterTransitionFinish();
    if (!gMgr->getShareManager().getInviteInfoData()) gMgr->getShareManager().requestGetInviteData();
    setTodayValue(kShareAlertOpened, true);
  }

  void tabOnClicked(int selected) {
    if (selected == tab_) return;
    tab_ = selected;
    for (int tab = kCodeTab; tab <= kFriendTab; ++tab) {
      Node* button = view(fmt::format("btnTab{}", tab));
      button->view("imgOn")->setVisible(tab == selected);
      button->view("labTab")->setOpacity(tab == selected ? 255 : kIdleTabOpacity);
      view(fmt::format("panel{}", tab))->setVisible(tab == selected);
    }
    if (selected == kAwardTab) awards_->reloadView();
    if (selected == kFriendTab) friends_->reloadView();
  }

  void reloadView() {
    const std::string code = inviteInfo().code;
    setText("labMyCode", code.empty() ? "----" : code);
    const int claimable = gMgr->getShareManager().getInviteAchieveAwardNum();
    redPoint_->setContent(claimable);
    redPoint_->setVisible(claimable > 0);
    showInviter();
  }

  void showInviter() {
    const auto parentPid = inviteInfo().parentPid;
    // At level 19 a code may still be entered, at level 20 no longer.
    const bool isOpen =
        !parentPid && XKTime::GetCurrentTime() < entryDeadline() && playerLevel() < kEntryLevelLimit;
    for (const char* name : {"panelInviter", "btnOk", "labRemTime"}) view(name)->setVisible(isOpen);
    view("labInviter")->setVisible(!isOpen);
    setText("labInviter", parentPid ? fmt::format("邀请我的人的账号：{}", *parentPid) : "已经不能填写邀请码");

    if (isOpen) {
      // When the time runs out, reloadView comes back here. With a stored registration time the
      // deadline is then no longer ahead, so the other branch hides the field and stops the
      // countdown.
      startCountdown(*view<Label>("labRemTime"), entryDeadline(), "填写倒计时：{}", [this] { reloadView(); });
    } else {
      stopCountdown(*view<Label>("labRemTime"));
      view<EditBox>("editInviter")->endEditing();
    }
  }

  void okOnClicked() {
    // The popup may have stood open for long since the field was last drawn, so the inviter and
    // the time are checked again at the click.
    if (inviteInfo().parentPid) return;
    if (XKTime::GetCurrentTime() > entryDeadline()) return app->addToast("您已经超过了填写邀请码的限制");
    // Trimmed first, so that spaces around a pasted code count neither towards its length nor in
    // the comparison with the player's own.
    const std::string code(trim(view<EditBox>("editInviter")->getText()));
    if (const auto objection = objectionTo(code)) return app->addToast(*objection);
    gMgr->getShareManager().requestSetParentCode(code);
  }

  void copyOnClicked() {
    const std::string code = inviteInfo().code;
    if (code.empty()) return;
    gXKSTMgr->stLEShareGameAlertClicked(playerLevel());
    view<Widget>("btnCopy")->setEnabled(false);
    ShareManager::requestShareLink(code);
  }

  // Matches no tab, so that the first tabOnClicked(kCodeTab) isn't taken for a repeated click and
  // does set up the buttons and panels.
  int tab_ = 0;
  ShareAwardNode* awards_ = nullptr;
  ShareFriendNode* friends_ = nullptr;
  RedPointNode* redPoint_ = nullptr;
};

}  // namespace

// The parameter isRdOpen chooses between this popup and the one that is opened by its configured
// id.
AlertLayerBase* InvitePopups::showShareAlert() {
  if (!gParamsManager->isRdOpen()) return root_.addAlertLayerWithConfig(AlertId::kShareGame);
  return root_.open<ShareAlertLayer>();
}

}  // namespace sg
