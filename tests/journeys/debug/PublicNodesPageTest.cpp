/*
 * Opens the showcase page straight on the alert root layer of a non-release game and drives it
 * through the player. SetUp pushes the page and waits until it stands; the test then reads its
 * fixed texts, toggles one of them and opens three popups in turn.
 */
#include <string>

#include "app/controllers/ControllerBase.h"
#include "app/uikit/buttons/CouponButtonProtocal.h"
#include "app/uikit/buttons/XKButton.h"
#include "app/utils/AppBase.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/test/TestPages.h"
#include "support/Journey.h"

namespace sg {
namespace {

/// The showcase of the shared nodes that no screen places, and of the popups that nothing opens.
class PublicNodesPage : public Journey {
 protected:
  void SetUp() override {
    player.isRelease = false;
    player.startPlaying();
    app->getController()->getAlertRootLayer()->pushAlertLayer(createTestPage(
        {.name = "公共控件", .viewName = "app.views.test.layers.public.TestPublicNodesLayer"}));
    player.until("TestPublicNodesLayer");
    player.wait(0.5);
  }
};

TEST_F(PublicNodesPage, ShowsEachNodeAndOpensTheDormantPopups) {
  EXPECT_TRUE(player.reads("剩余次数 : 3次"));
  EXPECT_TRUE(player.reads("1亿+  1.5元  3天  过期"));
  EXPECT_TRUE(player.sees("clock"));
  EXPECT_TRUE(player.reads("减5元"));
  player.snapshot("public-nodes");

  // Two taps, so that the button is shown to bring the text back as well as hide it.
  player.tap("btnToggle");
  EXPECT_FALSE(player.sees("text:减5元"));
  player.tap("btnToggle");
  EXPECT_TRUE(player.reads("减5元"));

  // The terms close by the back key and the stockman's popup by its own button. Both must be gone
  // before the next tap, which goes to the page beneath.
  player.tap("btnTerms");
  player.until("text:使用条款和隐私政策");
  player.wait(0.5);
  player.snapshot("terms");
  player.back();
  player.untilGone("ServiceProtocolAlertLayer");

  player.tap("btnStockman");
  player.until("AdminAlertLayer/text:管理员");
  player.wait(0.5);
  player.snapshot("stockman");
  player.tap("AdminAlertLayer/btnClose");
  player.untilGone("AdminAlertLayer");
  player.tap("btnFeeder");
  player.until("FeederAlertLayer/text:饲养员");
}

}  // namespace
}  // namespace sg
