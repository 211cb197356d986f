#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/configs/ButtonConfig.h"
#include "app/models/ManagerRegistry.h"
#include "app/models/alert/NormalAlertConfig.h"
#include "app/models/login/LoginManager.h"
#include "app/network/HttpClient.h"
#include "app/network/SocketClient.h"
#include "app/network/SocketRequestTimes.h"
#include "app/uikit/GridViewLayer.h"
#include "app/uikit/buttons/ButtonHelper.h"
#include "app/utils/AppBase.h"
#include "app/utils/UserDefaults.h"
#include "app/views/test/TestPages.h"
#include "app/views/test/TestTableDump.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"

namespace sg {
namespace {

constexpr Color kCellColor{156, 156, 156};
constexpr float kCellHeight = 80;
constexpr float kListMargin = 20;
constexpr float kTitleBar = 80;

/// The same grid for every list of these pages: one column under the title, scrolling only when it is full.
GridViewLayer* addList(Node& parent, Size screen, int count, std::function<NodePtr(int index)> cellAt) {
  auto* grid = parent.add<GridViewLayer>(
      GridViewOptions{.viewSize = {screen.width, screen.height - kTitleBar},
                      .column = 1,
                      .cellSize = {screen.width - 2 * kListMargin, kCellHeight},
                      .cellPaddingSize = {0, 2},
                      .viewPadding = {.left = kListMargin, .right = kListMargin, .bottom = kListMargin},
                      .isFillTopDown = true,
                      .isFillLeftRight = true,
                      .autoEnableScroll = true,
                      .onceUpdateCellCount = GridViewOptions::kAllCells,
                      .gridCellAtIndex = std::move(cellAt)});
  grid->setName("gridList");
  grid->setCellNumber(count);
  grid->reloadView();
  return grid;
}

std::shared_ptr<ColorLayer> newCell(float width) {
  auto cell = create<ColorLayer>(kCellColor);
  cell->setContentSize({width, kCellHeight});
  return cell;
}

/// Single steps of the login manager. The game's accounts come from the platform's authorisation, so there is
/// nothing to register and no password login to try.
class TestLoginLayer : public TestLayerBase {
 public:
  using TestLayerBase::TestLayerBase;

 private:
  void initLayout() override {
    const Size screen = screenSize();
    const auto add = [&](const char* name, const char* caption, float y, XKButton::Callback onClick) {
      auto button = ButtonHelper::createButtonWithType(kNewGreenButton, caption);
      button->setName(name);
      if (onClick) button->setClickedListener(std::move(onClick));
      place(button, {screen.width / 2, screen.height / 2 + y});
    };
    // The socket is the long connection; it is opened by the login, so this one only names it.
    add("btnLongConnect", "长连接", 100, {});
    add("btnCloseConnect", "断开连接", 0, [] { gMgr->getLoginManager().closeConnect(); });
    add("btnLoginAgain", "重新连接", -100, [] { gMgr->getLoginManager().loginAgain(); });
  }
};

/// One prepared request: the message name and its data.
struct TestRequest {
  std::optional<std::string> name;
  std::optional<Json> request;
};

std::vector<TestRequest> loadTestRequests(std::string_view table) {
  std::vector<TestRequest> requests;
  for (const JsonView row : gMgr->getConfigs(table).items())
    requests.push_back({.name = row["name"].as<std::string>(), .request = row["request"].as<Json>()});
  return requests;
}

/// The page's popup: what was sent, an empty line, and what came back.
void showReply(const std::optional<Json>& request, const RequestBase& holder) {
  const std::string message = dumpTable(request.value_or(Json()), "request") + "\n" +
                              dumpTable(holder.getResponseModel().copy(), "response");
  app->addAlertLayer({.title = holder.getName(),
                      .msg = message,
                      .alignment = "左对齐",
                      .rightBtnIcon = "btn_word_qd.png",
                      .needCloseBtn = true,
                      .enableBack = true,
                      .enableOutside = false});
}

/// A button for each prepared request of a table, which sends it and shows the reply.
class TestProtocalLayerBase : public TestLayerBase {
 public:
  TestProtocalLayerBase(const TestEntry& entry, std::string_view table)
      : TestLayerBase(entry), requests_(loadTestRequests(table)) {}

 protected:
  virtual void send(const TestRequest& request) = 0;

 private:
  void initLayout() override {
    addList(*getRootNode(), screenSize(), static_cast<int>(requests_.size()),
            [this](int index) { return cellAt(index); });
  }

  NodePtr cellAt(int index) {
    const float width = screenSize().width - 2 * kListMargin;
    const ButtonStyle style{.id = kNewGreenButton,
                            .name = "绿色按钮",
                            .height = kCellHeight,
                            .minWidth = width,
                            .minPaddingX = 20,
                            .normalFontSize = 24,
                            .normalFontColor = Color::rgb(0x0000ff),
                            .onScale = 1.1F};
    const TestRequest& request = requests_.at(static_cast<size_t>(index - 1));
    auto button = ButtonHelper::createButtonWithConfig(style, request.name.value_or("nil"),
                                                       {.width = width, .isSwallowTouches = false});
    button->setTitlePropertiesForState({24, Color::rgb(0x00ff00)}, kOnButtonState);
    button->setName("btnRequest");
    button->setClickedListener([this, index] { send(requests_.at(static_cast<size_t>(index - 1))); });
    auto cell = newCell(width);
    button->setAnchorPoint({0.5F, 0.5F});
    button->setPosition(cell->getContentSize().center());
    cell->addChild(button);
    return cell;
  }

  std::vector<TestRequest> requests_;
};

/// Game requests over HTTP, which the game server doesn't take: the client refuses them and no reply comes.
class TestProtocalHttpLayer : public TestProtocalLayerBase {
 public:
  explicit TestProtocalHttpLayer(const TestEntry& entry) : TestProtocalLayerBase(entry, "test_http_config") {}

 private:
  void send(const TestRequest& request) override {
    HttpClient::sendGameServer(
        request.request.value_or(Json()),
        [data = request.request](const RequestBase& holder) { showReply(data, holder); },
        request.name.value_or(""));
  }
};

/// Game requests over the socket. Nothing shows while the socket is closed.
class TestProtocalSocketLayer : public TestProtocalLayerBase {
 public:
  explicit TestProtocalSocketLayer(const TestEntry& entry)
      : TestProtocalLayerBase(entry, "test_socket_config") {}

 private:
  void send(const TestRequest& request) override {
    // The popup outlives the page, and so may the reply.
    gSocketClient->sendGameServer(
        request.request.value_or(Json()),
        [data = request.request](const RequestBase& holder) { showReply(data, holder); },
        request.name.value_or(""));
  }
};

constexpr float kFigureFont = 18;

/// The stored timings of the socket's requests, as they were when the page opened.
class TestSocketRequestTimeLayer : public TestLayerBase {
 public:
  using TestLayerBase::TestLayerBase;

  static std::string figures(const SocketRequestTime& time) {
    return fmt::format("耗时:{:.6f}    最大耗时: {:.6f}    平均耗时: {:.6f}    最小耗时: {:.6f}", time.clock,
                       time.maxClock, time.totalClock / static_cast<double>(time.count), time.minClock);
  }

 private:
  void initLayout() override {
    for (auto& [key, time] : getValue(kSocketRequestTimes)) times_.push_back(std::move(time));
    const Size screen = screenSize();
    auto clear = ButtonHelper::createButtonWithType(kNewGreenButton, "清空数据");
    clear->setName("btnClearTimes");
    clear->setClickedListener([this] { clearTimes(); });
    // In the top left corner, over the page's title.
    clear->setAnchorPoint({0, 1});
    clear->setPosition(0, screen.height);
    getRootNode()->addChild(clear);
    buildList();
  }

  void buildList() {
    if (grid_) grid_->removeFromParent();
    grid_ = addList(*getRootNode(), screenSize(), static_cast<int>(times_.size()),
                    [this](int index) { return cellAt(index); });
  }

  void clearTimes() {
    setValue(kSocketRequestTimes, {});
    times_.clear();
    buildList();
  }

  NodePtr cellAt(int index) const {
    const float width = screenSize().width - 2 * kListMargin;
    const SocketRequestTime& time = times_.at(static_cast<size_t>(index - 1));
    auto cell = newCell(width);
    auto name = create<Label>(LabelOptions{.text = fmt::format("[ {} ]", time.name),
                                           .size = 24,
                                           .color = kBlack,
                                           .align = TextAlign::kCenter,
                                           .valign = VerticalAlign::kCenter});
    name->setName("labName");
    cell->addChild(name)->setPosition(width / 2, kCellHeight * 3 / 4);
    auto line = newLabel(figures(time), kFigureFont, kBlack);
    line->setName("labFigures");
    // A long line is shown smaller rather than cut.
    const float lineWidth = line->getContentSize().width;
    if (lineWidth > width - 10) line->setScale((width - 10) / lineWidth);
    cell->addChild(line)->setPosition(width / 2, kCellHeight / 4);
    return cell;
  }

  std::vector<SocketRequestTime> times_;
  GridViewLayer* grid_ = nullptr;
};

}  // namespace

std::shared_ptr<TestLayerBase> createTestLoginLayer(const TestEntry& entry) {
  return create<TestLoginLayer>(entry);
}

std::shared_ptr<TestLayerBase> createTestProtocalHttpLayer(const TestEntry& entry) {
  return create<TestProtocalHttpLayer>(entry);
}

std::shared_ptr<TestLayerBase> createTestProtocalSocketLayer(const TestEntry& entry) {
  return create<TestProtocalSocketLayer>(entry);
}

std::shared_ptr<TestLayerBase> createTestSocketRequestTimeLayer(const TestEntry& entry) {
  return create<TestSocketRequestTimeLayer>(entry);
}

}  // namespace sg
