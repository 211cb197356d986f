#include "app/models/ManagerRegistry.h"
#include "app/models/game/GameManager.h"
#include "app/utils/AudioManager.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/alert/guns/GunPopups.h"
#include "app/views/alert/guns/GunPortrait.h"
#include "app/views/alert/red/RedPopups.h"

namespace sg {
namespace {

/// Presents the first gun of a new top level, and leads on to that level's red packet if it has one.
class GotNewGunAlertLayer : public AlertLayerBase {
 public:
  GotNewGunAlertLayer(const GunConfig& gun, int picId, LevelRewardData reward)
      : AlertLayerBase({.layout = "ccs/app/alert/layer_got_newgun", .id = AlertId::kGotNewPet}),
        gun_(gun),
        picId_(picId),
        reward_(reward) {}

 private:
  void initLayout() override {
    gAudioMgr->playSound("vfx_newpet");
    // The picture is the record's own; the texts are its level's row.
    showGunPortrait(*this, gun_.level, picId_);
    setText("labName", gun_.name);
    setText("labInfo", gun_.profile);
    view("nodeRd")->setVisible(reward_.amount > 0);
    for (const char* button : {"btnOk", "btnRD"}) onClick(button, [this] { confirm(); });
  }

  void confirm() {
    // The red packet opens first, so that the start-up popups go on waiting.
    if (reward_.amount > 0) alertRoot().red().showNewPetHongzuanAlert(reward_.level);
    close();
  }

  const GunConfig& gun_;
  int picId_;
  LevelRewardData reward_;
};

}  // namespace

AlertLayerBase* GunPopups::showGotNewGunAlert(GunPtr gun) {
  AlertLayerBase* popup = root_.pushAlertLayer(makeGotNewGunAlert(*gun));
  if (popup) popup->show();
  return popup;
}

std::shared_ptr<AlertLayerBase> GunPopups::makeGotNewGunAlert(const GunData& gun) {
  const GameManager& game = gMgr->getGameManager();
  return create<GotNewGunAlertLayer>(game.catalog().nearestConfig(gun.level), gun.picId,
                                     game.getLevelRewardData(gun.level));
}

}  // namespace sg
