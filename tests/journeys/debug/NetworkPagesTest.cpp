/*
 * Checks the debug pages for requests, login, request timing and web views against the test's own
 * server. startDebugGame brings up a non-release game, openPage pushes a page by name, and the
 * tests then compare three sources: what the screen shows, how many requests the server counted,
 * and what the timing store holds. Request counts run from the start of the game unless they are
 * forgotten, so a test that counts login requests must forget them once the game is up.
 */
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "app/controllers/ControllerBase.h"
#include "app/models/ManagerRegistry.h"
#include "app/models/login/LoginManager.h"
#include "app/network/SocketClient.h"
#include "app/network/SocketRequestTimes.h"
#include "app/uikit/GridViewLayer.h"
#include "app/utils/AppBase.h"
#include "app/utils/UserDefaults.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/test/TestPages.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/widgets/EditBox.h"
#include "server/Server.h"
#include "server/game/GameServer.h"
#include "server/params/Tables.h"
#include "support/Journey.h"
#include "support/Veteran.h"

namespace sg {
namespace {

class NetworkPages : public Journey {
 protected:
  // The extra preparation runs after the veteran's, so it can override what that set up. Without
  // an argument the function is empty and is skipped.
  void startDebugGame(const tools::Driver::ServerPreparation& prepare = {}) {
    player.isRelease = false;
    player.startPlaying([prepare](server::Server& server) {
      asVeteran()(server);
      if (prepare) prepare(server);
    });
  }

  void openPage(const std::string& page, const std::string& title) {
    app->getController()->getAlertRootLayer()->pushAlertLayer(
        createTestPage({.name = title, .viewName = "app.views.test.layers." + page}));
    player.until(page);
  }

  void shot(std::string_view name) {
    // Once the veil has come in.
    player.wait(0.5);
    player.snapshot(name);
  }

  // Counts on the server's side, so a request that never left the client gives 0.
  int sent(const char* name) { return player.server().game().faults().countRequests(name); }

  // Gives an empty text when no alert is open, so a comparison fails with a message instead of
  // reading through a null label.
  static std::string message() {
    const auto* label = static_cast<const Label*>(screen::find("NormalAlertLayer/labMessage"));
    return label ? label->getString() : "";
  }

  // Cells are numbered from 1 and counted up to the first missing one: with cells 1 to 7 present,
  // the lookup of 8 ends the loop and gives 7. A page without a grid counts as 0.
  static int cells() {
    const auto* grid = static_cast<const GridViewLayer*>(screen::find("gridList"));
    int count = 0;
    while (grid && grid->getCell(count + 1)) ++count;
    return count;
  }
};

TEST_F(NetworkPages, TheSocketPageShowsRequestAndReplyOnlyWhileTheSocketIsOpen) {
  startDebugGame();
  // Forgets the requests of the login that has just run. The single Auth and FetchData expected
  // further down can then only come from the reconnect button.
  player.server().game().faults().forgetRequests();
  openPage("TestProtocalSocketLayer", "长连接协议");
  EXPECT_EQ(cells(), 7);
  shot("debug-socket-requests");

  player.press("TestProtocalSocketLayer/text:FetchInviteChildList");
  player.until("NormalAlertLayer");
  EXPECT_EQ(sent("FetchInviteChildList"), 1);
  EXPECT_EQ(player.textOf("NormalAlertLayer/labTitle"), "FetchInviteChildList");
  EXPECT_FALSE(player.sees("NormalAlertLayer/imgTitle"));
  // The alert prints the request before the reply. Only the head is compared, so the reply's
  // contents are free to vary.
  EXPECT_TRUE(message().starts_with("\n\"request\" = {\n    \"idx\" = 1\n}\n\n\"response\" = {\n"))
      << message();
  shot("debug-socket-reply");
  // A tap beside it leaves it open; its confirm button closes it.
  player.tap("20,200");
  player.wait(0.5);
  EXPECT_TRUE(player.sees("NormalAlertLayer"));
  player.press("NormalAlertLayer/btnRight");
  player.untilGone("NormalAlertLayer");

  player.press("TestProtocalSocketLayer/text:FetchDiamondData");
  player.until("NormalAlertLayer");
  EXPECT_TRUE(message().find("\"diamond\"") != std::string::npos) << message();
  // The back key closes the alert as well as its confirm button does.
  player.back();
  player.untilGone("NormalAlertLayer");

  // Each reply is timed under its request's name.
  const auto times = getValue(kSocketRequestTimes);
  ASSERT_TRUE(times.contains("FetchDiamondData"));
  EXPECT_EQ(times.at("FetchDiamondData").count, 1);
  EXPECT_EQ(times.at("FetchDiamondData").name, "FetchDiamondData");
  ASSERT_TRUE(times.contains("FetchData")) << "the login's own requests count too";

  // Opened over the socket page, which stays underneath and is used again once this one is closed.
  openPage("TestLoginLayer", "登录流程");
  shot("debug-login");
  player.press("TestLoginLayer/text:重新连接");
  player.wait(2);
  // One reconnect logs in once: exactly one Auth and one FetchData since the counts were
  // forgotten.
  EXPECT_EQ(sent("Auth"), 1);
  EXPECT_EQ(sent("FetchData"), 1);
  player.press("TestLoginLayer/text:断开连接");
  player.wait(1);
  EXPECT_FALSE(gSocketClient->isOpen());
  EXPECT_FALSE(gMgr->getLoginManager().getIsLogin());
  // Nothing reconnects a socket that was closed on purpose, and a closed socket takes no login.
  player.press("TestLoginLayer/text:重新连接");
  player.wait(3);
  EXPECT_FALSE(gSocketClient->isOpen());
  // Still the one from the first reconnect, so the second press sent nothing.
  EXPECT_EQ(sent("Auth"), 1);
  player.press("btnTestClose");
  player.untilGone("TestLoginLayer");

  player.press("TestProtocalSocketLayer/text:FetchMails");
  player.wait(1);
  EXPECT_FALSE(player.sees("NormalAlertLayer"));
  EXPECT_EQ(sent("FetchMails"), 0);
}

TEST_F(NetworkPages, TheHttpPageSendsNothingAndTheTimingPageShowsAndClearsItsStore) {
  startDebugGame();
  openPage("TestProtocalHttpLayer", "短连接协议");
  EXPECT_EQ(cells(), 2);
  player.press("TestProtocalHttpLayer/text:FetchMails");
  player.wait(1);
  EXPECT_FALSE(player.sees("NormalAlertLayer"));
  EXPECT_EQ(sent("FetchMails"), 0);
  player.press("btnTestClose");
  player.untilGone("TestProtocalHttpLayer");

  // Replaces the whole store, including what the login recorded, so the page has exactly these two
  // rows. "Timed" averages 1 / 2 = 0.5; "Never" has nothing to divide by, and its NaN may print
  // with or without a sign.
  setValue(
      kSocketRequestTimes,
      {{"k1",
        {.name = "Timed", .clock = 0.5, .count = 2, .maxClock = 0.75, .minClock = 0.25, .totalClock = 1}},
       {"k2", {.name = "Never"}}});
  openPage("TestSocketRequestTimeLayer", "请求耗时");
  EXPECT_EQ(cells(), 2);
  // The clearing stands in the top left corner at its style's size, over the title where the page puts it.
  const Node* clearButton = screen::find("btnClearTimes");
  const Rect clear = clearButton->getWorldBoundingBox();
  const Rect title = screen::find("TestSocketRequestTimeLayer/text:请求耗时")->getWorldBoundingBox();
  EXPECT_FLOAT_EQ(clearButton->getScale(), 1);
  EXPECT_FLOAT_EQ(clear.x, 0);
  // With y growing upwards, a top edge equal to the visible height means that the button touches
  // the top of the screen.
  EXPECT_FLOAT_EQ(clear.maxY(), gDirector->getVisibleSize().height);
  EXPECT_FLOAT_EQ(title.x, 10);
  EXPECT_TRUE(player.reads("[ Timed ]"));
  EXPECT_TRUE(
      player.reads("耗时:0.500000    最大耗时: 0.750000    平均耗时: 0.500000    最小耗时: 0.250000"));
  // No timed request gives no average.
  EXPECT_TRUE(player.reads("平均耗时: -nan") || player.reads("平均耗时: nan"));
  shot("debug-socket-times");
  player.press("btnClearTimes");
  player.wait(0.5);
  EXPECT_EQ(cells(), 0);
  EXPECT_FALSE(player.reads("[ Timed ]"));
  // The game goes on timing its requests, but the page shows them only when it opens again.
  EXPECT_FALSE(getValue(kSocketRequestTimes).contains("k1"));
  // The two keys are looked up by name because an empty store cannot be expected: requests made
  // since the clearing may be in it again.
  EXPECT_FALSE(getValue(kSocketRequestTimes).contains("k2"));
  // Clearing a page that is already empty must leave it empty.
  player.press("btnClearTimes");
  EXPECT_EQ(cells(), 0);
}

TEST_F(NetworkPages, MissingRequestListsGiveEmptyPages) {
  startDebugGame([](server::Server& server) {
    // A null value stands in for each list before the game reads its tables, so the pages must
    // take null as no requests.
    server.tables().replace(server::Tables::Set::GameConfigs, "test_http_config", Json());
    server.tables().replace(server::Tables::Set::GameConfigs, "test_socket_config", Json());
  });
  openPage("TestProtocalHttpLayer", "短连接协议");
  EXPECT_EQ(cells(), 0);
  player.press("btnTestClose");
  player.untilGone("TestProtocalHttpLayer");
  openPage("TestProtocalSocketLayer", "长连接协议");
  EXPECT_EQ(cells(), 0);
}

TEST_F(NetworkPages, WithoutWebViewsTheWebPageButtonsDoNothing) {
  startDebugGame();
  openPage("TestMiddleWebViewLayer", "网页");
  EXPECT_EQ(static_cast<EditBox*>(screen::find("inputUrl/input"))->getText(), "http://127.0.0.1/");
  shot("debug-web-view");
  // Counts the children of the node that holds the buttons, so a view added beside them would
  // raise the number.
  const auto shown = [] {
    return screen::find("TestMiddleWebViewLayer")
        ->findDescendant("btnNewWeb")
        ->getParent()
        ->getChildren()
        .size();
  };
  const size_t before = shown();
  for (const char* button : {"btnNewWeb", "btnRefreshWeb", "btnRemoveWeb", "btnNewWeb", "btnRemoveWeb"})
    player.press(std::string("TestMiddleWebViewLayer/") + button);
  EXPECT_EQ(shown(), before);
  EXPECT_EQ(gDirector->getRunningScene()->findDescendant("WebView"), nullptr);
}

TEST_F(NetworkPages, AReleaseGameTimesNoRequests) {
  // Starts without clearing the release flag, unlike startDebugGame. The store stays empty
  // although a start sends requests.
  player.start();
  EXPECT_TRUE(getValue(kSocketRequestTimes).empty());
}

}  // namespace
}  // namespace sg
