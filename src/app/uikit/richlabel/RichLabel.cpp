/*
 * Turns markup into child nodes, places them in lines and reveals them over time. Setting a text
 * parses it, builds nodes for each parsed element under one container and then lays them out; a
 * change of width or fit repeats only the layout. The flat element list, the groups and the lines
 * describe the same nodes, so they are emptied together before a build, and lines refer to
 * elements by index. Typing runs as actions on the label itself, while the fade runs on each
 * element and is tracked by a shared counter.
 */
#include "app/uikit/richlabel/RichLabel.h"

#include <algorithm>
#include <utility>

#include "engine/anim/Actions.h"
#include "engine/scene/DrawNode.h"

namespace sg {
namespace {

constexpr double kTypingInterval = 0.05;
constexpr double kFadeInTime = 0.2;
constexpr std::string_view kDebugNodeName = "richlabel.debug.drawnodes";

// Pictures are not labels, so they give an empty text.
std::string_view textOf(const Node* element) {
  const auto* label = dynamic_cast<const Label*>(element);
  return label ? std::string_view(label->getString()) : std::string_view();
}

// Left and bottom give 0, centre 0.5, right and top 1: right with top is {1, 1}.
Vec2 fractionsOf(TextAlign align, VerticalAlign valign) {
  return {align == TextAlign::kLeft ? 0 : (align == TextAlign::kRight ? 1 : 0.5f),
          valign == VerticalAlign::kBottom ? 0 : (valign == VerticalAlign::kTop ? 1 : 0.5f)};
}

/// The item at a place counted from 1, or an empty one.
template <class Items>
typename Items::value_type itemAt(const Items& items, int place) {
  // Places below 1 go first, so the subtraction below can't wrap around. The empty item is a null
  // pointer, an empty vector or a line with a count of 0.
  if (place < 1 || std::cmp_greater(place, items.size())) return {};
  return items[place - 1];
}

}  // namespace

RichLabel::RichLabel(RichLabelOptions options) : options_(std::move(options)), container_(addPart()) {
  setAnchorPoint({0, 1});
}

void RichLabel::setString(std::string_view text) {
  // The flag lets a first empty text through, though it equals the initial `text_`.
  if (hasText_ && text == text_) return;
  hasText_ = true;
  text_ = text;
  build();
}

std::string RichLabel::getDisplayedText() const {
  std::string text;
  for (const Node* element : elements_) text += textOf(element);
  return text;
}

void RichLabel::setDefaultStyle(RichTextStyle style) {
  options_.style = std::move(style);
  // Colours and fonts are fixed in the nodes, so a new style needs a rebuild. Each layout yields
  // at least three lines, so no lines means that nothing is laid out yet.
  if (!lines_.empty()) build();
}

void RichLabel::setMaxWidth(float width) {
  options_.maxWidth = width;
  if (!lines_.empty()) layout();
}

void RichLabel::build() {
  elements_.clear();
  groups_.clear();
  lines_.clear();
  // The fades that count this down belong to the nodes removed next; a leftover count would keep
  // `playAnimation` from starting.
  animationCounter_ = 0;
  container_->removeAllChildren();

  // Collected apart from the members, so that a build which stops midway leaves the elements,
  // groups and lines empty.
  std::vector<std::vector<Node*>> groups;
  for (const MarkupElement& element : parseMarkup(text_, options_.type)) {
    const auto nodes = buildRichNodes(element, options_.style);
    if (!nodes) return;
    auto& group = groups.emplace_back();
    for (const NodePtr& node : *nodes) group.push_back(container_->addChild(node));
  }
  groups_ = std::move(groups);
  for (const auto& group : groups_) elements_.insert(elements_.end(), group.begin(), group.end());
  layout();
}

void RichLabel::setFit(Size box) {
  options_.fit = box;
  layout();
}

void RichLabel::layout() {
  std::vector<RichBox> boxes;
  for (const Node* element : elements_) {
    const std::string_view text = textOf(element);
    // The bounding box includes scale. A lone line break is built with a vertical scale of 0, so
    // it adds no height to its line.
    boxes.push_back({.size = element->getBoundingBox().size(),
                     .unscaledHeight = element->getContentSize().height,
                     .isLineBreak = text == "\n",
                     .hasLineBreak = text.find('\n') != std::string_view::npos});
  }
  const Vec2 align = fractionsOf(options_.align, options_.valign);
  RichLines laid = layOutRichLines(boxes, {.type = options_.type,
                                           .maxWidth = options_.maxWidth,
                                           .lineSpace = options_.lineSpace,
                                           .charSpace = options_.charSpace,
                                           .align = align});
  for (size_t index = 0; index < elements_.size(); ++index) {
    elements_[index]->setAnchorPoint({0.5f, align.y});
    elements_[index]->setPosition(laid.positions[index]);
  }
  lines_ = std::move(laid.lines);
  setContentSize(laid.size);
  // The scale comes from the unscaled size, so repeated layouts don't compound it. The tighter
  // side wins: a 400 by 50 text in a box of 200 by 0 gets min(0.5, 1) = 0.5.
  if (options_.fit.width > 0 || options_.fit.height > 0) {
    const auto shareOf = [](float bound, float length) {
      return bound > 0 && length > bound ? bound / length : 1;
    };
    setScale(std::min(shareOf(options_.fit.width, laid.size.width),
                      shareOf(options_.fit.height, laid.size.height)));
  }
}

void RichLabel::setShowString(std::string_view text, std::function<void(bool)> onShown) {
  onShown_ = std::move(onShown);
  stopAllActions();
  setString(text);
  setVisible(true);
  // The first element shows at once. With one element or none, `onShown` is called before this
  // returns.
  showElements(1);
}

void RichLabel::showElements(size_t count) {
  // The typing owns the label's actions: each step ends whatever else the label was doing.
  stopAllActions();
  // Four elements are all visible after three steps, 0.15 seconds.
  for (size_t index = 0; index < elements_.size(); ++index) elements_[index]->setVisible(index < count);
  if (count < elements_.size()) {
    runAction(sequence(delay(kTypingInterval), call([this, count] { showElements(count + 1); })));
    return;
  }
  // Calls a copy, because the callback may start another text and so replace `onShown_` while it
  // runs.
  if (const auto onShown = onShown_) onShown(false);
}

void RichLabel::skipAction() {
  stopAllActions();
  for (Node* element : elements_) element->setVisible(true);
  if (const auto onShown = onShown_) onShown(true);
}

void RichLabel::playAnimation(double rate, const LineVisitor& onElement) {
  if (isAnimationPlaying()) return;
  walkLineElements([&](Node& element, int row, int column) {
    element.setOpacity(0);
    const auto announce = [onElement, &element, row, column] {
      if (onElement) onElement(element, row, column);
    };
    // The counter sets the delay as it rises: at a rate of 15 the third element waits 3 / 15 = 0.2
    // seconds. Each finished fade lowers it, so it is back at 0 when the last one ends.
    element.runAction(sequence(delay(++animationCounter_ / rate), call(announce), fadeIn(kFadeInTime),
                               call([this] { --animationCounter_; })));
    return false;
  });
}

void RichLabel::stopAnimation() {
  // Stopped sequences never reach their own countdown, so the counter is cleared here.
  animationCounter_ = 0;
  for (Node* element : elements_) {
    element->stopAllActions();
    element->setOpacity(255);
  }
}

int RichLabel::getLinesCount() const {
  // The lines that always exist count only when they hold something.
  if (lines_.size() > kLeastRichLines) return static_cast<int>(lines_.size());
  return static_cast<int>(std::ranges::count_if(lines_, [](const RichLine& line) { return line.count > 0; }));
}

float RichLabel::getLineHeight(int row) const {
  return itemAt(lines_, row).height;
}

Node* RichLabel::getElementWithIndex(int index) const {
  return itemAt(elements_, index);
}

Node* RichLabel::getElementWithRowCol(int row, int column) const {
  return itemAt(elementsOfRow(row), column);
}

std::vector<Node*> RichLabel::getElementsWithLetter(std::string_view text) const {
  std::vector<Node*> found = elements_;
  // The whole text of an element must match, so a run is found only by its full text. An empty
  // text finds nothing, or else it would match pictures.
  std::erase_if(found, [text](const Node* element) { return text.empty() || textOf(element) != text; });
  return found;
}

std::vector<Node*> RichLabel::getElementsWithGroup(int index) const {
  return itemAt(groups_, index);
}

// The visitor must not rebuild the label: that would clear the list being walked.
void RichLabel::walkElements(const ElementWalker& visit) const {
  for (int index = 1; Node * element : elements_) {
    if (visit(*element, index++)) return;
  }
}

void RichLabel::walkLineElements(const LineWalker& visit) const {
  for (int row = 1; std::cmp_less_equal(row, lines_.size()); ++row) {
    int column = 0;
    for (Node* element : elementsOfRow(row)) {
      if (visit(*element, row, ++column)) return;
    }
  }
}

// The span points into `elements_` and holds only until the next build. A row out of range gives
// an empty span.
std::span<Node* const> RichLabel::elementsOfRow(int row) const {
  const RichLine line = itemAt(lines_, row);
  return std::span(elements_).subspan(line.first, line.count);
}

void RichLabel::debugDraw(int level) {
  // Frames are found by name, so a new call replaces the earlier ones.
  if (Node* earlier = getChildByName(kDebugNodeName)) earlier->removeFromParent();
  auto* marks = add<DrawNode>();
  marks->setName(std::string(kDebugNodeName));
  const auto mark = [marks](const Rect& box, Vec2 origin, float radius, Color color) {
    marks
        ->drawPolygon(bevelledRectPoints(box, {}),
                      {.fillColor = {0, 0, 0, 0}, .borderWidth = 1, .borderColor = color})
        .drawDot(origin, radius, color);
  };
  mark(getContentRect(), {0, 0}, 5, Color::rgb(0xff0000, 128));
  if (level <= 1) return;
  for (const Node* element : elements_) {
    mark(element->getBoundingBox(), element->getPosition(), 2, Color::rgb(0x0000ff, 128));
  }
}

NodePtr RichLabel::cloneSelf() const {
  auto copy = create<RichLabel>(options_);
  copy->setString(text_);
  return copy;
}

// The label needs a parent. It is read before its removal, which may destroy it, so callers should
// use only the returned node, which the parent now holds.
RichLabel* convertToRichLabel(Label* label, RichConversion options) {
  const auto rich = create<RichLabel>(
      RichLabelOptions{.style = {.fontSize = label->getFontSize(), .fontColor = label->getTextColor()},
                       .maxWidth = options.dimensions ? label->getContentSize().width : 0,
                       .lineSpace = options.lineSpace});
  rich->setAnchorPoint(label->getAnchorPoint());
  rich->setPosition(label->getPosition());
  label->getParent()->addChild(rich, label->getLocalZOrder());
  label->removeFromParent();
  return rich.get();
}

// Only an exact match counts; anything else gives no value, which leaves the default to the
// caller.
std::optional<TextAlign> parseAlignment(std::string_view text) {
  if (text == "左对齐") return TextAlign::kLeft;
  if (text == "居中") return TextAlign::kCenter;
  if (text == "右对齐") return TextAlign::kRight;
  return std::nullopt;
}

}  // namespace sg
