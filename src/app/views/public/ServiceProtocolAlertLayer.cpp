#include "app/views/public/ServiceProtocolAlertLayer.h"

#include "app/uikit/alert/AlertFrameNode.h"
#include "app/utils/Log.h"
#include "engine/anim/Actions.h"
#include "engine/base/Strings.h"
#include "engine/files/Files.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/widgets/ScrollView.h"

namespace sg {
namespace {

constexpr char kTermsFile[] = "txt/SeviceProtocal.txt";
constexpr float kTextWidth = 802 - 60;
/// The text's window: as wide as the text, so that it stays within the frame.
constexpr Size kTextArea{kTextWidth, 450};
constexpr Vec2 kTextAreaAt{30, 16};
/// The frame's title block takes the top 150, above the text, which would otherwise cover the title and the
/// close button and take the touches meant for it.
constexpr Size kFrameSize{802, kTextAreaAt.y + kTextArea.height + 150};
constexpr float kEmptyLineHeight = 46;
constexpr int kLinesAtOnce = 5;
constexpr Color kTextColor{113, 56, 21};
/// The frame is wider than the design's screen, so it is drawn smaller, with this much room on either side.
constexpr float kScreenMargin = 20;

/// What follows the last line break is no line, and is not shown.
bool hasLineLeft(std::string_view text) {
  return text.find('\n') != std::string_view::npos;
}

}  // namespace

ServiceProtocolAlertLayer::ServiceProtocolAlertLayer() : AlertLayerBase({.enableOutside = true}) {}

void ServiceProtocolAlertLayer::initLayout() {
  printInfo("ServiceProtocolAlertLayer:initLayout");
  const Size screen = getContentSize();
  auto* root = getRootNode()->addChild(create(), 1);
  root->setContentSize(kFrameSize);
  root->setAnchorPoint({0.5f, 0.5f});
  root->setPosition(screen.center());
  root->setScale(std::min(1.0f, (screen.width - 2 * kScreenMargin) / kFrameSize.width));

  auto [content, height] = getContentNode(kTextArea.width, kTextArea.height);
  content->setPosition(0, 0);
  Node* contentNode = content.get();

  scroll_ = root->addChild(create<ScrollView>(kTextArea), 10);
  scroll_->setAnchorPoint({0, 0});
  scroll_->setPosition(kTextAreaAt);
  scroll_->setBounceEnabled(true);
  scroll_->setInnerContainerSize({kTextArea.width, height});
  scroll_->getInnerContainer()->addChild(content);
  scroll_->scrollToTop();

  auto* frame = root->addChild(create<AlertFrameNode>(AlertFrameOptions{
                                   .frameSize = kFrameSize,
                                   .title = "使用条款和隐私政策",
                                   .frameNodeDidClickedClose = [this] { frameNodeDidClickedClose(); }}),
                               0);
  frame->setAnchorPoint({0.5f, 0.5f});
  frame->setPosition(kFrameSize.center());

  // The first run comes with the popup's first frame, which has enough to draw already.
  auto isFirstRun = std::make_shared<bool>(true);
  contentNode->runAction(everyFrame([this, contentNode, isFirstRun](double /*seconds*/) {
    if (std::exchange(*isFirstRun, false)) return;
    const bool hasMore = loadLines(*contentNode);
    scroll_->setInnerContainerSize({kTextArea.width, loadedHeight_});
    if (!hasMore) contentNode->stopAllActions();
  }));

  show();
}

std::pair<NodePtr, float> ServiceProtocolAlertLayer::getContentNode(float width, float /*height*/) {
  auto node = create();
  txtFile_ = gFiles->read(kTermsFile).value_or("");
  loadedHeight_ = 0;
  if (!txtFile_.empty()) loadLines(*node);
  node->setContentSize({width, loadedHeight_});
  return {node, loadedHeight_};
}

bool ServiceProtocolAlertLayer::loadLines(Node& node) {
  for (int i = 0; i < kLinesAtOnce; ++i) {
    LoadedLine line = doLoadLabel(txtFile_, labelArr_, loadedHeight_, node);
    if (line.done) return false;
    loadedHeight_ = line.height;
    txtFile_ = std::move(line.rest);
  }
  return hasLineLeft(txtFile_);
}

LoadedLine ServiceProtocolAlertLayer::doLoadLabel(const std::string& text, std::vector<Label*>& labels,
                                                  float height, Node& node) {
  if (!hasLineLeft(text)) return {.done = true, .height = height, .rest = text};
  const size_t lineEnd = text.find('\n');

  auto* label =
      node.addChild(create<Label>(LabelOptions{.text = std::string(trim(text.substr(0, lineEnd + 1))),
                                               .size = 20,
                                               .color = kTextColor,
                                               .align = TextAlign::kLeft,
                                               .valign = VerticalAlign::kTop,
                                               .dimensions = {kTextWidth, 0}}),
                    100);
  label->setAnchorPoint({0, 0});
  label->setPosition(0, 0);
  const float contentHeight = label->getContentSize().height;
  const float lineHeight = contentHeight > 0 ? contentHeight : kEmptyLineHeight;

  for (Label* above : labels) above->setPositionY(above->getPositionY() + lineHeight);
  labels.push_back(label);
  return {.done = false, .height = height + lineHeight, .rest = text.substr(lineEnd + 1)};
}

}  // namespace sg
