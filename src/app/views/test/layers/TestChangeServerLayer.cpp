/*
 * Shows which server the game is set to and lets the tester pick the other one or register anew.
 * Picking a server stores its path and wipes the player's identity, but the page then asks for a
 * restart rather than reconnecting. Registering wipes the same identity, goes to the login scene
 * and requests authorisation at once. Replies to authorisation refresh the labels while the page
 * is listening.
 */
#include <array>
#include <string>

#include <fmt/format.h>

#include "app/configs/GameStateConfig.h"
#include "app/models/ManagerRegistry.h"
#include "app/models/login/LoginManager.h"
#include "app/network/HttpClient.h"
#include "app/utils/AppBase.h"
#include "app/utils/LaunchSeam.h"
#include "app/utils/UserDefaults.h"
#include "app/views/test/TestPages.h"
#include "engine/scene/Label.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/layout/Layouts.h"
#include "launch/LaunchManager.h"
#include "launch/configs/LaunchGameStateConfig.h"
#include "launch/configs/LaunchGlobals.h"

namespace sg {
namespace {

struct ServerChoice {
  const char* name;
  const char* path;
};

// The order matters: currentChoice() returns 0 for production and 1 for test, and button btnSrv1
// belongs to entry 0, btnSrv2 to entry 1.
constexpr std::array<ServerChoice, 2> kServers{
    {{"正式服", launch::kProductionSrvPath}, {"测试服", launch::kTestSrvPath}}};

/// Forgets who the player is on this device, so that the next login makes or finds an account afresh.
void clearIdentity() {
  // The identity is held in two stores, the app's and the launcher's, and both have to be cleared
  // or one would still hold the old ids.
  gUserDefaultMgr->removeValueForKey(kUuid);
  gUserDefaultMgr->removeValueForKey(kPid);
  gLaunchMgr->getUserDefaultManager().removeValueForKey(launch::kLuanchUuid);
  gLaunchMgr->getUserDefaultManager().removeValueForKey(launch::kLuanchUid);
  HttpClient::setSession(std::nullopt);
}

/// Shows the server in use and switches between the production and the test server.
class TestChangeServerLayer : public TestLayerBase {
 public:
  using TestLayerBase::TestLayerBase;

 private:
  void initLayout() override {
    Node* root = getRootNode()->addChild(loadLayout("ccs/app/test/layer_test_server"));
    srvInfo_ = root->view<Label>("labSrvInfo");
    urlInfo_ = root->view<Label>("labUrlInfo");
    uuid_ = root->view<Label>("labUuid");
    indicate_ = root->view<Node>("imgIndicate");
    for (size_t i = 0; i < kServers.size(); ++i) {
      auto* button = root->view<Widget>("btnSrv" + std::to_string(i + 1));
      button->setClickHandler([this, i] { onClickChangeSrv(i); });
      buttons_[i] = button;
    }
    root->view<Widget>("btnReg")->setClickHandler([this] { onClickReg(); });
    root->view<Widget>("btnExit")->setClickHandler([] { app->exit(); });
    // Comes last because it writes to the labels and reads the buttons' positions found above.
    showServerInfo();
  }

  void initEventListener() override {
    regMsg(kResponseAuth, [this](const Reply<AuthGrant>& reply) {
      if (reply.ok()) {
        // A failed reply changes just the server line; the addresses and the uuid stay as they
        // were.
        showServerInfo();
      } else {
        srvInfo_->setString(fmt::format("切换服务器失败, code = {}", reply.code));
      }
    });
  }

  size_t currentChoice() const { return gLaunch->isTestServer() ? 1 : 0; }

  void showServerInfo() {
    const size_t choice = currentChoice();
    urlInfo_->setString(fmt::format("参数服：{}\r\n登录服：{}\r\n游戏服：{}", gLaunch->LaunchParamHttpUrl(),
                                    gLaunch->LaunchUserUrl.value_or(""),
                                    gMgr->getLoginManager().getPlayerUrl()));
    // Moves sideways only, so the marker keeps the height given by the layout.
    indicate_->setPositionX(buttons_[choice]->getPositionX());
    uuid_->setString(getValue(kUuid));
    srvInfo_->setString(fmt::format("当前服务器：{}", kServers[choice].name));
  }

  void onClickChangeSrv(size_t index) {
    indicate_->setPositionX(buttons_[index]->getPositionX());
    gLaunch->LaunchSrvPath = kServers[index].path;
    // The line above changes the running game's path, this one stores it under the launcher's key
    // for the restart that the page asks for.
    AppToLaunch::setValueForKey(launch::kLaunchSrvPath, gLaunch->LaunchSrvPath);
    clearIdentity();
    srvInfo_->setString(fmt::format("成功切入{}", kServers[index].name));
    urlInfo_->setString("服务器已切换，请立即重启游戏！\n模拟器-刷新即重启，手机-退出游戏重启");
    // Read again after clearIdentity(), so the label no longer shows the old uuid.
    uuid_->setString(getValue(kUuid));
  }

  // The identity goes first, so that the request for authorisation is made without the old ids and
  // session. After the scene change no member of this page is used.
  void onClickReg() {
    clearIdentity();
    app->enterScene(SceneId::kLogin, {}, 0);
    gMgr->getLoginManager().requestAuth();
  }

  Label* srvInfo_ = nullptr;
  Label* urlInfo_ = nullptr;
  Label* uuid_ = nullptr;
  Node* indicate_ = nullptr;
  std::array<Node*, kServers.size()> buttons_{};
};

}  // namespace

std::shared_ptr<TestLayerBase> createTestChangeServerLayer(const TestEntry& entry) {
  return create<TestChangeServerLayer>(entry);
}

}  // namespace sg
