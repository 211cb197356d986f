#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Json.h"

namespace sg {
class Node;
}

/// What can be seen of the running scene.
///
/// A target is "X,Y" in design units, "seat:N", or a path of nodes such as "pnl_more/btnSign". Each step of a
/// path is a node's name, its class name, or "text:" and a piece of its text; steps between may be left out.
namespace sg::tools::screen {

/// The nodes that a path or a seat matches and that show on the screen, back first.
std::vector<Node*> findAll(std::string_view target);
/// The frontmost of them, or null.
Node* find(std::string_view target);
/// Where a finger would touch the target.
std::optional<Vec2> pointOf(std::string_view target);

/// The texts that show at or below a node, in drawing order.
std::vector<std::string> textsOf(Node& root);
std::vector<std::string> texts();

/// The visible nodes as nested `{name, class, box, text, children}`.
Json tree();
/// All the nodes of the scene, seen or not.
size_t nodeCount();
/// Empty before the first scene.
std::string sceneName();

}  // namespace sg::tools::screen
