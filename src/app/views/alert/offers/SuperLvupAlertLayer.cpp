#include <string>
#include <utility>

#include "app/models/game/GunData.h"
#include "app/utils/AudioManager.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/ToastRootLayer.h"
#include "app/views/alert/guns/GunPortrait.h"
#include "app/views/alert/offers/OfferPopups.h"
#include "app/views/alert/offers/VideoOfferAlertLayer.h"

namespace sg {
namespace {

/// Offers a gun that was just merged the jump to a higher level. Closing declines it for good.
class SuperLvupAlertLayer : public VideoOfferAlertLayer {
 public:
  explicit SuperLvupAlertLayer(GunPtr gun)
      : VideoOfferAlertLayer(
            {.layout = "ccs/app/alert/layer_super_lvup", .id = AlertId::kSupperLvUp},
            // The way out stays open: during the video the advertisement covers the screen and keeps the back
            // key, and the jump is made once the video has earned it, before the popup hears of the end.
            {.controls = {"btnVideo"}, .withoutNetwork = WithoutNetwork::kKeepsVideoOff}),
        gun_(std::move(gun)) {}

  void close() override {
    gun_->clearSuperOffer();
    AlertLayerBase::close();
  }

 private:
  void initLayout() override {
    gAudioMgr->playSound("vfx_newpet");
    const int superLevel = *gun_->superLevel;
    layGunPicture(*this, "imgSprite", gun_->picId);
    layGunPicture(*this, "imgSprite2", gun_->superPicId.value_or(superLevel));
    setText("labLevel", std::to_string(gun_->level));
    setText("labLevel2", std::to_string(superLevel));
    offerVideo({kAdPosSuperLvup, {.gun = gun_}}, [superLevel] {
      toastRoot().addToastByConfigId(ToastId::kGotPet, {{"level", std::to_string(superLevel)}});
    });
  }

  GunPtr gun_;
};

}  // namespace

AlertLayerBase* OfferPopups::showSuperUpAlert(GunPtr gun) {
  return gun->superLevel ? root_.open<SuperLvupAlertLayer>(std::move(gun)) : nullptr;
}

std::shared_ptr<AlertLayerBase> OfferPopups::makeSuperUpAlert(GunPtr gun) {
  return gun->superLevel ? create<SuperLvupAlertLayer>(std::move(gun)) : nullptr;
}

}  // namespace sg
