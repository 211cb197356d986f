#pragma once

#include <memory>
#include <optional>

#include "engine/widgets/Widget.h"

namespace sg {

/// A widget that holds other nodes, over a colour or a picture.
class Panel : public Widget {
 public:
  /// The colour's alpha is the fill's alone and leaves the children as they are.
  void setBackgroundColor(std::optional<Color> color) { fill_ = color; }
  const std::optional<Color>& getBackgroundColor() const { return fill_; }

 protected:
  void draw(Renderer& renderer, const DrawState& state) override;
  NodePtr cloneSelf() const override;
  NodePtr withSamePanel(std::shared_ptr<Panel> copy) const;

 private:
  std::optional<Color> fill_;
};

}  // namespace sg
