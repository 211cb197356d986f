/*
 * Shows one popup with four pages: two lead the player through identity verification and two are
 * notices about play time. The right button moves from guide to form and from form to request, or
 * dismisses a notice, while the reply arrives as a message and closes the popup. Both buttons and
 * outside callers go through close(), which refuses while the matching rule is compulsory.
 */
#include <algorithm>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "app/models/ManagerRegistry.h"
#include "app/models/user/UserManager.h"
#include "app/uikit/alert/AlertLayerBase.h"
#include "app/utils/AppBase.h"
#include "app/utils/OnlineParamManager.h"
#include "app/utils/text/Characters.h"
#include "app/utils/text/Validation.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/alert/account/AccountPopups.h"
#include "engine/base/Strings.h"
#include "engine/widgets/EditBox.h"

namespace sg {
namespace {

/// The level at which a rule leaves the player no choice.
constexpr int kCompulsory = 2;
/// Like `kAlreadyAttested`, but nobody has told the player yet.
constexpr int kAttestedEarlier = 101;

// The tests run from name to number and the first failure decides the text; an identity number
// fault is shown with its numeric code.
std::optional<std::string> findFormFault(const std::string& name, const std::string& id) {
  if (name.empty()) return "姓名不能为空";
  if (!checkChinessWord(name)) return "姓名必须是汉字";
  if (id.empty()) return "身份证号码不能为空";
  if (const auto fault = findIdFault(id)) return fmt::format("身份号码填写错误{}", static_cast<int>(*fault));
  return std::nullopt;
}

/// Takes the player's legal name and identity number, or tells them that they may not play now.
class AttestAlertLayer : public AlertLayerBase {
 public:
  // The values are the indexes that showAttestAlert casts, and the notices must stay last because
  // isNotice compares by order.
  enum class Page { kGuide = 1, kInput, kClosedHours, kTimeUsedUp };

  explicit AttestAlertLayer(Page page)
      : AlertLayerBase({.layout = "ccs/app/alert/layer_attest_alert", .id = AlertId::kAttest}), page_(page) {}

  void close() override {
    // A level that is not set is an empty optional, which never equals 2, so the popup can then be
    // closed. Notices obey the time limit's level, the guide and the form the verification's.
    if (isNotice() && tlimitLevel_ == kCompulsory) {
      app->addToast(page_ == Page::kClosedHours ? "该时间段无法进行游戏" : "请明天再来");
    } else if (!isNotice() && attestLevel_ == kCompulsory) {
      app->addToast("请身份验证后再继续游戏");
    } else {
      AlertLayerBase::close();
    }
  }

 private:
  void initLayout() override {
    onClick("btnLeft", [this] { close(); });
    onClick("btnRight", [this] { rightOnClicked(); });
    showPage(page_);
  }

  void initEventListener() override { regMsg(kResponseAttest, &AttestAlertLayer::responseAttest); }

  bool isNotice() const { return page_ >= Page::kClosedHours; }

  void showPage(Page page) {
    // Set first, because isNotice reads page_ in the lines below.
    page_ = page;
    view("nodeGuide")->setVisible(page == Page::kGuide);
    view("nodeInput")->setVisible(page == Page::kInput);
    view("nodeNotice")->setVisible(isNotice());
    view("nodeTime1")->setVisible(page == Page::kClosedHours);
    view("nodeTime2")->setVisible(page == Page::kTimeUsedUp);
    view("btnLeft")->setVisible(page == Page::kTimeUsedUp);
    setText("labRTitle", isNotice() ? "知道了" : page == Page::kGuide ? "前往认证" : "保存");
  }

  void rightOnClicked() {
    if (isNotice()) {
      close();
    } else if (page_ == Page::kGuide) {
      showPage(Page::kInput);
    } else {
      submit();
    }
  }

  void submit() {
    auto* idBox = view<EditBox>("nodeUid");
    const std::string name(trim(view<EditBox>("nodeName")->getText()));
    std::string id(trim(idBox->getText()));
    // The check character of an identity number may be X. A typed lower-case x is raised before
    // the check, so that the same form is checked, shown and sent.
    std::ranges::replace(id, 'x', 'X');
    if (const auto fault = findFormFault(name, id)) {
      app->addToast(*fault);
      return;
    }
    idBox->setText(id);
    gMgr->getUserManager().requestAttest(name, id);
  }

  /// Any other reply leaves the form filled to be sent again; the user manager tells of `kAlreadyAttested`
  /// itself.
  void responseAttest(const Reply<>& reply) {
    if (reply.ok()) {
      app->addToast("实名认证完成");
    } else if (reply.code == kAttestedEarlier) {
      app->addToast("已经进行过实名认证");
    } else {
      return;
    }
    // The base is called directly: this class's own close() would still refuse here under a
    // compulsory level, although the player is now verified.
    AlertLayerBase::close();
  }

  Page page_;
  // Both levels are read once, when the popup is made; a later change does not reach a popup that
  // is already open.
  std::optional<int> attestLevel_ = gParamsManager->getAttestLevel();
  std::optional<int> tlimitLevel_ = gParamsManager->getTLimitLevel();
};

}  // namespace

AlertLayerBase* AccountPopups::showAttestAlert(int index) {
  if (root_.getAlertLayerWithId(AlertId::kAttest)) return nullptr;
  return root_.open<AttestAlertLayer>(static_cast<AttestAlertLayer::Page>(index));
}

}  // namespace sg
