#include <utility>
#include <vector>

#include "app/utils/AudioManager.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/alert/red/RedPopups.h"

namespace sg {
namespace {

/// A box of red diamonds. It keeps what it is given and shows nothing of it: no box of this kind is handed
/// out.
class HongzuanLHBoxAlertLayer : public AlertLayerBase {
 public:
  explicit HongzuanLHBoxAlertLayer(std::vector<RewardItem> items)
      : AlertLayerBase({}), items_(std::move(items)) {}

  const std::vector<RewardItem>& getItems() const { return items_; }

 private:
  std::vector<RewardItem> items_;
};

}  // namespace

AlertLayerBase* RedPopups::showHongzuanLHBoxAlert(std::vector<RewardItem> items) {
  gAudioMgr->playSound("click");
  return root_.open<HongzuanLHBoxAlertLayer>(std::move(items));
}

}  // namespace sg
