#include "app/views/AlertRootLayer.h"
#include "app/views/alert/red/RedPopups.h"

namespace sg {
namespace {

/// The red-diamond board game. It has no board yet, so the popup shows nothing.
class RichgameAlertLayer : public AlertLayerBase {
 public:
  RichgameAlertLayer() : AlertLayerBase({}) {}
};

}  // namespace

AlertLayerBase* RedPopups::showHongzuanRichAlert() {
  return root_.open<RichgameAlertLayer>();
}

}  // namespace sg
