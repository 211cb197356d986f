/*
 * Turns touches on a floating button into a drag or a tap, and a tap into the debug menu. The
 * touch handlers share didMove_ and reference_: once a touch has counted as a drag, its end no
 * longer opens the menu. Entries tapped in the menu, or in a page opened from it, come back to
 * homeDidSelected, which enters a scene, closes the connection or pushes a further page with the
 * same callback.
 */
#include "app/views/TestRootLayer.h"

#include <cmath>

#include <fmt/format.h>

#include "app/controllers/ControllerBase.h"
#include "app/models/ManagerRegistry.h"
#include "app/models/login/LoginManager.h"
#include "app/utils/AppBase.h"
#include "app/utils/Log.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/test/TestHomeLayer.h"
#include "app/views/test/TestLayerBase.h"
#include "app/views/test/TestPages.h"
#include "engine/base/Console.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"

namespace sg {
namespace {

constexpr Size kButtonSize{176, 88};
// How far from the button's centre a touch must get before it counts as a drag. It is not measured
// from where the touch began: a point 30 right of the centre and 40 above it is 50 away, so it
// starts one.
constexpr float kDragStart = 44;
constexpr int kDimmedOpacity = 10;
constexpr Color kButtonColor = Color::rgb(0xd3d3d3);
constexpr Color kCaptionColor{51, 51, 51};

}  // namespace

TestMenuLayer::TestMenuLayer() {
  const Size screen = gDirector->getVisibleSize();
  setContentSize(screen);
  node_ = add<Node>();
  node_->setName("btnTestEnter");
  node_->setContentSize(kButtonSize);
  // The middle anchor makes getPosition() the button's centre, which onTouchMoved measures from.
  node_->setAnchorPoint({0.5F, 0.5F});
  // At the top centre, its top edge on the screen's.
  node_->setPosition(screen.width / 2, screen.height - kButtonSize.height / 2);
  node_->add<ColorLayer>(kButtonColor)->setContentSize(kButtonSize);
  node_->addChild(newLabel("调试", 34, kCaptionColor))->setPosition(kButtonSize.center());

  // A cancelled touch ends like a lifted one, so the drag state is reset in both cases.
  node_->addTouchListener(TouchListener{.onBegan = [this](const Touch& touch) { return onTouchBegan(touch); },
                                        .onMoved = [this](const Touch& touch) { onTouchMoved(touch); },
                                        .onEnded = [this](const Touch& touch) { onTouchEnded(touch); },
                                        .onCancelled = [this](const Touch& touch) { onTouchEnded(touch); },
                                        .swallows = false});
}

bool TestMenuLayer::onTouchBegan(const Touch& touch) {
  didMove_ = false;
  if (!node_->containsWorldPoint(touch.position)) {
    // The button stays dimmed until a later touch begins on it, which sets the opacity back to
    // 255.
    node_->setOpacity(kDimmedOpacity);
    return false;
  }
  node_->setOpacity(255);
  reference_ = touch.position;
  return true;
}

void TestMenuLayer::onTouchMoved(const Touch& touch) {
  // The position is in the parent's space, so the touch has to be converted before the two are
  // compared.
  const Vec2 point = node_->getParent()->convertToNodeSpace(touch.position);
  if (!didMove_ &&
      std::hypot(node_->getPosition().x - point.x, node_->getPosition().y - point.y) > kDragStart)
    didMove_ = true;
  if (!didMove_) return;
  // Moves by the distance since reference_ and not to the finger, so the button keeps its offset
  // from it. The first step makes up for the wait: a touch that began at x 100 and becomes a drag
  // at x 150 moves the button by 50 at once.
  node_->setPosition(node_->getPosition() + (touch.position - reference_));
  reference_ = touch.position;
}

void TestMenuLayer::onTouchEnded(const Touch& touch) {
  if (!didMove_ && node_->containsWorldPoint(touch.position)) showTestMenu();
  didMove_ = false;
  reference_ = {0, 0};
}

std::shared_ptr<Label> TestMenuLayer::newLabel(std::string_view text, float size, Color color) {
  return TestLayerBase::newLabel(text, size, color,
                                 {.align = TextAlign::kCenter, .valign = VerticalAlign::kCenter});
}

void TestMenuLayer::showTestMenu() {
  ControllerBase* controller = app->getController();
  if (!controller) return;
  auto menu =
      create<TestHomeLayer>(TestEntry{.viewName = std::string(kTestHomeView), .params = loadTestConfig()});
  menu->setCallBack([this](TestLayerBase& page, const TestEntry& entry) { homeDidSelected(page, entry); });
  controller->getAlertRootLayer()->pushAlertLayer(menu);
}

void TestMenuLayer::homeDidSelected(TestLayerBase& /*page*/, const TestEntry& entry) {
  const std::string line = "************** 调试功能点击！！！" + entry.name;
  printInfo("{}", line);
  printConsole(stdout, "{}\n", line);
  // The first field that applies decides: a scene name comes before restartApp, and restartApp
  // before viewName.
  if (entry.sceneName) {
    app->enterScene(*entry.sceneName);
    return;
  }
  if (entry.restartApp) {
    gMgr->getLoginManager().closeConnect();
    return;
  }
  if (entry.viewName.empty()) return;
  ControllerBase* controller = app->getController();
  const auto page = createTestPage(entry);
  // Without a controller or a page for this entry, the tap ends here, having only been logged.
  if (!controller || !page) return;
  // Each new page reports to this method too, so pages can open further pages to any depth.
  page->setCallBack([this](TestLayerBase& from, const TestEntry& chosen) { homeDidSelected(from, chosen); });
  controller->getAlertRootLayer()->pushAlertLayer(page);
}

TestRootLayer::TestRootLayer(ControllerBase& controller)
    : controller_(controller), testEnterLayer_(add<TestMenuLayer>()) {}

void TestRootLayer::showTestMenu() {
  if (testEnterLayer_) testEnterLayer_->showTestMenu();
}

}  // namespace sg
