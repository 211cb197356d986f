/*
 * Turns parsed XML into a tree of nodes and runs the timelines written beside it. load() makes the
 * root, then fill() and build() call each other down the tree: the tag picks a factory, and look,
 * placement, children and switches are applied to the node it returns. One Attributes reader per
 * element goes through these steps, so that each step can claim its attributes before the reader
 * is destroyed and reports the rest. Parsed files stay in documents_ for later loads, while the
 * nodes are made anew.
 */
#include "engine/widgets/layout/Layouts.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "engine/anim/Actions.h"
#include "engine/anim/Timeline.h"
#include "engine/base/Diagnostics.h"
#include "engine/files/Files.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/layout/Attributes.h"
#include "engine/widgets/layout/PlacementReader.h"
#include "engine/widgets/layout/StandardElements.h"

namespace sg {
namespace {

constexpr double kTimelineFrameRate = 60;

std::string fileOf(std::string_view layout) {
  return fmt::format("{}.csb", layout);
}

/// The centre; but a text grows away from the edge that it keeps to.
Vec2 naturalAnchor(const Node& node, const Placement& placement) {
  Vec2 anchor{0.5, 0.5};
  if (!dynamic_cast<const Label*>(&node)) return anchor;
  for (const int axis : {0, 1}) {
    const AxisRule& rule = placement.axes[axis];
    // Only an axis with exactly one edge moves the anchor: left="10" alone gives x = 0, right="10"
    // alone gives 1, and both or neither leave 0.5.
    if (rule.low.has_value() != rule.high.has_value()) anchor[axis] = rule.low ? 0 : 1;
  }
  return anchor;
}

/// Without a size of its own it follows the screen.
NodePtr makeRoot(Attributes& attributes) {
  const Size screen = gDirector->getVisibleSize();
  const auto [width, height] = readSize(attributes).sizeIn(screen);
  // A root that gives just one side, such as height="200", is a plain node that takes its width
  // from the screen.
  if (!width && !height) return create<Layer>();
  auto root = create<Node>();
  root->setContentSize({width.value_or(screen.width), height.value_or(screen.height)});
  return root;
}

void readLook(Node& node, Attributes& attributes) {
  // Absent attributes leave the node as its factory made it, so the root of an included layout
  // keeps its own look where the include says nothing.
  if (const auto name = attributes.text("name")) node.setName(*name);
  if (const auto isVisible = attributes.flag("visible")) node.setVisible(*isVisible);
  if (const auto opacity = attributes.number("opacity")) node.setOpacity(static_cast<int>(*opacity));
  if (const auto tint = attributes.color("tint")) node.setColor(*tint);
  if (const auto scale = attributes.pair("scale")) node.setScale(scale->x, scale->y);
  if (const auto rotation = attributes.number("rotation")) node.setRotation(*rotation);
  if (const auto z = attributes.number("z")) node.setLocalZOrder(static_cast<int>(*z));
  if (const auto clips = attributes.flag("clip")) node.setClippingEnabled(*clips);
}

void readSwitches(Widget& widget, Attributes& attributes) {
  if (const auto isEnabled = attributes.flag("touch")) widget.setTouchEnabled(*isEnabled);
  if (const auto isEnabled = attributes.flag("enabled")) widget.setEnabled(*isEnabled);
  if (const auto swallows = attributes.flag("swallow")) widget.setSwallowTouches(*swallows);
}

const Element* timelineOf(const Element& layout) {
  const auto found = std::ranges::find(layout.children, "timeline", &Element::tag);
  return found == layout.children.end() ? nullptr : &*found;
}

/// A hidden child that remembers the timeline played on its parent, so that playing it again starts from the
/// pose before the first time.
class PlayedTimeline : public Node {
 public:
  static PlayedTimeline& of(Node& node, std::string_view layout) {
    // The record is found by the layout's name, so timelines of different layouts can be played on
    // one node without stopping each other.
    if (auto* known = dynamic_cast<PlayedTimeline*>(node.getChildByName(layout))) return *known;
    const auto played = create<PlayedTimeline>();
    played->setName(std::string(layout));
    played->setVisible(false);
    return *node.addChild(played);
  }

  std::shared_ptr<Timeline> timeline;
  ActionHandle action;
};

/// Whether a timeline that starts by itself loops; none for one that waits for code.
std::optional<bool> readAutoPlay(Attributes& attributes) {
  return attributes.choice<bool>("play", {{"loop", true}, {"once", false}});
}

ActionHandle start(Node& node, std::string_view layout, Attributes& attributes, TimelineOptions options) {
  PlayedTimeline& played = PlayedTimeline::of(node, layout);
  // The order matters: the old run is stopped so that it can't move the nodes again, reset() puts
  // them back, and only then is the new Timeline made on them.
  played.action.stop();
  if (played.timeline) played.timeline->reset();
  played.timeline = std::make_shared<Timeline>(attributes, node);

  // The start frame becomes seconds: frame 30 of 60 per second starts at 0.5 s.
  ActionPtr action = play(played.timeline, options.loop, options.startFrame / kTimelineFrameRate);
  if (options.onFinished) action = sequence(std::move(action), call(std::move(options.onFinished)));
  return played.action = node.runAction(std::move(action));
}

}  // namespace

Layouts::Layouts() {
  // Passes itself along, since gLayouts can't point to this object before it is constructed.
  defineStandardElements(*this);
}

void Layouts::define(std::string tag, Factory factory) {
  factories_.insert_or_assign(std::move(tag), std::move(factory));
}

bool Layouts::exists(std::string_view name) const {
  return gFiles->exists(fileOf(name));
}

const Element& Layouts::document(std::string_view file) {
  const auto path = gFiles->fullPath(file);
  if (!path) {
    gDiagnostics->reportMissing(file);
    // The blank element has no attributes or children, so load() still makes an empty root from it
    // and callers need no null check.
    return blank_;
  }
  if (const auto known = documents_.find(*path); known != documents_.end()) return known->second;

  auto root = Element::parse(gFiles->read(*path).value_or(""), std::string(file));
  if (!root) {
    gDiagnostics->reportError(fmt::format("{}: malformed XML", file));
    return blank_;
  }
  // References to map entries survive later insertions. That is needed here, because load() holds
  // one while an include inside the same layout adds further documents. Clearing the map during a
  // load would break it.
  return documents_.emplace(*path, std::move(*root)).first->second;
}

NodePtr Layouts::load(std::string_view name) {
  const Element& element = document(fileOf(name));
  Attributes attributes(element);
  NodePtr root = makeRoot(attributes);
  readLook(*root, attributes);
  // The children must exist before a timeline is started, since it plays on the nodes below the
  // root.
  fill(*root, attributes);

  if (const Element* timeline = timelineOf(element)) {
    const auto plays = [](const auto& attribute) { return attribute.first == "play"; };
    // It is the presence of `play` that starts the timeline, not its value: anything but "loop"
    // plays it once, and an unreadable word is reported as well.
    if (std::ranges::any_of(timeline->attributes, plays)) {
      Attributes settings(*timeline);
      start(*root, name, settings, {.loop = readAutoPlay(settings) == true});
    }
  }
  return root;
}

void Layouts::build(const Element& element, Node& parent) {
  const auto factory = factories_.find(element.tag);
  if (factory == factories_.end()) {
    element.complain("unknown element");
    // The children of an unknown element are skipped with it.
    return;
  }
  Attributes attributes(element);
  const NodePtr node = factory->second(attributes);
  readLook(*node, attributes);

  Placement placement = readPlacement(attributes);
  // readLook() has already set the scale, and the placement takes it from the node. Reading the
  // look later would hand over the scale from before the attribute.
  placement.scale = {node->getScaleX(), node->getScaleY()};
  // A written anchor wins over the natural one, which depends on the edges that readPlacement()
  // has just read.
  placement.anchor = attributes.pair("anchor").value_or(naturalAnchor(*node, placement));
  node->setAnchorPoint(*placement.anchor);
  node->setPlacement(placement);
  parent.addChild(node);
  fill(*node, attributes);
}

void Layouts::fill(Node& node, Attributes& attributes) {
  const auto* scrollView = dynamic_cast<ScrollView*>(&node);
  for (const Element& child : attributes.element().children) {
    // A timeline is data for start() and not a node. What stands inside a scroll view goes into
    // its inner container, so that it moves with the content.
    if (child.tag != "timeline") build(child, scrollView ? *scrollView->getInnerContainer() : node);
  }
  // After the children, which turn grey with a disabled button.
  if (auto* widget = dynamic_cast<Widget*>(&node)) readSwitches(*widget, attributes);

  Track idle = Track::read(attributes, "loop.");
  if (idle.end()) node.runAction(play(std::make_shared<Timeline>(std::move(idle), node), true));
}

NodePtr loadLayout(std::string_view name) {
  return gLayouts->load(name);
}

ActionHandle playCsbNodeAnim(Node* node, std::string_view layout, TimelineOptions options) {
  const Element* timeline = timelineOf(gLayouts->document(fileOf(layout)));
  if (!timeline) {
    gDiagnostics->reportMissing(fmt::format("the timeline of {}", layout));
    return {};
  }
  Attributes attributes(*timeline);
  // The result is dropped on purpose: asking for `play` marks it as known, or the reader would
  // report it as an unknown attribute.
  readAutoPlay(attributes);
  return start(*node, layout, attributes, std::move(options));
}

Node* addAndPlayCsbNodeAnim(Node* parent, Vec2 position, std::string_view layout, TimelineOptions options) {
  Node* root = parent->addChild(loadLayout(layout));
  root->setAnchorPoint({0.5, 0.5});
  root->setPosition(position);
  // If the layout started its timeline by itself in loadLayout(), this finds the same record by
  // name and starts it over with these options, so it doesn't run twice.
  playCsbNodeAnim(root, layout, std::move(options));
  return root;
}

}  // namespace sg
