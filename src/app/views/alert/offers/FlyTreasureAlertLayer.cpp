/*
 * Shows the contents of the waiting supply box and offers them for a video. The rows come from the
 * advertisement manager's `OnlineReward`, the same object whose schedule `close()` restarts.
 */
#include <cstdint>

#include <fmt/format.h>

#include "app/models/ManagerRegistry.h"
#include "app/models/advertisement/AdManager.h"
#include "app/utils/text/NumberText.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/alert/offers/OfferPopups.h"
#include "app/views/alert/offers/VideoOfferAlertLayer.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

namespace sg {
namespace {

constexpr size_t kSlotCount = 6;

OnlineReward& supplies() {
  return gMgr->getAdManager().onlineReward();
}

void showItem(Node& slot, ItemId id, double count) {
  slot.view<Sprite>("imgIcon")->setSpriteFrame("#" + getItemIcon(id));
  slot.view<Label>("labCount")
      ->setString(id == ItemId::kAmount ? getCurrencyStr(static_cast<int64_t>(count)) : getNumberStr(count));
}

/// Offers the supply box that waits. Closing gives it up, and the wait for the next one begins.
class FlyTreasureAlertLayer : public VideoOfferAlertLayer {
 public:
  FlyTreasureAlertLayer() : VideoOfferAlertLayer({.layout = "ccs/app/alert/layer_fly_treasure_alert"}) {}

  // A paid video ends here too, through `offerVideo()`, so the wait restarts whether the box was
  // taken or given up.
  void close() override {
    supplies().restartOnlineSchedule();
    AlertLayerBase::close();
  }

 private:
  void initLayout() override {
    setText("labRemain", fmt::format("今日剩余：{}次", supplies().getRemainCountById(kAdPosOnlineReward)));
    // With no box waiting the rows are empty and all the slots hide.
    const AirBoxRows rows = supplies().getOnlineReward().value_or(AirBoxRows{});
    for (size_t i = 0; i < kSlotCount; ++i) {
      Node* slot = view(fmt::format("nodeRw_{}", i + 1));
      // Only the first reward of a row is shown. A missing row or an empty list gives an item
      // without an id, whose slot hides: with two filled rows, "nodeRw_1" and "nodeRw_2" show and
      // the other four do not.
      const RewardItem item =
          i < rows.size() && !rows[i].rewardList.empty() ? rows[i].rewardList[0] : RewardItem{};
      slot->setVisible(item.id.has_value());
      if (item.id) showItem(*slot, *item.id, item.count);
    }
    offerVideo({kAdPosOnlineReward});
  }
};

}  // namespace

AlertLayerBase* OfferPopups::showOnlineReward() {
  return root_.open<FlyTreasureAlertLayer>();
}

std::shared_ptr<AlertLayerBase> OfferPopups::makeOnlineReward() {
  return create<FlyTreasureAlertLayer>();
}

}  // namespace sg
