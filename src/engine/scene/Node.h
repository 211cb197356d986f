#pragma once

#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/Action.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/input/Touch.h"
#include "engine/render/DrawState.h"
#include "engine/scene/Placement.h"

namespace sg {

class Node;
class Renderer;

using NodePtr = std::shared_ptr<Node>;

/// Constructs a node, then calls its `init`.
template <class T = Node, class... Args>
std::shared_ptr<T> create(Args&&... args);

enum class NodeEvent { kEnter, kEnterTransitionFinish, kExitTransitionStart, kExit, kCleanup };

/// An element of the scene graph. Its parent owns it, and once removed it lives to the end of the frame.
/// Rotation is in degrees clockwise; colour and opacity also apply to everything below the node.
class Node : public std::enable_shared_from_this<Node> {
 public:
  Node();
  virtual ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  const std::string& getName() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  int getTag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }
  /// The most derived class, without its namespace.
  std::string getClassName() const;
  /// The text that this node itself shows, if any.
  virtual std::string getDisplayedText() const { return {}; }
  /// One line for each node of the subtree, indented with dashes.
  std::string dumpNode(int depth = 1) const;

  // The tree. Children are drawn by z-order, then in the order of adding; those below 0 behind this node.

  /// Creates a child: `auto* icon = add<Sprite>("#public_gold_small.png")`.
  template <class T = Node, class... Args>
  T* add(Args&&... args) {
    return addChild(create<T>(std::forward<Args>(args)...));
  }
  /// A child that has another parent is moved here without clean-up.
  template <std::derived_from<Node> T>
  T* addChild(const std::shared_ptr<T>& child, std::optional<int> zOrder = {}) {
    adopt(child, zOrder.value_or(child->getLocalZOrder()), children_);
    return child.get();
  }
  /// Puts `replacement` in the place of the child `old`, at its z-order and between the same siblings, and
  /// takes `old` out with clean-up.
  void replaceChild(Node& old, const NodePtr& replacement);
  /// Takes the node out and cleans it up, which stops the actions of its whole subtree.
  void removeFromParent();
  void removeAllChildren();
  /// Takes the node out to be added again later; its actions wait.
  NodePtr detach();

  Node* getParent() const { return parent_; }
  const std::vector<NodePtr>& getChildren() const { return children_; }
  /// The inner nodes of a widget; see `addPart`.
  const std::vector<NodePtr>& getParts() const { return parts_; }
  Node* getChildByName(std::string_view name) const;
  Node* getChildByTag(int tag) const;
  bool isDescendantOf(const Node& ancestor) const;
  int getLocalZOrder() const { return zOrder_; }
  void setLocalZOrder(int zOrder);
  /// Calls `visit` for this node and everything below it in drawing order, back first. It leaves out the
  /// subtrees of the nodes that `shouldEnter` refuses. The tree must not change meanwhile.
  void walk(const std::function<void(Node&)>& visit, const std::function<bool(Node&)>& shouldEnter = {});

  /// The nearest node of that name below this one, or null.
  Node* findDescendant(std::string_view name);
  /// As `findDescendant`, but a miss or a node of another class is reported.
  template <class T = Node>
  T* findViewByName(std::string_view name) {
    T* found = dynamic_cast<T*>(findDescendant(name));
    if (!found) reportMissingView(name);
    return found;
  }
  /// For children that a layout must have. Never null: a miss is reported and answered with an unseen blank.
  template <class T = Node>
  T* view(std::string_view name) {
    if (T* found = findViewByName<T>(name)) return found;
    return static_cast<T*>(blanks_.emplace_back(create<T>()).get());
  }

  /// A copy of the subtree, without actions and listeners.
  NodePtr clone() const;

  // Place and size.

  Vec2 getPosition() const { return position_; }
  float getPositionX() const { return position_.x; }
  float getPositionY() const { return position_.y; }
  void setPosition(Vec2 position) { position_ = position; }
  void setPosition(float x, float y) { position_ = {x, y}; }
  void setPositionX(float x) { position_.x = x; }
  void setPositionY(float y) { position_.y = y; }
  /// The point that stands at the position, in shares of the content size.
  Vec2 getAnchorPoint() const { return anchor_; }
  void setAnchorPoint(Vec2 anchor) { anchor_ = anchor; }
  Size getContentSize() const { return size_; }
  void setContentSize(Size size);
  /// Takes the size that a layout asks for. A node that works out its own size does so within it.
  virtual void takeSize(const GivenSize& size);
  /// The rule that places the node whenever it or its parent changes size, until it leaves that parent.
  void setPlacement(const Placement& placement);
  Placement* getPlacement() const { return placement_.get(); }
  float getScale() const { return scale_.x; }
  float getScaleX() const { return scale_.x; }
  float getScaleY() const { return scale_.y; }
  void setScale(float scale) { scale_ = {scale, scale}; }
  void setScale(float scaleX, float scaleY) { scale_ = {scaleX, scaleY}; }
  void setScaleX(float scale) { scale_.x = scale; }
  void setScaleY(float scale) { scale_.y = scale; }
  float getRotation() const { return rotation_; }
  void setRotation(float degrees) { rotation_ = degrees; }

  Transform getNodeToParentTransform() const;
  Transform getNodeToWorldTransform() const;
  Vec2 convertToWorldSpace(Vec2 point) const { return getNodeToWorldTransform().apply(point); }
  Vec2 convertToNodeSpace(Vec2 worldPoint) const {
    return getNodeToWorldTransform().inverse().apply(worldPoint);
  }
  /// From (0, 0) to the content size.
  Rect getContentRect() const { return {0, 0, size_.width, size_.height}; }
  /// The upright box around the content, in the parent's coordinates.
  Rect getBoundingBox() const { return getNodeToParentTransform().apply(getContentRect()); }
  Rect getWorldBoundingBox() const { return getNodeToWorldTransform().apply(getContentRect()); }
  bool containsLocationPoint(Vec2 point) const { return getContentRect().contains(point); }
  bool containsWorldPoint(Vec2 point) const { return containsLocationPoint(convertToNodeSpace(point)); }

  // Looks.

  bool isVisible() const { return isVisible_; }
  void setVisible(bool isVisible);
  /// Whether the node and all its ancestors are visible.
  bool isRealVisible() const;
  int getOpacity() const { return color_.a; }
  /// 0 to 255.
  void setOpacity(int opacity);
  Color getColor() const { return {color_.r, color_.g, color_.b}; }
  /// Multiplies the node's colours. The alpha of `color` is not used.
  void setColor(Color color) { color_ = {color.r, color.g, color.b, color_.a}; }
  /// With false, the node's colour and opacity leave its children alone.
  void setCascadeEnabled(bool isEnabled) { cascades_ = isEnabled; }
  void setBlendMode(BlendMode mode) { blend_ = mode; }
  bool isGray() const { return isGray_.value_or(false); }
  /// Greys the inner parts of a widget, or the children of any other node, down to the nodes with nothing
  /// below them. What a layout put into a widget keeps its colours, and so do labels.
  void setGray(bool isGray);
  void setHue(std::optional<HueShift> hue) { hue_ = hue; }
  // The same to the node and to every node below it, the parts of widgets included, so that each shows it
  // even where the subtree does not cascade.
  void setChildrenColor(Color color);
  void tintChildrenToColor(double seconds, Color color);
  void setChildrenOpacity(int opacity);
  void fadeChildrenToOpacity(double seconds, int opacity);

  /// Confines the subtree's drawing to the content rectangle.
  void setClippingEnabled(bool isEnabled) { clips_ = isEnabled; }
  bool isClippingEnabled() const { return clips_; }
  /// The rectangle, in the node's coordinates, that its subtree is confined to.
  virtual std::optional<Rect> getClipRect() const;
  /// Whether the rectangle clip of an ancestor hides this point of the scene.
  bool isClippedAt(Vec2 worldPoint) const;

  // Actions. They stand still while the node is outside the running scene, and may capture `this`.

  ActionHandle runAction(ActionPtr action, std::optional<int> tag = {});
  /// Spares the children's actions.
  void stopAllActions();
  void stopActionByTag(int tag);
  size_t getNumberOfRunningActions() const;
  /// Calls back for ever, first after one interval; with an interval of 0, every frame.
  ActionHandle schedule(std::function<void()> callback, double interval);
  ActionHandle performWithDelay(std::function<void()> callback, double delay);
  /// Stops the node's actions and gives it a short bounce.
  void scaleAndReverse();

  // Input.

  /// The listener lives, and may be changed through the pointer, until it is removed or the node is freed.
  TouchListener* addTouchListener(TouchListener listener);
  void removeTouchListener(const TouchListener* listener);
  /// A touch listener with one handler, whose answer counts only when the touch begins.
  TouchListener* addNodeEventListener(std::function<bool(const NodeTouchEvent&)> handler,
                                      bool swallows = true);
  /// Keeps touches and wheel turns inside the visible node from what lies behind it.
  void setBlock(bool isOn);
  /// Makes the subtree's touch listeners refuse every touch.
  void setChildrenDisableTouch(bool isDisabled);
  /// Replaces the node's key listener; an empty one removes it.
  void setKeyListener(KeyListener listener) { keyListener_ = std::move(listener); }

  // Life in the scene.

  bool isRunning() const { return isRunning_; }
  /// For those who are no subclass: calls back each time, after the node's own method for the event.
  void onNodeEvent(NodeEvent event, std::function<void()> callback);

 protected:
  /// Runs right after construction, when overrides and `shared_from_this` work.
  virtual void init() {}

  // Children hear of each event before their parent. Node's own versions are empty.
  virtual void onEnter() {}
  virtual void onEnterTransitionFinish() {}
  virtual void onExitTransitionStart() {}
  virtual void onExit() {}
  virtual void onCleanup() {}

  virtual void onSizeChanged() {}
  /// Applies the placements of parts and children; runs after `onSizeChanged`.
  virtual void layOutChildren();
  /// A part or child came, went, was shown or hidden, or has a new size or placement.
  virtual void onChildChanged(Node& child);
  /// The director's visible size changed, perhaps while the node was outside the scene. Parents hear first.
  virtual void onScreenResize() {}

  /// Has `update` called every frame in the scene, seen or not. `stopAllActions` leaves that alone.
  void scheduleUpdate();
  void unscheduleUpdate();
  virtual void update(double /*seconds*/) {}

  /// Draws the node's own picture, in its own coordinates.
  virtual void draw(Renderer& /*renderer*/, const DrawState& /*state*/) {}
  /// Draws the node and everything below it. `inherited` is the tint that the children start from.
  virtual void drawSubtree(Renderer& renderer, const DrawState& state, const Tint& inherited);
  /// Draws a node that is not in the tree as if it were a child.
  static void drawNode(Node& node, Renderer& renderer, const Transform& parentTransform,
                       const Tint& inherited);

  /// Creates an inner node. Parts are drawn over the node's own picture and under its children; they are not
  /// among `getChildren`, outlive `removeAllChildren` and are not copied by `clone`.
  template <class T = Node, class... Args>
  T* addPart(Args&&... args) {
    auto part = create<T>(std::forward<Args>(args)...);
    adopt(part, part->getLocalZOrder(), parts_);
    return part.get();
  }

  /// A new node of the same class with what that class adds to Node; `clone` copies the rest and the
  /// children.
  virtual NodePtr cloneSelf() const;

 private:
  template <class T, class... Args>
  friend std::shared_ptr<T> create(Args&&... args);
  friend class Director;
  friend class FrameStats;
  friend class Input;

  void adopt(const NodePtr& child, int zOrder, std::vector<NodePtr>& siblings);
  NodePtr takeOut(bool cleansUp);
  std::vector<NodePtr>& siblings() const;
  /// Parts and children, safe to go through while callbacks change the tree.
  std::vector<NodePtr> snapshotBelow() const;
  /// Calls `visit` on the node and on every node below it, parts included.
  void forSubtree(const std::function<void(Node&)>& visit);
  void reportMissingView(std::string_view name) const;

  void enter();
  void finishEnterTransition();
  void startExitTransition();
  void leave();
  void cleanup();
  void noticeScreenSize();
  void followScreenSize();
  void passDown(void (Node::*step)());
  void announce(NodeEvent event, void (Node::*method)());

  std::shared_ptr<RunningAction> start(ActionPtr action, std::optional<int> tag);
  void resumeActions();

  std::string name_;
  int tag_ = -1;
  Node* parent_ = nullptr;
  bool isPart_ = false;
  int zOrder_ = 0;
  std::vector<NodePtr> children_;
  std::vector<NodePtr> parts_;
  std::map<std::string, std::weak_ptr<Node>, std::less<>> foundViews_;
  std::vector<NodePtr> blanks_;

  Vec2 position_{0, 0};
  Vec2 anchor_{0, 0};
  Vec2 scale_{1, 1};
  float rotation_ = 0;
  Size size_;
  std::unique_ptr<Placement> placement_;

  Color color_;
  BlendMode blend_ = BlendMode::kNormal;
  std::optional<HueShift> hue_;
  bool isVisible_ = true;
  bool cascades_ = true;
  bool clips_ = false;
  /// Absent until the first `setGray`, which therefore reaches the whole subtree whatever it asks.
  std::optional<bool> isGray_;
  bool drawsGray_ = false;

  bool isRunning_ = false;
  bool hasArrived_ = false;
  bool isLeaving_ = false;
  bool isBeingRemoved_ = false;
  Size knownScreenSize_;
  std::vector<std::pair<NodeEvent, std::function<void()>>> observers_;

  std::vector<std::shared_ptr<RunningAction>> actions_;
  std::shared_ptr<RunningAction> update_;

  std::vector<std::shared_ptr<TouchListener>> touchListeners_;
  const TouchListener* blockListener_ = nullptr;
  bool disableTouch_ = false;
  KeyListener keyListener_;
};

template <class T, class... Args>
std::shared_ptr<T> create(Args&&... args) {
  auto node = std::make_shared<T>(std::forward<Args>(args)...);
  static_cast<Node&>(*node).init();
  return node;
}

/// A share in a node of which one has only the pointer.
template <std::derived_from<Node> T>
std::shared_ptr<T> shared(T* node) {
  return node ? std::static_pointer_cast<T>(node->shared_from_this()) : nullptr;
}

/// Points at a node that may be freed first, and is null from then on.
template <class T = Node>
class WeakNode {
 public:
  WeakNode() = default;
  WeakNode(T* node) : node_(shared(node)) {}  // NOLINT(google-explicit-constructor): stands in for a pointer

  T* get() const { return node_.lock().get(); }
  T* operator->() const { return get(); }
  explicit operator bool() const { return !node_.expired(); }

 private:
  std::weak_ptr<T> node_;
};

}  // namespace sg
