/*
 * Works out a picture's size from the frame's own size, the box of setFit and the size that a
 * layout gives. A change to one of them runs resize, so it doesn't matter in which order they
 * arrive.
 */
#include "engine/widgets/ImageView.h"

#include <algorithm>
#include <utility>

#include "engine/render/Renderer.h"

namespace sg {

void ImageView::setSpriteFrame(SpriteFrame frame) {
  Sprite::setSpriteFrame(std::move(frame));
  resize();
}

void ImageView::takeSize(const GivenSize& size) {
  given_ = size;
  resize();
}

void ImageView::setFit(Size box) {
  fit_ = box;
  resize();
}

void ImageView::resize() {
  Size own = getSpriteFrame().size;
  if (fit_ && own.width > 0 && own.height > 0) {
    const float factor = std::min(fit_->width / own.width, fit_->height / own.height);
    own = {own.width * factor, own.height * factor};
  }
  // A given side wins over the fitted one: a frame of 100 by 50 in a box of 80 by 20 becomes 40 by
  // 20, and with a given width of 60 it is 60 by 20.
  setContentSize({given_[0].value_or(own.width), given_[1].value_or(own.height)});
}

void ImageView::drawPicture(Renderer& renderer, const DrawState& state) {
  const SpriteFrame& frame = getSpriteFrame();
  if (frame.capInsets && !fit_) {
    renderer.drawNineSlice(frame, *frame.capInsets, getContentRect(), state);
  } else {
    Sprite::drawPicture(renderer, state);
  }
}

NodePtr ImageView::cloneSelf() const {
  auto copy = create<ImageView>();
  copy->given_ = given_;
  copy->fit_ = fit_;
  return withSamePicture(std::move(copy));
}

}  // namespace sg
