#include "app/views/AlertRootLayer.h"

namespace sg {
namespace {

/// The red-diamond board game. It has no board yet, so the popup shows nothing.
class RichgameAlertLayer : public AlertLayerBase {
 public:
  RichgameAlertLayer() : AlertLayerBase({}) {}
};

}  // namespace

AlertLayerBase* AlertRootLayer::showHongzuanRichAlert() {
  return open<RichgameAlertLayer>();
}

}  // namespace sg
