/*
 * Binds the named buttons of the loaded layout to the popups they open, and runs the fold-out
 * menu. Nearly all buttons go through one helper, which closes the menu, reports the click and
 * then acts. The menu's state is the visibility of its panel; a transparent catcher is shown and
 * hidden along with it.
 */
#include "app/views/home/HomeButtons.h"

#include "app/models/ManagerRegistry.h"
#include "app/models/st/STManager.h"
#include "app/models/user/UserManager.h"
#include "app/uikit/buttons/ButtonHelper.h"
#include "app/utils/UserDefaults.h"
#include "app/utils/bridge/AppMiddleManager.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/ToastRootLayer.h"
#include "app/views/alert/account/AccountPopups.h"
#include "app/views/alert/boosts/BoostPopups.h"
#include "app/views/alert/cashout/CashoutPopups.h"
#include "app/views/alert/fragment/FragmentPopups.h"
#include "app/views/alert/guns/GunPopups.h"
#include "app/views/alert/help/HelpPopups.h"
#include "app/views/alert/invite/InvitePopups.h"
#include "app/views/alert/mail/MailPopups.h"
#include "app/views/alert/market/MarketPopups.h"
#include "app/views/alert/red/RedPopups.h"
#include "app/views/alert/task/TaskPopups.h"
#include "app/views/alert/wheel/WheelPopups.h"
#include "app/views/home/HomeMainLayer.h"
#include "app/views/home/HomePurchases.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Widget.h"

namespace sg {
namespace {

constexpr StoreKey<bool> kMailUnreadFlg{"kMailUnreadFlg"};
constexpr int kCatcherZ = 1;

void openMail() {
  setTodayValue(kMailUnreadFlg, true);
  alertRoot().mail().showMailAlert();
}

// An ID card on record ends in a toast, so the form opens just for players without one.
void openAttestation() {
  if (gMgr->getUserManager().getPlayerIDCard()) {
    toastRoot().addToast("已经进行过实名认证");
  } else {
    alertRoot().account().showAttestAlert();
  }
}

}  // namespace

// The click handlers use catcher_, which wireMoreMenu creates. They run on a later tap, so wiring
// the features first does no harm.
HomeButtons::HomeButtons(HomeMainLayer& screen) : HomePart(screen) {
  wireFeatures();
  wireMoreMenu();
}

void HomeButtons::wireFeatures() {
  wire("imgAddGold", "金币", [] { alertRoot().market().showNewMarketLayer(); });
  wire("imgAddDiamond", "钻石", [] { alertRoot().market().showDiamondNotenough(); });
  wire("Image_btn_rmb", "红包", [] { alertRoot().cashout().showHongzuanAlert(); });

  wire("btn_rdbox", "红包宝箱", [] { alertRoot().red().showHongzuanBoxAlert(); });
  wire("btn_rddraw", "红包抽奖", [] { alertRoot().wheel().showHongzuanDrawAlert(); });
  wire("btn_wmkhb", "无门槛红包", [] { alertRoot().cashout().showHongzuanWumkexAlert(); });
  wire("btn_swcj", "实物抽奖", [] { alertRoot().fragment().showFreeMobilePhoneAlert(); });
  wire("btn_task", "任务", [] { alertRoot().tasks().showTaskAlert(); });

  // The shop is reported once it is open.
  wire("btn_store", "", [this] {
    // Wired with an empty label, as the helper would report the click before the popup opens.
    alertRoot().guns().showShopAlert(screen_.purchases());
    gXKSTMgr->stLEHomeButtonClicked("枪械室");
  });
  wire("btn_train", "训练", [] { alertRoot().boosts().showTrainAlert(); });
  wire("btn_rdspeed", "收益加速", [] { alertRoot().boosts().showGameSpeedUpAlert(); });
  wire("btn_auto", "自动合成", [] { alertRoot().boosts().showAutoMergeAlert(); });
}

void HomeButtons::wireMoreMenu() {
  // Not bound through wire(), which closes the menu before acting: the panel would then read as
  // hidden on each tap, and the button could open the menu but not close it.
  screen_.view<Widget>("btn_more")->setClickHandler([this] {
    setMoreMenuOpen(!screen_.view("pnl_more")->isVisible());
  });
  const Size screenSize = gDirector->getVisibleSize();
  // An empty node has no size of its own, so the catcher is given that of the screen.
  auto catcher =
      ButtonHelper::createScaleButton(create<Node>(), 1, {.size = screenSize, .isSwallowTouches = false});
  catcher->setName("btnCatcher");
  catcher->setAnchorPoint({0.5F, 0.5F});
  catcher->setClickedListener([this] { setMoreMenuOpen(false); });
  Node* top = screen_.view("pnl_top");
  catcher_ = top->addChild(catcher, kCatcherZ);
  // The menu starts closed, and the catcher has to agree with it.
  catcher_->setVisible(false);

  wire("btnSign", "签到", [] { alertRoot().wheel().showSignAlertLayer(); });
  wire("btnMail", "邮件", openMail);
  wire("btnInvite", "邀请", [] { alertRoot().invite().showShareAlert(); });
  wire("btnTujian", "图鉴", [] { alertRoot().guns().showTujianAlert(); });
  wire("btnRule", "规则", [] { alertRoot().help().showHelpAlert(); });
  wire("btnCall", "客服", [] { gAppMiddleMgr->device_callService(); });
  wire("btnSmrz", "", openAttestation);
  wire("btnSetting", "", [] { alertRoot().account().showSettingAlert(); });
}

// The label and the action are moved into the handler, which keeps them for as long as the widget
// keeps the handler. The menu is closed first, so it doesn't stay open behind the popup.
void HomeButtons::wire(std::string_view name, std::string label, std::function<void()> action) {
  screen_.view<Widget>(name)->setClickHandler([this, label = std::move(label), action = std::move(action)] {
    setMoreMenuOpen(false);
    if (!label.empty()) gXKSTMgr->stLEHomeButtonClicked(label);
    action();
  });
}

void HomeButtons::setMoreMenuOpen(bool isOpen) {
  Node* menu = screen_.view("pnl_more");
  menu->setVisible(isOpen);
  catcher_->setVisible(isOpen);
  // A hidden catcher needs no position.
  if (!isOpen) return;
  Node* top = screen_.view("pnl_top");
  // Worked out at each opening, since the panel is resized with the screen. The screen's centre is
  // turned into the panel's coordinates; with its anchor in the middle, the catcher then covers
  // the whole screen even where the panel doesn't.
  catcher_->setPosition(top->convertToNodeSpace(gDirector->getCenter()));
}

}  // namespace sg
