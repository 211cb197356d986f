/*
 * Maintains the tree: adding, replacing, removing, ordering and finding nodes. Each node holds two
 * lists, parts_ and children_, both sorted by z-order, and isPart_ tells which of its parent's
 * lists it stands in. Every addition goes through adopt and every removal through takeOut, which
 * also drive the enter and leave steps. Those steps run callbacks that may change the tree, so
 * loops work on copies and check parent_ again.
 */
#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "engine/base/Diagnostics.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace sg {
namespace {

void insertByZOrder(std::vector<NodePtr>& nodes, const NodePtr& node) {
  // The upper bound puts a node after those of equal z-order: 1 added to 0, 1, 1, 2 lands just
  // before the 2.
  nodes.insert(std::ranges::upper_bound(nodes, node->getLocalZOrder(), {}, &Node::getLocalZOrder), node);
}

/// Level by level, so that a nearer match wins over a deeper one.
Node* getChildInSubNodes(std::vector<const Node*> nodes, std::string_view name) {
  while (!nodes.empty()) {
    std::vector<const Node*> nextLevel;
    for (const Node* node : nodes) {
      // Only children are matched by name. A part isn't a match itself, but its children are
      // searched on the next level.
      if (Node* match = node->getChildByName(name)) return match;
      for (const auto& part : node->getParts()) nextLevel.push_back(part.get());
      for (const auto& child : node->getChildren()) nextLevel.push_back(child.get());
    }
    nodes = std::move(nextLevel);
  }
  return nullptr;
}

}  // namespace

void Node::adopt(const NodePtr& child, int zOrder, std::vector<NodePtr>& siblings) {
  // Checked before anything changes, so a refused child stays where it was.
  if (child.get() == this || isDescendantOf(*child))
    throw std::logic_error("a node can't be its own ancestor");
  // `child` may be the very element that detaching erases.
  const NodePtr adopted = child;  // NOLINT(performance-unnecessary-copy-initialization): see above
  // Must precede the new parent_ and isPart_, because detaching uses both to find the list to
  // erase from. It doesn't clean up, so the node's actions survive the move.
  adopted->detach();
  adopted->parent_ = this;
  adopted->isPart_ = &siblings == &parts_;
  adopted->zOrder_ = zOrder;
  insertByZOrder(siblings, adopted);
  onChildChanged(*adopted);

  // The newcomer catches up with the stage its new parent has reached, after it has been listed
  // and placed.
  if (isRunning_) adopted->enter();
  if (hasArrived_) adopted->finishEnterTransition();
}

void Node::replaceChild(Node& old, const NodePtr& replacement) {
  if (old.parent_ != this || old.isPart_) throw std::logic_error("only a child can be replaced");
  addChild(replacement, old.zOrder_);
  // Of one z-order the later comes after, so the new node moves back to stand just behind the old one.
  const auto oldAt = std::ranges::find(children_, &old, &NodePtr::get);
  const auto newAt = std::ranges::find(children_, replacement.get(), &NodePtr::get);
  // With a, old, b, c of one z-order, adding gives a, old, b, c, new. The rotation makes it a,
  // old, new, b, c, and removing the old node leaves the new one in its place.
  std::rotate(oldAt + 1, newAt, newAt + 1);
  old.removeFromParent();
  onChildChanged(*replacement);
}

void Node::removeFromParent() {
  takeOut(true);
}

NodePtr Node::detach() {
  return takeOut(false);
}

NodePtr Node::takeOut(bool cleansUp) {
  // The parent's list may hold the last other reference, so this one keeps the node alive through
  // the erasure.
  NodePtr self = shared_from_this();
  if (!parent_ || isBeingRemoved_) return self;

  // A callback during leave or cleanup may remove this node again; the flag makes that inner call
  // return at once.
  isBeingRemoved_ = true;
  leave();
  if (cleansUp) cleanup();
  isBeingRemoved_ = false;

  // A placement holds only for the parent it was made for. Dropping it first also means that the
  // notice below doesn't place the node again.
  placement_.reset();
  if (parent_) {
    std::erase(siblings(), self);
    std::exchange(parent_, nullptr)->onChildChanged(*this);
  }
  if (gDirector) gDirector->keepUntilFrameEnd(self);
  return self;
}

void Node::removeAllChildren() {
  // Removal edits children_, hence the copy; a child that a callback has already moved is skipped.
  // Parts stay.
  for (const auto& child : std::vector(children_)) {
    if (child->parent_ == this) child->removeFromParent();
  }
}

std::vector<NodePtr>& Node::siblings() const {
  return isPart_ ? parent_->parts_ : parent_->children_;
}

std::vector<NodePtr> Node::snapshotBelow() const {
  std::vector<NodePtr> nodes = parts_;
  nodes.insert(nodes.end(), children_.begin(), children_.end());
  return nodes;
}

void Node::setLocalZOrder(int zOrder) {
  // The value is stored even without a parent. With one, the node must be taken out and inserted
  // afresh, as the binary searches rely on sorted lists.
  if (std::exchange(zOrder_, zOrder) == zOrder || !parent_) return;
  const NodePtr self = shared_from_this();
  std::erase(siblings(), self);
  insertByZOrder(siblings(), self);
  parent_->onChildChanged(*this);
}

Node* Node::getChildByName(std::string_view name) const {
  const auto found = std::ranges::find(children_, name, &Node::name_);
  return found == children_.end() ? nullptr : found->get();
}

Node* Node::getChildByTag(int tag) const {
  const auto found = std::ranges::find(children_, tag, &Node::tag_);
  return found == children_.end() ? nullptr : found->get();
}

bool Node::isDescendantOf(const Node& ancestor) const {
  return parent_ && (parent_ == &ancestor || parent_->isDescendantOf(ancestor));
}

// Visits children of negative z-order, then the node, its parts and the other children: with
// children at -1, 0 and 2, the node comes after the first. A refusal by shouldEnter skips the
// whole subtree.
void Node::walk(const std::function<void(Node&)>& visit, const std::function<bool(Node&)>& shouldEnter) {
  if (shouldEnter && !shouldEnter(*this)) return;
  const auto front = std::ranges::lower_bound(children_, 0, {}, &Node::zOrder_);
  const auto walkBelow = [&](const NodePtr& node) { node->walk(visit, shouldEnter); };
  std::for_each(children_.begin(), front, walkBelow);
  visit(*this);
  std::ranges::for_each(parts_, walkBelow);
  std::for_each(front, children_.end(), walkBelow);
}

Node* Node::findDescendant(std::string_view name) {
  // A remembered node counts while it still stands below under that name: a node replaced by another of its
  // name, as the text-style page swaps its fields for edit boxes, is looked for afresh.
  if (const auto cached = foundViews_.find(name); cached != foundViews_.end()) {
    const NodePtr node = cached->second.lock();
    if (node && node->name_ == name && node->isDescendantOf(*this)) return node.get();
  }
  Node* found = getChildInSubNodes({this}, name);
  // Held weakly, so the cache keeps no removed node alive. A failed search isn't remembered and
  // runs in full next time.
  if (found) foundViews_[std::string(name)] = found->weak_from_this();
  return found;
}

void Node::reportMissingView(std::string_view name) const {
  gDiagnostics->reportMissingView(name, getClassName());
}

}  // namespace sg
