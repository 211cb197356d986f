/*
 * Presents free guns of one level for a video. The level and count given to `OfferPopups` pass
 * unchanged through the popup into the award and the toast.
 */
#include <string>

#include "app/utils/AudioManager.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/ToastRootLayer.h"
#include "app/views/alert/guns/GunPortrait.h"
#include "app/views/alert/offers/OfferPopups.h"
#include "app/views/alert/offers/VideoOfferAlertLayer.h"

namespace sg {
namespace {

/// Offers one or four free guns of the buy button's level.
class FreeGunsAlertLayer : public VideoOfferAlertLayer {
 public:
  FreeGunsAlertLayer(int level, int count)
      : VideoOfferAlertLayer({.layout = "ccs/app/alert/layer_free_peteggs"}), level_(level), count_(count) {}

 private:
  void initLayout() override {
    gAudioMgr->playSound("vfx_newpet");
    showGunPortrait(*view("nodeGun"), level_, level_);
    // Only a count of exactly four gets the badge and its text, which names the four outright.
    // Another count would show the text for one gun, while the award and the toast still used the
    // real number.
    const bool isFourfold = count_ == 4;
    view("sprite4bei")->setVisible(isFourfold);
    setText("labInfo", isFourfold ? "幸运女神降临，可免费获得4只枪支" : "幸运女神降临，可免费获得此枪支");
    offerVideo({kAdPosFreeGuns, {.level = level_, .count = count_}}, [this] {
      // Runs before the popup closes, while `count_` can still be read.
      toastRoot().addToastByConfigId(ToastId::kReceiveFreeEggs, {{"count", std::to_string(count_)}});
    });
  }

  int level_;
  int count_;
};

}  // namespace

AlertLayerBase* OfferPopups::showFreeGunsAlert(int level, int count) {
  return root_.open<FreeGunsAlertLayer>(level, count);
}

std::shared_ptr<AlertLayerBase> OfferPopups::makeFreeGunsAlert(int level, int count) {
  return create<FreeGunsAlertLayer>(level, count);
}

}  // namespace sg
