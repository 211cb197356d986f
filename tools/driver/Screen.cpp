/*
 * Finds nodes of the running scene by a written target and describes what the scene shows. A
 * target is a point, a seat, or a path of names, classes and texts, which is cut into steps and
 * compared with a node and its ancestors. Searches walk the scene afresh on each call and keep no
 * state, so the node pointers they return are good only while the scene keeps those nodes.
 */
#include "driver/Screen.h"

#include <cmath>
#include <span>

#include <nlohmann/json.hpp>

#include "engine/base/Strings.h"
#include "engine/scene/Director.h"

namespace sg::tools::screen {
namespace {

constexpr std::string_view kSeatPrefix = "seat:";
constexpr std::string_view kTextPrefix = "text:";

bool isShown(Node& node) {
  return node.isVisible();
}

// The centre must not be clipped, because that is the point `pointOf` gives for a touch. A node
// that merely reaches into the view still counts.
bool isOnScreen(const Node& node) {
  const Size size = gDirector->getVisibleSize();
  const Rect box = node.getWorldBoundingBox();
  return box.intersects({0, 0, size.width, size.height}) && !node.isClippedAt(box.center());
}

bool matches(const Node& node, std::string_view step) {
  if (step.starts_with(kTextPrefix)) {
    // Any part of the displayed text is enough, so "text:Pla" finds "Play".
    return node.getDisplayedText().find(step.substr(kTextPrefix.size())) != std::string::npos;
  }
  // Spelling a class's name out is slow, so the mangled name is asked first.
  return node.getName() == step ||
         (std::string_view(typeid(node).name()).find(step) != std::string_view::npos &&
          node.getClassName() == step);
}

// The last step must match the node itself, and the earlier ones must match ancestors in order,
// with any number of others between them. "shop/buy" finds a "buy" at any depth below "shop".
bool matchesPath(const Node& node, std::span<const std::string> steps) {
  if (!matches(node, steps.back())) return false;
  size_t left = steps.size() - 1;
  for (const Node* above = node.getParent(); above && left > 0; above = above->getParent()) {
    // Taking the nearest match leaves the most ancestors for the steps still to be found.
    if (matches(*above, steps[left - 1])) --left;
  }
  return left == 0;
}

// "seat:3" becomes the name "seat3". "shop/text:a/b" is cut before "text:", which gives "shop" and
// an empty piece, and the text is added to that piece, so its slash survives.
std::vector<std::string> stepsOf(std::string_view target) {
  if (target.starts_with(kSeatPrefix)) return {"seat" + std::string(target.substr(kSeatPrefix.size()))};
  // A text may hold slashes, so it is always the last step.
  const size_t text = std::min(target.find(kTextPrefix), target.size());
  auto steps = split(target.substr(0, text), "/");
  steps.back() += target.substr(text);
  return steps;
}

// Only two numbers with one comma make a point, as in "120,80"; anything else is left to be read
// as a path.
std::optional<Vec2> parsePoint(std::string_view target) {
  const auto fields = split(target, ",");
  if (fields.size() != 2) return std::nullopt;
  const auto x = parseNumber(fields[0]);
  const auto y = parseNumber(fields[1]);
  return x && y ? std::optional(Vec2(*x, *y)) : std::nullopt;
}

Json describe(Node& node) {
  const Rect box = node.getWorldBoundingBox();
  Json entry = {
      {"name", node.getName()},
      {"class", node.getClassName()},
      {"box", {std::round(box.x), std::round(box.y), std::round(box.width), std::round(box.height)}}};
  if (const std::string text = node.getDisplayedText(); !text.empty()) entry["text"] = text;
  for (const auto* nodes : {&node.getParts(), &node.getChildren()}) {
    for (const NodePtr& child : *nodes) {
      // A hidden node is left out together with everything below it. The "children" entry appears
      // only once there is one to add.
      if (isShown(*child)) entry["children"].push_back(describe(*child));
    }
  }
  return entry;
}

}  // namespace

std::vector<Node*> findAll(std::string_view target) {
  std::vector<Node*> found;
  Scene* scene = gDirector->getRunningScene();
  // No scene or an empty target finds nothing, which also keeps empty targets away from `stepsOf`.
  if (!scene || target.empty()) return found;
  const auto steps = stepsOf(target);
  scene->walk(
      [&](Node& node) {
        if (matchesPath(node, steps) && isOnScreen(node)) found.push_back(&node);
      },
      isShown);
  return found;
}

Node* find(std::string_view target) {
  const auto found = findAll(target);
  // Among several matches, the one that the walk reached last wins.
  return found.empty() ? nullptr : found.back();
}

std::optional<Vec2> pointOf(std::string_view target) {
  // A written point is taken as it is, without asking whether anything is there or a scene is
  // running.
  if (const auto point = parsePoint(target)) return point;
  const Node* node = find(target);
  return node ? std::optional(node->getWorldBoundingBox().center()) : std::nullopt;
}

std::vector<std::string> textsOf(Node& root) {
  std::vector<std::string> found;
  root.walk(
      [&](Node& node) {
        std::string text = node.getDisplayedText();
        // The text is moved away only after the test, and the node is not read again.
        if (!text.empty() && isOnScreen(node)) found.push_back(std::move(text));
      },
      // A node that tells its own text, as a rich label does, speaks for its parts.
      [&](Node& node) {
        // The root counts as having no parent, so text shown by a node above it does not silence
        // the search.
        const Node* parent = &node == &root ? nullptr : node.getParent();
        return isShown(node) && (!parent || parent->getDisplayedText().empty());
      });
  return found;
}

std::vector<std::string> texts() {
  Scene* scene = gDirector->getRunningScene();
  return scene ? textsOf(*scene) : std::vector<std::string>();
}

Json tree() {
  Scene* scene = gDirector->getRunningScene();
  // Without a scene the answer is an empty object and not null.
  return scene ? describe(*scene) : Json::object();
}

size_t nodeCount() {
  size_t count = 0;
  if (Scene* scene = gDirector->getRunningScene()) scene->walk([&](Node&) { ++count; });
  return count;
}

std::string sceneName() {
  const Scene* scene = gDirector->getRunningScene();
  return scene ? scene->getClassName() : "";
}

}  // namespace sg::tools::screen
