/*
 * Shows a picture from the download cache, or a default frame while it waits on the event bus for
 * the download. `setUrl` drives it: it drops whatever was awaited, then either loads the cached
 * file or registers for the address's event and requests it. Frames go through `setSpriteFrame`,
 * which also refits the sprite into the node's box.
 */
#include "app/uikit/NetImage.h"

#include <algorithm>
#include <utility>

#include "app/network/DownloadManager.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"

namespace sg {

NetImage::NetImage(std::string url, std::string defaultSpriteName)
    : url_(std::move(url)), defaultSpriteName_(std::move(defaultSpriteName)) {}

void NetImage::init() {
  // `setUrl` may draw into the sprite at once, so it has to exist first.
  sprite_ = add<Sprite>();
  setUrl(url_);
}

void NetImage::setUrl(std::string url) {
  stopWaiting();
  url_ = std::move(url);
  // With a cached file the earlier frame stays until the new texture arrives; the default is not
  // shown in between.
  if (const auto path = gDownloadMgr->findCachedFile(url_)) return asyncShowImage(*path);

  setSpriteFrame(getDefaultSpriteFrame());
  if (!url_.empty()) loadImage();
}

void NetImage::loadImage() {
  // Registering comes before the request, so that an event sent during the request is heard too.
  // If the event comes without a cached file, the default picture simply stays.
  regMsg(downloadEvent(url_), [this] {
    unregAllMsg();
    if (const auto path = gDownloadMgr->findCachedFile(url_)) asyncShowImage(*path);
  });
  gDownloadMgr->downloadImage(url_);
}

void NetImage::asyncShowImage(const std::string& path) {
  loading_ = gTextures->addImageAsync(path, [this](const TexturePtr& texture) {
    setSpriteFrame(texture ? create<Sprite>(texture)->getSpriteFrame() : getDefaultSpriteFrame());
  });
}

void NetImage::stopWaiting() {
  unregAllMsg();
  loading_.cancel();
}

std::optional<SpriteFrame> NetImage::getDefaultSpriteFrame() const {
  if (defaultSpriteName_.empty()) return std::nullopt;
  return create<Sprite>(defaultSpriteName_)->getSpriteFrame();
}

void NetImage::setSpriteFrame(const std::optional<SpriteFrame>& frame) {
  sprite_->setVisible(frame.has_value());
  if (frame) sprite_->setSpriteFrame(*frame);
  updateLayout();
}

void NetImage::updateLayout() {
  const Size box = getContentSize();
  const Size picture = sprite_->getContentSize();
  // A side of zero, as in a node without a size, keeps the scale at 1 and avoids a division by
  // zero. Otherwise the smaller ratio wins: a 200x100 picture in a 100x100 box gets min(0.5, 1) =
  // 0.5 and fits whole.
  const bool canFit = std::min({box.width, box.height, picture.width, picture.height}) > 0;
  sprite_->setPosition(box.width / 2, box.height / 2);
  sprite_->setScale(canFit ? std::min(box.width / picture.width, box.height / picture.height) : 1);
}

NetImage* convertCcsNodeToNetImage(Node& node, std::string url, std::optional<Size> size,
                                   std::string defaultImage) {
  const auto image = create<NetImage>(std::move(url), std::move(defaultImage));
  image->setName(node.getName());
  image->setContentSize(size.value_or(node.getContentSize()));
  image->setAnchorPoint(node.getAnchorPoint());
  image->setPosition(node.getPosition());
  image->setScale(node.getScaleX(), node.getScaleY());
  image->setRotation(node.getRotation());
  image->setOpacity(node.getOpacity());
  // The node needs a parent here, and is removed only after its parent and order have been read.
  node.getParent()->addChild(image, node.getLocalZOrder());
  node.removeFromParent();
  return image.get();
}

}  // namespace sg
