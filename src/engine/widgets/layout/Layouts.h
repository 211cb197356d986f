#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Node.h"
#include "engine/widgets/layout/Element.h"

namespace sg {

class Attributes;

/// Turns the files described in docs/layouts.md into nodes. Each file is parsed once.
class Layouts {
 public:
  /// Makes an element's node from the attributes that are its own; place, size, name and the like follow.
  using Factory = std::function<NodePtr(Attributes&)>;

  Layouts();

  /// Adds an element, or replaces one. A node that takes its size in a way of its own overrides `takeSize`.
  void define(std::string tag, Factory factory);

  bool exists(std::string_view name) const;
  NodePtr load(std::string_view name);
  /// The root of a resource file. One that is missing or malformed is reported and has nothing in it.
  const Element& document(std::string_view file);
  void forgetDocuments() { documents_.clear(); }
  /// Adds the node that an element describes, with everything inside it.
  void build(const Element& element, Node& parent);

 private:
  void fill(Node& node, Attributes& attributes);

  std::map<std::string, Factory, std::less<>> factories_;
  /// By full path, since an update may put a newer file in front.
  std::map<std::string, Element> documents_;
  Element blank_;
};

inline Layouts* gLayouts = nullptr;

/// The root of the layout "ccs/app/home/node_hero", anchored at its bottom left corner. Never null.
NodePtr loadLayout(std::string_view name);

struct TimelineOptions {
  /// In sixtieths of a second.
  int startFrame = 0;
  bool loop = false;
  /// Called when a timeline that doesn't loop has ended.
  std::function<void()> onFinished;
};

/// Plays a layout's timeline on the nodes of those names below `node`, as an action of `node`. Playing it
/// again starts it over.
ActionHandle playCsbNodeAnim(Node* node, std::string_view layout, TimelineOptions options = {});

/// Adds a layout with its centre at `position`, and plays its timeline.
Node* addAndPlayCsbNodeAnim(Node* parent, Vec2 position, std::string_view layout,
                            TimelineOptions options = {});

}  // namespace sg
