/*
 * Collects identifiers, levels and advertising data into title and value pairs once, when the page
 * is laid out, and lists them in a one-column grid. The rows are a snapshot: what changes later
 * does not show until the page is made again. The grid's callback reads the rows by index, so they
 * are kept in the layer and not in a local.
 */
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "app/configs/GameStateConfig.h"
#include "app/models/ManagerRegistry.h"
#include "app/models/game/GameManager.h"
#include "app/models/st/STManager.h"
#include "app/models/user/UserManager.h"
#include "app/uikit/GridViewLayer.h"
#include "app/utils/OnlineParamManager.h"
#include "app/utils/UserDefaults.h"
#include "app/utils/bridge/AppMiddleManager.h"
#include "app/views/test/TestPages.h"
#include "engine/scene/Label.h"

namespace sg {
namespace {

struct DataRow {
  std::string title;
  std::string value;
};

// Section headings are ordinary rows with an empty value. An empty tuid or tk is written as nil,
// so that it can be told from a row that failed to show.
std::vector<DataRow> gatherRows() {
  UserManager& user = gMgr->getUserManager();
  const VuskDeviceInfo& platform = user.wallet().getVuskDeviceInfo();
  const launch::SdkConfig& sdk = gMgr->getSdkConfig();
  std::vector<DataRow> rows{
      {"------------------ 设备数据 ------------------", ""},
      {"渠道号", std::to_string(gAppMiddleMgr->device_getChannelId())},
      {"设备信息", gAppMiddleMgr->device_getDeviceInfo()},
      {"UDID", gAppMiddleMgr->device_getUDID()},
      {"IDFA", gAppMiddleMgr->device_getIDFA()},
      {"UUID", getValue(kUuid)},
      {"OpenId", getValue(kPhUuid)},
      {"tuid", platform.tuid.empty() ? "nil" : platform.tuid},
      {"tk", platform.tk.empty() ? "nil" : platform.tk},
      {"用户级别", std::to_string(user.getUserData().level)},
      {"枪支级别", std::to_string(gMgr->getGameManager().board().getTopGunLevel())},
      {"------------------ SDK配置 ------------------", ""},
      {"Id = " + sdk.id, "sdkId = " + (sdk.sdkId ? std::to_string(*sdk.sdkId) : std::string())},
      {"------------------ SDK消息 ------------------", ""},
  };
  // One row for each message held at this moment, so the length of the list varies.
  for (const SdkMessage& message : gXKSTMgr->getSDKMsg()) rows.push_back({message.adId, message.data});
  // Three outcomes are kept apart: true, false, and nil when the parameter has no value.
  const std::optional<bool> redPackets = gOnlineParamMgr->getOnlineParam(1);
  rows.push_back(
      {std::string("红包开关参数=") + (redPackets ? (*redPackets ? "true" : "false") : "nil"), ""});
  return rows;
}

constexpr float kListWidth = 700;
/// At the left of the list.
constexpr Size kItemSize{500, 50};

/// The identifiers of the device and the account, the advertising set-up and what the advertisements said.
class TestDataLayer : public TestLayerBase {
 public:
  using TestLayerBase::TestLayerBase;

 private:
  void initLayout() override {
    // Must come before the grid is filled, as both the cell count and the callback depend on it.
    rows_ = gatherRows();
    const Size screen = screenSize();
    // Leaves at least 90 of the screen's height free and stops at 1200: a height of 1000 gives
    // 910, one of 1400 gives 1200.
    const Size listSize{kListWidth, std::min(1200.0F, screen.height - 90)};
    auto grid = create<GridViewLayer>(
        GridViewOptions{.viewSize = listSize,
                        .column = 1,
                        .cellSize = kItemSize,
                        .cellPaddingSize = {0, 5},
                        .isFillLeftRight = true,
                        .onceUpdateCellCount = GridViewOptions::kAllCells,
                        .gridCellAtIndex = [this](int index) { return newItem(rows_.at(index - 1)); }});
    grid->setName("listData");
    grid->setContentSize(listSize);
    grid->setPosition((screen.width - listSize.width) / 2, (screen.height - listSize.height) / 2);
    auto* list = static_cast<GridViewLayer*>(getRootNode()->addChild(grid));
    // The grid numbers its cells from 1 to this count, which the callback's index - 1 turns into a
    // position in rows_.
    list->setCellNumber(static_cast<int>(rows_.size()));
    list->reloadView();
  }

  static NodePtr newItem(const DataRow& row) {
    auto item = create();
    item->setContentSize(kItemSize);
    auto label = create<Label>(
        LabelOptions{.text = fmt::format("({}) {}", row.title, row.value), .size = 28, .color = kWhite});
    label->setAnchorPoint({0, 1});
    // With the anchor at the label's top left, the text hangs from the top of the item.
    label->setPosition(0, kItemSize.height);
    item->addChild(label);
    return item;
  }

  std::vector<DataRow> rows_;
};

}  // namespace

std::shared_ptr<TestLayerBase> createTestDataLayer(const TestEntry& entry) {
  return create<TestDataLayer>(entry);
}

}  // namespace sg
