// The older guide of the guide root layer, whose steps point at a control with a glow, a hand and a bubble,
// and the tutorial that steps through the guide's pages.

#include <algorithm>
#include <iterator>
#include <map>
#include <optional>

#include "app/models/ManagerRegistry.h"
#include "app/models/guide/GuideManager.h"
#include "app/models/login/LoginManager.h"
#include "app/uikit/buttons/XKButton.h"
#include "app/utils/Log.h"
#include "app/views/GuideRootLayer.h"
#include "app/views/guide/GuideLayer.h"
#include "engine/scene/Director.h"

namespace sg {
namespace {

constexpr int kTutorialZ = 100;

/// Where the bubble of most steps stands, in parts of the overlay.
constexpr Vec2 kBubblePlace{0.22F, 0.46F};
/// The first step's bubble stands this much above the screen's centre.
constexpr float kFirstBubbleRise = 200;

constexpr Size kButtonHole{250, 82};
constexpr Size kIconHole{88, 88};
constexpr Size kTabHole{150, 58};
/// Where the hand points, in parts of the hole.
constexpr Vec2 kButtonHand{0.8F, 0.5F};
constexpr Vec2 kTabHand{0.8F, 0.2F};
/// Where the second step's bubble is centred, from the hole's corner.
constexpr Vec2 kButtonBubble{150, 320};
/// Step 6 moves a panel that stands right of its centre this far right of the screen's centre.
constexpr float kPanelAside = 400;

/// The node's place, in screen coordinates.
Vec2 worldPositionOf(const Node& node) {
  const Node* parent = node.getParent();
  return parent ? parent->convertToWorldSpace(node.getPosition()) : node.getPosition();
}

Vec2 handAt(Vec2 origin, Size hole, Vec2 part) {
  return origin + Vec2{hole.width * part.x, hole.height * part.y};
}

/// The box round everything that a node and its children draw, in screen coordinates; none when they draw
/// nothing.
std::optional<Rect> drawnBoxOf(Node& node) {
  std::optional<Rect> box;
  node.walk([&box](Node& part) {
    const Rect partBox = part.getWorldBoundingBox();
    if (partBox.width <= 0 || partBox.height <= 0) return;
    if (!box) {
      box = partBox;
      return;
    }
    const float left = std::min(box->x, partBox.x);
    const float bottom = std::min(box->y, partBox.y);
    box = Rect{left, bottom, std::max(box->maxX(), partBox.maxX()) - left,
               std::max(box->maxY(), partBox.maxY()) - bottom};
  });
  return box;
}

/// Moves a bubble in by what it reaches past the screen's edges, so that a step beside an edge of a narrow or
/// short screen keeps its text and its countdown in sight; where the bubble fits, it stays at its place.
void keepOnScreen(Node& bubble) {
  const std::optional<Rect> box = drawnBoxOf(bubble);
  if (!box) return;
  const Size screen = gDirector->getVisibleSize();
  const auto shiftInto = [](float low, float high, float limit) {
    if (low < 0) return -low;
    return high > limit ? std::max(limit - high, -low) : 0.0F;
  };
  const Vec2 shift{shiftInto(box->x, box->maxX(), screen.width),
                   shiftInto(box->y, box->maxY(), screen.height)};
  if (shift.x == 0 && shift.y == 0) return;
  const Node& parent = *bubble.getParent();
  const Vec2 world = parent.convertToWorldSpace(bubble.getPosition());
  bubble.setPosition(parent.convertToNodeSpace(world + shift));
}

std::shared_ptr<GuideLayer> newOverlay(Vec2 origin, Size hole, GuideLayerOptions options) {
  options.hole = {origin.x, origin.y, hole.width, hole.height};
  return create<GuideLayer>(options);
}

}  // namespace

bool GuideRootLayer::checkGuideProgress(int line, int step) const {
  if (!gMgr->getLoginManager().getIsLogin()) return false;
  const GuideManager& guides = gMgr->getGuideManager();
  if (!guides.isValidCurGuideStep(line, step)) return false;
  if (!guides.isOpen() || guides.isMainlineGuideFinish()) {
    printInfo("引导已关闭或主线引导已完成，不执行引导 {}-{}", line, step);
    return false;
  }
  if (!findGuideStep(step)) {
    printInfo("没有引导步骤 executeGuideStep_{}", step);
    return false;
  }
  return true;
}

void GuideRootLayer::setGuideStepIsDone(int line, int id, bool done) {
  gMgr->getGuideManager().saveGuideStepState(line, id, done);
}

void GuideRootLayer::executeGuideStep(int id, const GuideStepInfo& info) {
  if (id == executeingGuideId_) return;
  executeingGuideId_ = id;
  removeGuideLayer();
  printInfo("--- 执行引导 executeGuideStep_{}", id);
  if (const GuideStep step = findGuideStep(id)) (this->*step)(id, info);
}

GuideRootLayer::GuideStep GuideRootLayer::findGuideStep(int step) {
  static constexpr GuideStep kSteps[] = {
      &GuideRootLayer::executeGuideStep_1, &GuideRootLayer::executeGuideStep_2,
      &GuideRootLayer::executeGuideStep_3, &GuideRootLayer::executeGuideStep_4,
      &GuideRootLayer::executeGuideStep_5, &GuideRootLayer::executeGuideStep_6,
  };
  return step >= 1 && step <= std::ssize(kSteps) ? kSteps[step - 1] : nullptr;
}

bool GuideRootLayer::showOlderStep(const std::shared_ptr<GuideLayer>& overlay, int guideId, Vec2 place,
                                   bool isCentred) {
  addChild(overlay, kGuideLayerZ);
  guideLayer_ = overlay.get();
  auto* bubble = overlay->add<GuideNode>(guideId);
  if (isCentred) bubble->setAnchorPoint({0.5F, 0.5F});
  bubble->setPosition(place);
  keepOnScreen(*bubble);
  return true;
}

bool GuideRootLayer::showOlderStep(const std::shared_ptr<GuideLayer>& overlay, int guideId) {
  const Size size = overlay->getContentSize();
  return showOlderStep(overlay, guideId, {size.width * kBubblePlace.x, size.height * kBubblePlace.y});
}

bool GuideRootLayer::executeGuideStep_1(int guideId, const GuideStepInfo& info) {
  const Vec2 origin = info.node.convertToWorldSpace({0, 0});
  const auto overlay = newOverlay(origin, info.node.getContentSize(), {});
  return showOlderStep(overlay, guideId, gDirector->getCenter() + Vec2{0, kFirstBubbleRise}, true);
}

bool GuideRootLayer::executeGuideStep_2(int guideId, const GuideStepInfo& info) {
  // The hole is measured in the node's parent, which a window wider or taller than the design's moves away
  // from the screen's corner.
  const Vec2 corner = info.node.getPosition() - Vec2{kButtonHole.width, kButtonHole.height};
  const Node* parent = info.node.getParent();
  const Vec2 origin = parent ? parent->convertToWorldSpace(corner) : corner;
  if (auto* button = dynamic_cast<XKButton*>(&info.node)) {
    if (Node* background = button->getBackground(kNormalButtonState)) showGrowAnim(*background);
  }
  const auto overlay = newOverlay(origin, kButtonHole, {.handPos = handAt(origin, kButtonHole, kButtonHand)});
  return showOlderStep(overlay, guideId, origin + kButtonBubble, true);
}

bool GuideRootLayer::executeGuideStep_3(int guideId, const GuideStepInfo& info) {
  const Size size = info.node.getContentSize();
  const Vec2 origin = worldPositionOf(info.node) - Vec2{size.width / 2, size.height / 2};
  const auto overlay =
      newOverlay(origin, kIconHole, {.growType = 2, .handPos = origin + Vec2{kIconHole.width, 0}});
  return showOlderStep(overlay, guideId);
}

bool GuideRootLayer::executeGuideStep_4(int guideId, const GuideStepInfo& info) {
  const Node& node = info.node;
  const Vec2 world = worldPositionOf(node);
  const Vec2 anchor = node.getAnchorPoint();
  const Size size = node.getContentSize();
  const float x =
      anchor.x >= 0.5F ? world.x - size.width * (anchor.x - 0.5F) - kTabHole.width / 2 : world.x + 19;
  const Vec2 origin{x, world.y - size.height * (anchor.y - 0.5F) - kTabHole.height / 2 - 7};
  const auto overlay =
      newOverlay(origin, kTabHole, {.growType = 2, .handPos = handAt(origin, kTabHole, kTabHand)});
  return showOlderStep(overlay, guideId);
}

bool GuideRootLayer::executeGuideStep_5(int guideId, const GuideStepInfo& info) {
  const Size size = info.node.getContentSize();
  const Vec2 origin = worldPositionOf(info.node) - Vec2{size.width / 2, size.height / 2} + Vec2{7, 5};
  const auto overlay =
      newOverlay(origin, kIconHole,
                 {.growType = 2, .handPos = origin + Vec2{kIconHole.width, 0}, .notNeedHideSprite = true});
  return showOlderStep(overlay, guideId);
}

bool GuideRootLayer::executeGuideStep_6(int guideId, const GuideStepInfo& info) {
  const bool isRightSided = info.layer && info.layer->getAnchorPoint().x >= 0.5F;
  if (isRightSided) {
    const Vec2 aside = info.layer->getParent()->convertToNodeSpace(
        {gDirector->getCenter().x + kPanelAside, worldPositionOf(*info.layer).y});
    info.layer->setPositionX(aside.x);
  }
  const Vec2 world = worldPositionOf(info.node);
  const float x = isRightSided ? world.x - kTabHole.width * (info.layer->getAnchorPoint().x - 0.5F)
                               : world.x - kTabHole.width / 2;
  const Vec2 origin{x, world.y + 9};
  const auto overlay =
      newOverlay(origin, kTabHole, {.growType = 2, .handPos = handAt(origin, kTabHole, kTabHand)});
  return showOlderStep(overlay, guideId);
}

bool GuideRootLayer::executeGameTutorialGuide(const GuideLayerOptions& params) {
  const std::vector<GuideStepConfig>& pages = gMgr->getGuideManager().getGuideConfig();
  auto next = pages.begin();
  if (currentTutorialGuideId_) {
    next = std::ranges::find(pages, *currentTutorialGuideId_, &GuideStepConfig::id);
    if (next != pages.end()) ++next;
  }
  if (next == pages.end()) {
    printInfo("教程已没有下一页");
    return false;
  }
  currentTutorialGuideId_ = next->id;
  removeGuideLayer();
  guideLayer_ = addChild(create<GameTutorialGuideLayer>(params, *next), kTutorialZ);
  return true;
}

}  // namespace sg
