#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/models/ManagerRegistry.h"
#include "app/models/advertisement/AdManager.h"
#include "app/uikit/GridViewLayer.h"
#include "app/utils/AppBase.h"
#include "app/utils/UserDefaults.h"
#include "app/utils/XKTime.h"
#include "app/views/test/TestPages.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"

namespace sg {
namespace {

constexpr float kPageTitleSize = 30;
constexpr float kHeadSize = 20;
constexpr float kCellSize = 22;
constexpr float kRowHeight = 60;
/// The slot list's height, and the least height of the position list, to which a taller screen gives all the
/// room below its heads.
constexpr float kListHeight = 540;
/// Kept free under a list, for the page's buttons.
constexpr float kListBottom = 100;
constexpr Color kHeadColor = Color::rgb(0xffff00);
constexpr Color kPanelColor = Color::rgb(0x141e32);
/// How much of the pushed-out day panel stays on the page.
constexpr float kPanelPeek = 40;

/// The positions in the table's order.
std::vector<PositionData> positionRows() {
  return gMgr->getConfigs<PositionData>("positions");
}

std::string positionTitle(const PositionData& row) {
  return fmt::format("{} {}", static_cast<int>(row.id), row.row["name"].text());
}

/// A text of a row, its left edge at the point.
Label* addText(Node& parent, const std::string& text, Vec2 at, float size = kCellSize, Color color = kWhite) {
  auto* label = parent.addChild(TestLayerBase::newLabel(text, size, color));
  label->setAnchorPoint({0, 0.5F});
  label->setPosition(at);
  return label;
}

/// A text of a column, centred on the point.
Label* addCentred(Node& parent, const std::string& text, Vec2 at, float size = kCellSize,
                  Color color = kWhite) {
  auto* label = parent.addChild(TestLayerBase::newLabel(text, size, color));
  label->setAnchorPoint({0.5F, 0.5F});
  label->setPosition(at);
  return label;
}

/// A page of the positions table: a title, and a list of one row for each position that reaches down to the
/// page's buttons.
class PositionsPage : public TestLayerBase {
 public:
  using TestLayerBase::TestLayerBase;

 protected:
  void placeTitle(const std::string& title) {
    const Size screen = screenSize();
    place(newLabel(title, kPageTitleSize, kWhite), {screen.width / 2, screen.height - 100});
  }

  /// Its rows are `rows_`, each made by `rowCell`, `side` clear of either edge; `isFixed` keeps it at the
  /// list height.
  GridViewLayer* addPositionList(float top, float side, bool isFixed = false) {
    const Size screen = screenSize();
    listHeight_ = isFixed ? kListHeight : std::max(kListHeight, top - kListBottom);
    auto* grid = getRootNode()->add<GridViewLayer>(
        GridViewOptions{.viewSize = {screen.width, listHeight_},
                        .column = 1,
                        .cellSize = {screen.width - 2 * side, kRowHeight},
                        .viewPadding = {.left = side, .right = side},
                        .autoEnableScroll = true,
                        .onceUpdateCellCount = GridViewOptions::kAllCells,
                        .gridCellAtIndex = [this](int index) { return rowCell(rows_.at(index - 1)); }});
    grid->setName("listPositions");
    grid->setPosition(0, top - listHeight_);
    grid->setCellNumber(static_cast<int>(rows_.size()));
    grid->reloadView();
    return grid;
  }

  virtual NodePtr rowCell(const PositionData& row) = 0;

  std::vector<PositionData> rows_ = positionRows();
  float listHeight_ = kListHeight;
};

/// The rows of the positions table as they are configured, and the channel's network that plays them.
class TestAdIdLayer : public PositionsPage {
 public:
  using PositionsPage::PositionsPage;

 private:
  void initLayout() override {
    const Size screen = screenSize();
    placeTitle("广告位信息");

    const VideoRoad& road = gMgr->getAdManager().road();
    const launch::SdkConfig& sdk = gMgr->getSdkConfig();
    const std::string network = sdk.sdkId ? std::to_string(*sdk.sdkId) : "nil";
    auto* sdkLine = addText(*getRootNode(),
                            fmt::format("广告网络 = {}, 视频广告位 = {}, 自家广告 {} 条", network,
                                        sdk.videoId.empty() ? "nil" : sdk.videoId, sdk.appDatas.size()),
                            {20, screen.height - 150});
    sdkLine->setName("labSdk");
    auto* ready = addText(*getRootNode(), road.getCurSdkConfig() ? "有数据" : "没数据",
                          {20, screen.height - 190}, kCellSize, kHeadColor);
    ready->setName("labSdkReady");
    addPositionList(screen.height - 230, 20, true);
  }

  NodePtr rowCell(const PositionData& row) override {
    auto cell = create<Node>();
    cell->setContentSize({screenSize().width - 40, kRowHeight});
    cell->setName(fmt::format("row_{}", static_cast<int>(row.id)));
    const float y = kRowHeight / 2;
    addText(*cell, "位置 = " + positionTitle(row), {0, y});
    addText(*cell, row.level ? fmt::format("等级 = {}", *row.level) : "等级不限", {210, y});
    addText(*cell, row.dailyLimit ? fmt::format("每日 = {}", *row.dailyLimit) : "每日不限", {330, y});
    addText(*cell, row.coolTime ? fmt::format("冷却 = {}分", *row.coolTime) : "无冷却", {450, y});
    addText(*cell, row.dValue > 0 ? fmt::format("免看 = {}钻", row.dValue) : "不可免看", {570, y});
    return cell;
  }
};

/// The player's advertisements: today's counts of every position, which the positions table limits, and the
/// videos watched. A position's video can be played from its row, as the game offers it.
class TestAdLayer : public PositionsPage {
 public:
  using PositionsPage::PositionsPage;

 private:
  void initLayout() override {
    const Size screen = screenSize();
    placeTitle("个人广告信息 && 玩家活跃天信息");
    seen_ = addText(*getRootNode(), "", {20, screen.height - 150});
    seen_->setName("labSeenToday");
    total_ = addText(*getRootNode(), "", {20, screen.height - 190});
    total_->setName("labAdTotal");
    exposure_ = addText(*getRootNode(), "", {20, screen.height - 230});
    exposure_->setName("labLastExposure");

    const float headY = screen.height - 280;
    for (const Column& column : kColumns)
      addCentred(*getRootNode(), column.head, {column.x, headY}, kHeadSize, kHeadColor);
    grid_ = addPositionList(headY - 30, 0);
    refresh();

    buildDayPanel();
    dayButton_ =
        placeButton("btnDayPanel", "<==活跃天信息", 30, {screen.width - 120, 60}, [this] { moveDayPanel(); });
  }

  void initEventListener() override {
    // A video changes the counts whether or not it paid.
    regMsg(kEventMgrAdClosed, [this](const AdClosed& /*closed*/) { refresh(); });
    // The server's count of videos comes a moment after the close, and cool-downs run out.
    schedule([this] { refresh(); }, 1);
  }

  struct Column {
    const char* head;
    float x;
  };
  static constexpr Column kColumns[] = {
      {"位置", 70}, {"冷却结束", 200}, {"每日上限", 295}, {"今日已看", 385}, {"今日可看", 475}};

  /// In place, so that the list keeps where it was scrolled to.
  void refresh() {
    seen_->setString(fmt::format("今日已看广告：{}", getTodayValue(kAdSeenCount)));
    total_->setString(fmt::format("累计看完广告：{}", gMgr->getAdManager().road().getAdTotal()));
    const int64_t lastExposure = getValue(kAdLastExposureTime);
    exposure_->setString(
        fmt::format("上次曝光时间：{}", lastExposure > 0 ? dateString(lastExposure) : "nil"));
    for (size_t i = 0; i < rows_.size(); ++i) {
      if (Node* cell = grid_->getCell(static_cast<int>(i) + 1)) fillRow(*cell, rows_[i]);
    }
  }

  static void fillRow(Node& cell, const PositionData& row) {
    const AdPositions& positions = gMgr->getAdManager().positions();
    const auto info = positions.getAdInfoData(row.id);
    const int64_t coolEnd = positions.getPositionCdTime(row.id);
    const auto show = [&cell](const char* name, const std::string& text) {
      static_cast<Label*>(cell.getChildByName(name))->setString(text);
    };
    show("labCoolEnd",
         coolEnd > XKTime::GetCurrentTime() ? XKTime::GetTimeString("%H:%M:%S", coolEnd) : "无");
    show("labLimit", row.dailyLimit ? std::to_string(*row.dailyLimit) : "不限");
    show("labCompleted", std::to_string(positions.getCompletedCountById(row.id)));
    // A position below its level gate is not offered at all.
    std::string left = "未开放";
    if (info) left = info->remCount == AdInfoData::kUnlimited ? "不限" : std::to_string(info->remCount);
    show("labLeft", left);
  }

  NodePtr rowCell(const PositionData& row) override {
    auto cell = create<Node>();
    cell->setContentSize({screenSize().width, kRowHeight});
    cell->setName(fmt::format("row_{}", static_cast<int>(row.id)));
    const float y = kRowHeight / 2;
    addText(*cell, positionTitle(row), {10, y});
    addCentred(*cell, "", {kColumns[1].x, y})->setName("labCoolEnd");
    addCentred(*cell, "", {kColumns[2].x, y})->setName("labLimit");
    addCentred(*cell, "", {kColumns[3].x, y})->setName("labCompleted");
    addCentred(*cell, "", {kColumns[4].x, y})->setName("labLeft");
    fillRow(*cell, row);

    auto button = newButton("展示广告", 26);
    button->setName("btnShowAd");
    button->setClickedListener([id = row.id] { showAdvertisement(id); });
    button->setAnchorPoint({0.5F, 0.5F});
    button->setPosition(screenSize().width - 100, y);
    cell->addChild(button);
    return cell;
  }

  static void showAdvertisement(PositionId position) {
    // The relief popup that these would open has no data in this game.
    if (position == kAdPosTaskAward || position == kAdPosOnlineTaskAward)
      return app->addToast("没有救济数据");
    AdManager& ads = gMgr->getAdManager();
    if (!ads.positions().checkAdAllowShowByPositionId(position))
      return app->addToast("该位置现在不能展示广告");
    ads.road().showVideoAd(position);
  }

  /// The server keeps no count of the player's days, so the panel has its heads and says so.
  void buildDayPanel() {
    const Size screen = screenSize();
    const Size size{screen.width - 2 * kPanelPeek, listHeight_ + 60};
    dayPanel_ = getRootNode()->add<ColorLayer>(kPanelColor);
    dayPanel_->setName("pnlDays");
    dayPanel_->setContentSize(size);
    dayPanel_->setPosition(panelOut(), screen.height - 280 - size.height + 30);
    const char* heads[] = {"日期", "广告展数", "广告点数", "付费次数", "付费金额", "开局次数", "结算次数"};
    const float step = size.width / std::size(heads);
    for (size_t i = 0; i < std::size(heads); ++i) {
      addCentred(*dayPanel_, heads[i], {step * (static_cast<float>(i) + 0.5F), size.height - 30}, kHeadSize,
                 kHeadColor);
    }
    addCentred(*dayPanel_, "服务器没有记录活跃天信息", {size.width / 2, size.height / 2})
        ->setName("labNoDays");
  }

  float panelOut() const { return screenSize().width - kPanelPeek; }

  void moveDayPanel() {
    isPanelIn_ = !isPanelIn_;
    dayPanel_->setPositionX(isPanelIn_ ? kPanelPeek : panelOut());
    dayButton_->setTitleForAllState(isPanelIn_ ? "活跃天信息==>" : "<==活跃天信息");
  }

  Label* seen_ = nullptr;
  Label* total_ = nullptr;
  Label* exposure_ = nullptr;
  GridViewLayer* grid_ = nullptr;
  ColorLayer* dayPanel_ = nullptr;
  XKButton* dayButton_ = nullptr;
  bool isPanelIn_ = false;
};

}  // namespace

std::shared_ptr<TestLayerBase> createTestAdIdLayer(const TestEntry& entry) {
  return create<TestAdIdLayer>(entry);
}

std::shared_ptr<TestLayerBase> createTestAdLayer(const TestEntry& entry) {
  return create<TestAdLayer>(entry);
}

}  // namespace sg
