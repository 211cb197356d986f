#pragma once

#include <optional>
#include <string>

#include "engine/scene/Node.h"

namespace sg {

class Label;

struct RedPointOptions {
  /// With a count, even 0, the badge is a pill; without one it is a dot.
  std::optional<int> content;
  /// The point of the badge that stays put when the pill grows.
  Vec2 align{0.5f, 0.5f};
};

/// The red badge on a button. It starts hidden.
class RedPointNode : public Node {
 public:
  explicit RedPointNode(const RedPointOptions& options = {});

  /// Does nothing to a dot.
  void setContent(int count);
  /// "99+" above 99.
  static std::string getTextByContent(int count);
  void show() { setVisible(true); }
  void hide() { setVisible(false); }

 private:
  void resize(Size size);

  Node* background_;
  Label* label_ = nullptr;
};

}  // namespace sg
