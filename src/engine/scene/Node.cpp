/*
 * Covers what ties a node to its relatives: copying, transforms, greying, clipping and drawing.
 * Drawing descends by turns: `drawNode` combines the parent's transform and tint with the node's
 * own, and `drawSubtree` paints from back to front, calling `drawNode` for what lies below. World
 * transforms and visibility are worked out on demand by climbing the parents, so moving or hiding
 * a node leaves nothing outdated below it.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cstdlib>
#include <typeinfo>

#include <cxxabi.h>
#include <fmt/format.h>

#include "engine/anim/ActionRunner.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace sg {

Node::Node() : knownScreenSize_(gDirector ? gDirector->getVisibleSize() : Size{}) {}

Node::~Node() {
  stopAllActions();
  unscheduleUpdate();
  // Others may still share a part or child, whose plain parent pointer would otherwise dangle.
  for (const auto& part : parts_) part->parent_ = nullptr;
  for (const auto& child : children_) child->parent_ = nullptr;
}

std::string Node::getClassName() const {
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, nullptr), std::free);
  const std::string_view name = demangled ? demangled.get() : typeid(*this).name();
  // The search runs backwards from the first `<`, so that colons in template arguments do not
  // count: `a::Box<b::Item>` gives `Box<b::Item>`.
  const size_t lastColon = name.rfind(':', name.find('<'));
  return std::string(lastColon == std::string_view::npos ? name : name.substr(lastColon + 1));
}

std::string Node::dumpNode(int depth) const {
  std::string lines = fmt::format("{} \"{}\" {}\n", std::string(depth, '-'), name_, getClassName());
  for (const auto& child : children_) lines += child->dumpNode(depth + 1);
  return lines;
}

NodePtr Node::cloneSelf() const {
  return create<Node>();
}

NodePtr Node::clone() const {
  NodePtr copy = cloneSelf();
  copy->name_ = name_;
  copy->tag_ = tag_;
  copy->zOrder_ = zOrder_;
  copy->position_ = position_;
  copy->anchor_ = anchor_;
  copy->scale_ = scale_;
  copy->rotation_ = rotation_;
  copy->color_ = color_;
  copy->blend_ = blend_;
  copy->hue_ = hue_;
  copy->isVisible_ = isVisible_;
  copy->cascades_ = cascades_;
  copy->clips_ = clips_;
  if (placement_) copy->setPlacement(*placement_);
  copy->setContentSize(size_);
  for (const auto& child : children_) copy->addChild(child->clone());
  // This follows the children because `setGray` looks at what is below at that moment; a copy
  // still without any would be marked to draw grey itself.
  if (isGray_) copy->setGray(*isGray_);
  return copy;
}

void Node::setContentSize(Size size) {
  if (std::exchange(size_, size) == size) return;
  onSizeChanged();
  layOutChildren();
  if (parent_) parent_->onChildChanged(*this);
}

Transform Node::getNodeToParentTransform() const {
  Transform transform = Transform::of(position_, rotation_, scale_);
  // Moving the origin through the transform makes the node turn and scale about its anchor.
  // Unrotated at (200, 100), with size 100 by 50, anchor (0.5, 0.5) and scale 2, the origin lands
  // at (100, 50).
  transform.origin = transform.apply(Vec2{-anchor_.x * size_.width, -anchor_.y * size_.height});
  return transform;
}

Transform Node::getNodeToWorldTransform() const {
  return parent_ ? parent_->getNodeToWorldTransform() * getNodeToParentTransform()
                 : getNodeToParentTransform();
}

bool Node::isRealVisible() const {
  return isVisible_ && (!parent_ || parent_->isRealVisible());
}

void Node::setOpacity(int opacity) {
  color_.a = static_cast<uint8_t>(std::clamp(opacity, 0, 255));
}

void Node::setGray(bool isGray) {
  if (isGray_ == isGray) return;
  isGray_ = isGray;
  // A widget greys its inner parts, and what was put into it keeps its colours; any other node greys its
  // children.
  const std::vector<NodePtr> below = parts_.empty() ? children_ : parts_;
  drawsGray_ = isGray && below.empty();
  for (const auto& node : below) node->setGray(isGray);
}

std::optional<Rect> Node::getClipRect() const {
  return clips_ ? std::optional(getContentRect()) : std::nullopt;
}

bool Node::isClippedAt(Vec2 worldPoint) const {
  // The node's own clip does not count, as the search starts at its parent.
  for (const Node* ancestor = parent_; ancestor; ancestor = ancestor->parent_) {
    const auto clip = ancestor->getClipRect();
    if (clip && !clip->contains(ancestor->convertToNodeSpace(worldPoint))) return true;
  }
  return false;
}

void Node::drawNode(Node& node, Renderer& renderer, const Transform& parentTransform, const Tint& inherited) {
  // A transparent node that does not cascade goes on, since its children may still show.
  if (!node.isVisible_ || (node.color_.a == 0 && node.cascades_)) return;
  const DrawState state{.transform = parentTransform * node.getNodeToParentTransform(),
                        .tint = inherited * node.color_,
                        .blend = node.blend_,
                        .isGray = node.drawsGray_,
                        .hue = node.hue_ ? &*node.hue_ : nullptr};
  const auto drawAll = [&] { node.drawSubtree(renderer, state, node.cascades_ ? state.tint : inherited); };
  if (const auto clip = node.getClipRect()) {
    // The lambda refers to locals of this call, so it must run before `clipToRect` returns.
    renderer.clipToRect(state.transform.apply(*clip), std::cref(drawAll));
  } else {
    drawAll();
  }
}

void Node::drawSubtree(Renderer& renderer, const DrawState& state, const Tint& inherited) {
  size_t next = 0;
  // This relies on `children_` being sorted by z-order: of -2, -1, 0 and 5, the first two go
  // behind the node's picture.
  for (; next < children_.size() && children_[next]->zOrder_ < 0; ++next) {
    drawNode(*children_[next], renderer, state.transform, inherited);
  }
  draw(renderer, state);
  // Parts take the node's own tint even where it does not cascade to the children.
  for (const auto& part : parts_) drawNode(*part, renderer, state.transform, state.tint);
  for (; next < children_.size(); ++next) drawNode(*children_[next], renderer, state.transform, inherited);
}

}  // namespace sg
