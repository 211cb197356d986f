#pragma once

#include <optional>
#include <string_view>

#include "engine/anim/Actions.h"
#include "engine/base/Geometry.h"

namespace sg {

class Label;
class Node;

/// Stamps a reward's multiple, such as "X2", onto the label.
void showRwRateAction(Label* label, double rate);

/// Bounces a popup in, under a title that sparkles. Its layout holds "sprite_alert_title" in "nodeTitleAnim".
void showTitleAction(Node* alert, std::string_view frameName);

/// Shows a pointer bobbing, or hides it.
void setLvupGuideAnimation(Node* pointer, bool isOn);

struct ArcOptions {
  /// Without one the move covers 300 units a second.
  std::optional<double> time;
  /// The arc bulges below the straight line, or with this above it.
  bool otherSide = false;
  float height = 150;
};

/// A move along an arc that ends at `to`.
TweenPtr getBezierAnimate(Vec2 from, Vec2 to, const ArcOptions& options = {});

}  // namespace sg
