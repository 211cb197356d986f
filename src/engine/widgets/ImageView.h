#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/Sprite.h"

namespace sg {

/// A layout's picture. It keeps the size that it was given when its frame changes, and is nine-sliced when
/// the frame has caps.
class ImageView : public Sprite {
 public:
  explicit ImageView(std::string_view source = {}) : Sprite(source) {}

  using Sprite::setSpriteFrame;
  void setSpriteFrame(SpriteFrame frame) override;
  void takeSize(const GivenSize& size) override;
  /// Shows any frame as big as this box allows, in proportion.
  void setFit(Size box);

 protected:
  void drawPicture(Renderer& renderer, const DrawState& state) override;
  NodePtr cloneSelf() const override;

 private:
  void resize();

  GivenSize given_;
  std::optional<Size> fit_;
};

}  // namespace sg
