/*
 * Builds one button for each entry of a table of requests, and a click runs that entry's function.
 * The page neither waits for a reply nor shows one.
 */
#include <array>
#include <functional>

#include "app/configs/ButtonConfig.h"
#include "app/models/ManagerRegistry.h"
#include "app/models/login/LoginManager.h"
#include "app/models/user/UserManager.h"
#include "app/uikit/buttons/ButtonHelper.h"
#include "app/views/test/TestPages.h"

namespace sg {
namespace {

struct ConnectTest {
  const char* caption;
  void (*send)();
};

// The lambdas capture nothing, which lets them convert to the plain function pointers of the
// table.
constexpr std::array<ConnectTest, 4> kConnectTests{{
    {"授权登录", [] { gMgr->getLoginManager().requestAuth(); }},
    {"切换访问", [] { gMgr->getLoginManager().requestSwitch(); }},
    {"上传数据", [] { gMgr->getUserManager().cloudCopy().requestUpload(); }},
    {"下载数据", [] { gMgr->getUserManager().cloudCopy().requestDownload(); }},
}};

/// Sends single steps of the login and the cloud copy; their managers answer them as in play.
class TestConnectLayer : public TestLayerBase {
 public:
  using TestLayerBase::TestLayerBase;

  // Ids count from 1, and at() throws for one outside the table.
  void connectTest(size_t id) { kConnectTests.at(id - 1).send(); }

 private:
  void initLayout() override {
    const Size screen = screenSize();
    for (size_t i = 0; i < kConnectTests.size(); ++i) {
      auto button = ButtonHelper::createButtonWithType(kNewYellowButton, kConnectTests[i].caption);
      button->setClickedListener([this, i] { connectTest(i + 1); });
      // Four buttons to a row, centred in quarters of the width: 100, 300, 500 and 700 on a screen
      // 800 wide. A fifth entry would start a row 100 lower.
      const float column = static_cast<float>(i % 4);
      const int rowIndex = i / 4;
      const float row = static_cast<float>(rowIndex);
      place(button, {screen.width / 8 + column * screen.width / 4, screen.height / 2 - row * 100});
    }
  }
};

}  // namespace

std::shared_ptr<TestLayerBase> createTestConnectLayer(const TestEntry& entry) {
  return create<TestConnectLayer>(entry);
}

}  // namespace sg
