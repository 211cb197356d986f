#include "app/views/AlertRootLayer.h"
#include "app/views/alert/fight/FightPopups.h"

namespace sg {
namespace {

/// More raids for the day. Raids on other players' boards are not part of this game, so there is nothing to
/// add and the popup shows nothing.
class AddPlunderCountAlertLayer : public AlertLayerBase {
 public:
  AddPlunderCountAlertLayer() : AlertLayerBase({}) {}
};

}  // namespace

AlertLayerBase* FightPopups::showAddPlunderCountAlert() {
  return root_.open<AddPlunderCountAlertLayer>();
}

}  // namespace sg
