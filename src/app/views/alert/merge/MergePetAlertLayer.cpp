/*
 * Hosts a finished view below "nodeView" until it is closed.
 */
#include "app/views/alert/merge/MergePetAlertLayer.h"

#include <utility>

#include "engine/widgets/Widget.h"

namespace sg {
namespace {

constexpr float kCloseGrowth = 0.03F;

}  // namespace

MergePetAlertLayer::MergePetAlertLayer(NodePtr content)
    : AlertLayerBase({.layout = "ccs/app/alert/layer_merge_pet"}), content_(std::move(content)) {}

void MergePetAlertLayer::initLayout() {
  // The exchange leaves `content_` null, so the popup keeps no second hold on the view.
  if (content_) view("nodeView")->addChild(std::exchange(content_, nullptr));
  view<Widget>("btnClose")->setClickHandler([this] { close(); }, {.scaleDelta = kCloseGrowth});
}

}  // namespace sg
