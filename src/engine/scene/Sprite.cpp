/*
 * Draws pictures whole, nine-sliced or partly filled, and builds masked ones. Sprite::draw handles
 * mirroring once and leaves the picture to the virtual drawPicture, so subclasses never deal with
 * flips. A sprite's frame sets its content size, which the drawing then fills. Each class clones
 * itself by creating an empty object of its own type with its own settings and passing it to
 * withSamePicture.
 */
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <utility>

#include "engine/base/Diagnostics.h"
#include "engine/files/Files.h"
#include "engine/render/Renderer.h"

namespace sg {
namespace {

/// The part of the unit square that a bar fills, y up.
Rect filledPart(FillDirection direction, float share) {
  switch (direction) {
    case FillDirection::kLeftToRight: return {0, 0, share, 1};
    // At a share of 0.25 the part starts at 0.75, so the bar grows leftwards from the right edge.
    case FillDirection::kRightToLeft: return {1 - share, 0, share, 1};
    case FillDirection::kBottomToTop: return {0, 0, 1, share};
    case FillDirection::kTopToBottom: return {0, 1 - share, 1, share};
  }
  return {};
}

Rect partOf(const Rect& whole, const Rect& part) {
  // Scales the unit square to the size of the whole and shifts it to its origin, so the part keeps
  // its proportions there.
  return Transform::of(whole.origin(), 0, {whole.width, whole.height}).apply(part);
}

std::optional<Image> loadPicture(std::string_view file) {
  auto image = Image::load(gFiles->fullPath(file).value_or(""));
  if (!image) gDiagnostics->reportMissing(file);
  return image;
}

}  // namespace

Sprite::Sprite(std::string_view source, Vec2 position) : Sprite(findSpriteFrame(source)) {
  setPosition(position);
}

Sprite::Sprite(TexturePtr texture) : Sprite(SpriteFrame::of(std::move(texture))) {}

Sprite::Sprite(SpriteFrame frame) : frame_(std::move(frame)) {
  setAnchorPoint({0.5F, 0.5F});
  setContentSize(frame_.size);
}

void Sprite::setSpriteFrame(std::string_view source) {
  // Calls the virtual overload, so a Scale9Sprite keeps its size here too.
  setSpriteFrame(findSpriteFrame(source));
}

void Sprite::setSpriteFrame(SpriteFrame frame) {
  frame_ = std::move(frame);
  setContentSize(frame_.size);
}

void Sprite::draw(Renderer& renderer, const DrawState& state) {
  if (!isFlippedX_ && !isFlippedY_) return drawPicture(renderer, state);
  const Size size = getContentSize();
  DrawState mirrored = state;
  // A scale of -1 throws the picture to the far side of the origin and the shift brings it back:
  // at a width of 100, x = 30 lands at -30 + 100 = 70.
  mirrored.transform =
      state.transform * Transform::of({isFlippedX_ ? size.width : 0, isFlippedY_ ? size.height : 0}, 0,
                                      {isFlippedX_ ? -1 : 1, isFlippedY_ ? -1 : 1});
  drawPicture(renderer, mirrored);
}

void Sprite::drawPicture(Renderer& renderer, const DrawState& state) {
  renderer.drawFrame(frame_, getContentRect(), state);
}

NodePtr Sprite::cloneSelf() const {
  return withSamePicture(create<Sprite>());
}

NodePtr Sprite::withSamePicture(std::shared_ptr<Sprite> copy) const {
  // Assigned directly rather than through setSpriteFrame, so the copy's content size isn't
  // touched.
  copy->frame_ = frame_;
  copy->isFlippedX_ = isFlippedX_;
  copy->isFlippedY_ = isFlippedY_;
  return copy;
}

Scale9Sprite::Scale9Sprite(std::string_view source, std::optional<Size> size, std::optional<Insets> capInsets)
    : Sprite(source), capInsets_(capInsets) {
  if (size) setContentSize(*size);
}

void Scale9Sprite::setSpriteFrame(SpriteFrame frame) {
  // Read first because the base method overwrites it with the frame's size. A size of zero counts
  // as none, and the new frame's stays.
  const Size size = getContentSize();
  Sprite::setSpriteFrame(std::move(frame));
  if (size != Size{}) setContentSize(size);
}

Insets Scale9Sprite::getCapInsets() const {
  const SpriteFrame& frame = getSpriteFrame();
  const Vec2 third{frame.size.width / 3, frame.size.height / 3};
  // For a frame of 90 by 60 without caps of its own, the fallback is 30 at the left and right and
  // 20 at the top and bottom.
  return capInsets_.value_or(frame.capInsets.value_or(Insets{third.x, third.y, third.x, third.y}));
}

void Scale9Sprite::drawPicture(Renderer& renderer, const DrawState& state) {
  renderer.drawNineSlice(getSpriteFrame(), getCapInsets(), getContentRect(), state);
}

NodePtr Scale9Sprite::cloneSelf() const {
  // Passes the stored caps rather than the resolved ones, so a copy without its own still follows
  // whatever frame it is given later.
  return withSamePicture(create<Scale9Sprite>("", std::nullopt, capInsets_));
}

FillBar::FillBar(std::string_view source, FillDirection direction) : Sprite(source), direction_(direction) {}

void FillBar::setPercent(float percent) {
  // Written so that NaN, which fails the comparison, becomes 0 like negative values.
  percent_ = percent > 0 ? std::min(percent, 100.0F) : 0;
}

void FillBar::drawPicture(Renderer& renderer, const DrawState& state) {
  const SpriteFrame& frame = getSpriteFrame();
  const Rect part = filledPart(direction_, percent_ / 100);
  const Rect rect = partOf(getContentRect(), part);
  if (frame.capInsets) {
    // The whole frame is squeezed into the filled rectangle, so both end caps remain visible.
    renderer.drawNineSlice(frame, *frame.capInsets, rect, state);
  } else if (frame.texture) {
    // The part counts y upwards but texture coordinates run downwards. Filling a quarter from the
    // bottom gives a part from 0 to 0.25, which reads the texture from 0.75 to 1.
    const Quad quad{rect, partOf(frame.uv, {part.x, 1 - part.maxY(), part.width, part.height})};
    renderer.drawQuads(*frame.texture, {&quad, 1}, state);
  }
}

NodePtr FillBar::cloneSelf() const {
  auto copy = create<FillBar>("", direction_);
  copy->percent_ = percent_;
  return withSamePicture(std::move(copy));
}

std::shared_ptr<Sprite> newMaskedSprite(std::string_view main, std::string_view mask) {
  auto picture = loadPicture(main);
  // Loaded before either is checked, so that two missing files are both reported.
  const auto cover = loadPicture(mask);
  if (!picture || !cover) return create<Sprite>();

  // Counts rows from the bottom, starting at 1, so that pictures of different heights line up
  // there: for heights 10 and 4, the first pass pairs row 9 with row 3.
  for (int up = 1; up <= std::min(picture->size.height, cover->size.height); ++up) {
    for (int x = 0; x < std::min(picture->size.width, cover->size.width); ++x) {
      Color& pixel = picture->at(x, picture->size.height - up);
      const Color over = cover->at(x, cover->size.height - up);
      // The colour comes from the mask and the alphas multiply: 128 and 128 give 16384 / 255, cut
      // to 64.
      pixel = {over.r, over.g, over.b, static_cast<uint8_t>(over.a * pixel.a / 255)};
    }
  }
  return create<Sprite>(Texture::fromImage(*picture));
}

}  // namespace sg
