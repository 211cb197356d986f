/*
 * Shows a gun's portrait, figures and training bonuses in a tooltip placed by its cell.
 * `showGunInfo` pushes the layer first and then positions it, because the placement needs the size
 * of the loaded layout.
 */
#include <algorithm>
#include <string_view>

#include "app/models/ManagerRegistry.h"
#include "app/models/game/GameManager.h"
#include "app/models/user/TrainManager.h"
#include "app/utils/text/NumberText.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/alert/guns/GunPopups.h"
#include "app/views/alert/guns/GunPortrait.h"
#include "app/views/alert/guns/TooltipLayer.h"

namespace sg {
namespace {

/// The tooltip of a gun on the board.
class GunInfoLayer : public TooltipLayer {
 public:
  explicit GunInfoLayer(const GunConfig& gun) : TooltipLayer("ccs/app/alert/node_gun_info"), gun_(gun) {}

  /// Stands above the cell, or hangs below it where the screen ends.
  void setItemCellRect(Rect cell) {
    const Size screen = getContentSize();
    const Size tip = getRootNode()->getContentSize();
    // Centred on the cell, then kept on the screen: with a tip 200 wide on a screen of 720, a cell
    // centred at 50 gives -50, which becomes 0, and one at 700 gives 600, which becomes 520. The
    // tip must not be wider than the screen, or the bounds of `std::clamp` would cross.
    const float left = std::clamp(cell.center().x - tip.width / 2, 0.0F, screen.width - tip.width);
    const bool fitsAbove = cell.maxY() + tip.height <= screen.height;
    getRootNode()->setPosition(left, fitsAbove ? cell.maxY() : cell.y - tip.height);
  }

 private:
  void initLayout() override {
    showGunPortrait(*this, gun_);
    showGunFigures(*this, gun_);
    showBonus("labAttack_0", TrainId::kAtk);
    showBonus("labBlood_0", TrainId::kHp);
  }

  void showBonus(std::string_view label, TrainId training) {
    const double bonus = gMgr->getTrainManager().getTrainBuffData(training);
    // Without a bonus the label is hidden, so no "+0" appears.
    view(label)->setVisible(bonus > 0);
    if (bonus > 0) setText(label, "+" + getShortestStr(bonus));
  }

  const GunConfig& gun_;
};

}  // namespace

AlertLayerBase* GunPopups::showGunInfo(const GunData& gun, Rect cellInWorld) {
  auto* tooltip = root_.push<GunInfoLayer>(gMgr->getGameManager().catalog().nearestConfig(gun.level));
  if (tooltip) tooltip->setItemCellRect(cellInWorld);
  return tooltip;
}

}  // namespace sg
