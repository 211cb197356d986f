/*
 * Turns a title's number into an image address for one NetImage child, made at a fixed scale in
 * the constructor with a bundled picture as its default; setTitle only gives that child a new
 * address.
 */
#include "app/views/public/TitleIconNode.h"

#include <fmt/format.h>

#include "app/uikit/NetImage.h"
#include "app/utils/AssetNames.h"

namespace sg {
namespace {

constexpr char kDefaultTitleIcon[] = "image/icon_default/icon_default_cj.png";
constexpr float kIconScale = 0.34f;

std::string titleIconUrl(int id) {
  return NetImageUrl(fmt::format("icon_chenhao_{}.png", id));
}

}  // namespace

TitleIconNode::TitleIconNode(int id)
    : id_(id), icon_(addChild(create<NetImage>(titleIconUrl(id), kDefaultTitleIcon), 2)) {
  icon_->setScale(kIconScale);
}

void TitleIconNode::setTitle(int id) {
  id_ = id;
  icon_->setUrl(titleIconUrl(id));
}

}  // namespace sg
