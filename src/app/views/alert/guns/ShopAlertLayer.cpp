#include <algorithm>

#include "app/models/ManagerRegistry.h"
#include "app/models/game/GameManager.h"
#include "app/models/user/UserManager.h"
#include "app/uikit/alert/Offer.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/ToastRootLayer.h"
#include "app/views/alert/guns/GunPopups.h"
#include "app/views/alert/guns/ShopCellNode.h"
#include "app/views/home/GunBuyer.h"

namespace sg {
namespace {

constexpr int kHighestLevelOnSale = 99;
/// Offers in the first rows are in sight without scrolling.
constexpr int kRowsInSight = 2;

/// The gun shop. It only shows what is on offer; the buyer pays, and places the guns.
class ShopAlertLayer : public AlertLayerBase, public ShopCellDelegate {
 public:
  explicit ShopAlertLayer(GunBuyer& buyer)
      : AlertLayerBase({.layout = "ccs/app/alert/layer_shopex_alert",
                        .closeSound = "click3",
                        .refreshesRedPoints = true}),
        buyer_(buyer) {}

 private:
  void initLayout() override {
    Node* panel = view("pnlScrollView");
    list_ = panel->add<GunLevelList>(
        panel->getContentSize(),
        GunLevelListOptions{.topGunLevel = topGunLevel_,
                            .highestLevel = kHighestLevelOnSale,
                            .cellSize = ShopCellNode::kSize,
                            .createCell = [this] { return create<ShopCellNode>(topGunLevel_, *this); }});
    const int videoRow = GunLevelList::rowOf(std::max(1, topGunLevel_ - ShopCellNode::kVideoDistance));
    if (videoRow > kRowsInSight)
      list_->scrollDown(static_cast<float>(videoRow - 1) * ShopCellNode::kSize.height);
  }

  void initEventListener() override {
    // The buyer has listened for longer, so it has placed the gun by the time this is heard.
    regMsg(kResponseChangeDiamond, [this] { list_->reloadView(); });
  }

  void buyByGoldOnClicked(int level) override {
    buyer_.buyGunByGold(level);
    list_->reloadView();
  }

  void buyByDiamondOnClicked(int level) override { buyer_.buyGunByDiamond(level); }

  void videoOnClicked(int level) override {
    offer_.watchVideo({kAdPosEggStore, {.level = level, .count = 1}}, [this] {
      toastRoot().addToastByConfigId(ToastId::kFreeEggGot);
      list_->reloadView();
    });
  }

  bool getOnClicked(int level) override { return buyer_.receiveFreeGun(level); }

  GunBuyer& buyer_;
  /// As it was when the shop opened.
  const int topGunLevel_ = gMgr->getGameManager().board().getTopGunLevel();
  GunLevelList* list_ = nullptr;
  Offer offer_{*this};
};

}  // namespace

AlertLayerBase* GunPopups::showShopAlert(GunBuyer& buyer) {
  return root_.open<ShopAlertLayer>(buyer);
}

}  // namespace sg
