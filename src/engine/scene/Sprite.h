#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace sg {

/// A picture, anchored at its centre and stretched over its content size. A source is "#frame.png" for a
/// frame of a sheet or the name of a picture file; a missing one is reported and leaves the sprite empty.
class Sprite : public Node {
 public:
  explicit Sprite(std::string_view source = {}, Vec2 position = {0, 0});
  explicit Sprite(SpriteFrame frame);
  explicit Sprite(TexturePtr texture);

  const SpriteFrame& getSpriteFrame() const { return frame_; }
  /// The sprite takes the new picture's size.
  void setSpriteFrame(std::string_view source);
  virtual void setSpriteFrame(SpriteFrame frame);

  bool isFlippedX() const { return isFlippedX_; }
  bool isFlippedY() const { return isFlippedY_; }
  /// Mirrors the picture but not the children.
  void setFlippedX(bool isFlipped) { isFlippedX_ = isFlipped; }
  void setFlippedY(bool isFlipped) { isFlippedY_ = isFlipped; }

 protected:
  void draw(Renderer& renderer, const DrawState& state) final;
  virtual void drawPicture(Renderer& renderer, const DrawState& state);
  NodePtr cloneSelf() const override;
  /// For the `cloneSelf` of subclasses: gives `copy` this sprite's picture and mirroring.
  NodePtr withSamePicture(std::shared_ptr<Sprite> copy) const;

 private:
  SpriteFrame frame_;
  bool isFlippedX_ = false;
  bool isFlippedY_ = false;
};

/// A nine-slice picture: its corners keep their size and the rest stretches. The caps are those given, else
/// the frame's own, else a third of the picture each.
class Scale9Sprite : public Sprite {
 public:
  explicit Scale9Sprite(std::string_view source = {}, std::optional<Size> size = {},
                        std::optional<Insets> capInsets = {});

  using Sprite::setSpriteFrame;
  /// Keeps the size, once it has one.
  void setSpriteFrame(SpriteFrame frame) override;
  Insets getCapInsets() const;
  void setCapInsets(std::optional<Insets> capInsets) { capInsets_ = capInsets; }

 protected:
  void drawPicture(Renderer& renderer, const DrawState& state) override;
  NodePtr cloneSelf() const override;

 private:
  std::optional<Insets> capInsets_;
};

enum class FillDirection { kLeftToRight, kRightToLeft, kBottomToTop, kTopToBottom };

/// A picture of which only a share shows. A plain frame is cut off; one with caps shrinks and keeps both
/// ends.
class FillBar : public Sprite {
 public:
  explicit FillBar(std::string_view source = {}, FillDirection direction = FillDirection::kLeftToRight);

  float getPercent() const { return percent_; }
  /// 0 to 100.
  void setPercent(float percent);
  void setDirection(FillDirection direction) { direction_ = direction; }

 protected:
  void drawPicture(Renderer& renderer, const DrawState& state) override;
  NodePtr cloneSelf() const override;

 private:
  FillDirection direction_;
  float percent_ = 100;
};

/// A sprite of the main picture file's size that shows the mask file where the main picture is opaque. Their
/// bottom left corners meet.
std::shared_ptr<Sprite> newMaskedSprite(std::string_view main, std::string_view mask);

}  // namespace sg
