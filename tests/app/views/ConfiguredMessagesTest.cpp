/*
 * Drives the popups whose wording is put together from stored values, and checks their text, their
 * ids and how many of them are open. The tests open popups through alertRoot() or an event action,
 * then read the message from the popup's own config or the words on the screen. Popups stay open
 * between the steps of a test, so a later count depends on the calls before it.
 */
#include <string>

#include <nlohmann/json.hpp>

#include "app/configs/EventActionConfig.h"
#include "app/configs/GameStateConfig.h"
#include "app/models/ManagerRegistry.h"
#include "app/models/login/LoginManager.h"
#include "app/models/st/STManager.h"
#include "app/uikit/alert/NormalAlertLayer.h"
#include "app/utils/OnlineParamManager.h"
#include "app/utils/UserDefaults.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/LoadingRootLayer.h"
#include "app/views/alert/guns/GunPopups.h"
#include "app/views/public/NoticeAlertLayer.h"
#include "app/views/public/PublicPopups.h"
#include "support/BlankStage.h"

namespace sg {
namespace {

class ConfiguredMessages : public BlankStage {
 protected:
  void SetUp() override {
    // For the switches of the debug panel.
    player.isRelease = false;
    BlankStage::SetUp();
  }

  // The cast is unchecked, so pass only popups that are a NormalAlertLayer. A null popup gives
  // "(none)", which fails the comparison instead of crashing the test.
  static std::string messageOf(const AlertLayerBase* popup) {
    return popup ? static_cast<const NormalAlertLayer*>(popup)->getConfig().msg : "(none)";
  }
};

TEST_F(ConfiguredMessages, CustomerServiceIsGivenThePlayerAndTheVersions) {
  const std::string pid = std::to_string(getValue(kPid));
  ASSERT_NE(pid, "0");
  controller().doEventAction({.id = EventActionId::kShowContactAlertLayer});
  const AlertLayerBase* popup = alertRoot().getAlertLayerWithId(AlertId::kCallService);
  EXPECT_EQ(messageOf(popup),
            "客服电话：400-000-0016\n玩家编号：" + pid + "\n版本号: t.1.2.1    资源号: 102001");
  player.wait(0.5);
  player.snapshot("alert-call-service");

  // With the stored id gone, the same popup has to say 未登录 where the number stood, so the text is
  // put together at each show.
  gUserDefaultMgr->removeValueForKey(kPid);
  EXPECT_EQ(messageOf(alertRoot().showCallService()),
            "客服电话：400-000-0016\n玩家编号：未登录\n版本号: t.1.2.1    资源号: 102001");
}

TEST_F(ConfiguredMessages, ANoticeMayLeadToTheFeedbackPage) {
  alertRoot().general().showNotice({.content = {NoticeText{.text = "说说你的想法"}},
                                    .btnTitle = "去反馈",
                                    .actionInfo = {EventActionId::kShowFeedbackAlertLayer}});
  player.press("text:去反馈");
  player.until("text:意见反馈");
  EXPECT_EQ(controller().getAlertCount(), 1);
}

TEST_F(ConfiguredMessages, AGuestIsToldWhatNeedsALoginAndThePopupKeepsTheLimit) {
  auto* popup = static_cast<NormalAlertLayer*>(alertRoot().showGuestLoginHint(7, "提现"));
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->getConfig().msg, "游客身份无法提现，\n请先用账号登录。");
  EXPECT_EQ(popup->getLimitId(), 7);
  player.wait(0.5);
  player.snapshot("alert-guest-login");
}

TEST_F(ConfiguredMessages, LoginAgainClearsTheScreenLogsOutAndNeverStacks) {
  alertRoot().showExit();
  alertRoot().showSaveInfo();
  controller().getLoadingRootLayer()->showLoading({.text = "正在连接服务器..."});
  const AlertLayerBase* popup = alertRoot().showLoginAgain();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->getId(), AlertId::kLoginAgain);
  // The first popup is still up, so a second request opens nothing and answers null.
  EXPECT_EQ(alertRoot().showLoginAgain(), nullptr);
  player.wait(0.5);
  player.snapshot("alert-login-again");
  // The exit and save popups were opened before, so a count of 1 means that both were closed and
  // only the login popup is left.
  EXPECT_EQ(controller().getAlertCount(), 1);
  EXPECT_FALSE(player.reads("正在连接服务器..."));
  EXPECT_FALSE(gMgr->getLoginManager().getIsLogin());

  // A channel without play alone has its own words, and a scene may keep the popup away.
  setValue(kDebugOlineParamOpen, true);
  setValue(kDebugOlineParamConfig, Json{{"singleOpen", false}});
  // The kLoginAgain popup from above does not hold this one back, as its id is another.
  EXPECT_EQ(alertRoot().showLoginAgain()->getId(), AlertId::kLoginAgainNoSingle);
  controller().setNeedShowNetworkError(false);
  alertRoot().showExit();
  EXPECT_EQ(alertRoot().showLoginAgain(), nullptr);
  // These are the kLoginAgainNoSingle popup and the exit popup: the refused call opened nothing
  // and closed nothing.
  EXPECT_EQ(controller().getAlertCount(), 2);
}

TEST_F(ConfiguredMessages, AShowIsCountedOnceTheFrameIsOver) {
  const auto labels = [] {
    std::vector<std::string> found;
    for (const auto& record : gXKSTMgr->getAllEvent()) found.push_back(record.event.label);
    return found;
  };
  gXKSTMgr->clearAllEvent();
  alertRoot().stShow_("16_1");
  // The show is not recorded during the call itself, so the list stays empty until a frame has
  // been stepped.
  EXPECT_THAT(labels(), testing::IsEmpty());
  player.step();
  EXPECT_THAT(labels(), testing::ElementsAre("16_1;1;nil;nil"));

  // A default GunData is not enough for this popup: the call answers null and leaves nothing open.
  EXPECT_EQ(alertRoot().guns().showPetHatchingAlert(GunData{}), nullptr);
  EXPECT_EQ(controller().getAlertCount(), 0);
}

}  // namespace
}  // namespace sg
