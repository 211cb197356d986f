/*
 * Shows the collection book and opens the detail popup for a gun the player has reached.
 * `reloadView` builds the list of cards and derives from it `gotGunDatas_`, the levels up to the
 * top one. A click on a card comes back to `cellOnClicked`, which answers with a toast for a level
 * still out of reach, or passes those collected levels on with the page to start at. Cards and
 * clicks compare with the same stored top level, so they agree for as long as the book is open.
 */
#include "app/views/alert/guns/TujianAlertLayer.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "app/models/ManagerRegistry.h"
#include "app/models/game/GameManager.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/ToastRootLayer.h"
#include "app/views/alert/guns/GunLevelList.h"
#include "app/views/alert/guns/GunPopups.h"
#include "app/views/alert/guns/GunPortrait.h"
#include "engine/widgets/Widget.h"

namespace sg {
namespace {

constexpr Size kCardSize{186, 230};
constexpr Color kUnknownCardColor{77, 77, 77};
constexpr Color kSilhouetteColor{26, 26, 26};

/// A card of the book: the gun in colour once it has been made, and until then its silhouette.
class TujianCellNode : public GunLevelCell {
 public:
  TujianCellNode(int topGunLevel, std::function<void(const GunConfig&)> onClicked)
      : GunLevelCell("ccs/app/alert/node_gun_cell"), topGunLevel_(topGunLevel) {
    // Asks for `gun()` at the time of the click, so a reused card reports the gun it shows now,
    // not its first one.
    view<Widget>("btnCard")->setClickHandler([this, onClicked = std::move(onClicked)] { onClicked(gun()); },
                                             {.scaleDelta = -0.02F});
  }

 private:
  void showGun() override {
    const bool isCollected = gun().level <= topGunLevel_;
    showGunPortrait(*this, gun().level, gun().picId);
    // Both colours are set in either case, since a reused card may still carry the other look.
    view("pnlMain")->setColor(isCollected ? kWhite : kUnknownCardColor);
    view("imgSprite")->setColor(isCollected ? kWhite : kSilhouetteColor);
  }

  int topGunLevel_;
};

}  // namespace

TujianAlertLayer::TujianAlertLayer()
    : AlertLayerBase({.layout = "ccs/app/alert/layer_tujian_alert", .closeSound = "click3"}),
      topGunLevel_(gMgr->getGameManager().board().getTopGunLevel()) {}

void TujianAlertLayer::initLayout() {
  reloadView();
}

void TujianAlertLayer::typeOnClicked(int type) {
  if (type == selType_) return;
  selType_ = type;
  reloadView();
}

void TujianAlertLayer::reloadView() {
  const auto createCard = [this] {
    return create<TujianCellNode>(topGunLevel_, [this](const GunConfig& gun) { cellOnClicked(gun); });
  };
  Node* panel = view("pnlScrollView");
  // The old list leaves the panel first, or the new one would lie on top of it. On the first call
  // there is none.
  if (list_) list_->removeFromParent();
  list_ = panel->add<GunLevelList>(
      panel->getContentSize(),
      GunLevelListOptions{.topGunLevel = topGunLevel_,
                          .highestLevel = gMgr->getGameManager().catalog().getMaxGunLevel(),
                          .cellSize = kCardSize,
                          .createCell = createCard});
  gotGunDatas_ = list_->getLevels();
  // The list runs on past the top level, and those extra levels must not become pages of the
  // detail popup.
  std::erase_if(gotGunDatas_, [this](const GunConfig* listed) { return listed->level > topGunLevel_; });
}

void TujianAlertLayer::cellOnClicked(const GunConfig& gun) {
  if (gun.level > topGunLevel_) return toastRoot().addToastByConfigId(ToastId::kHasnotGained);
  // Searching by address works because the cards and `gotGunDatas_` point to the same configs. The
  // check above ensures that the gun is in there. One is added as pages count from 1: the first
  // gun found at offset 0 opens page 1.
  const int gotIndex = static_cast<int>(std::ranges::find(gotGunDatas_, &gun) - gotGunDatas_.begin()) + 1;
  alertRoot().guns().showGunDetailAlert(gotGunDatas_, gotIndex);
}

AlertLayerBase* GunPopups::showTujianAlert() {
  return root_.open<TujianAlertLayer>();
}

}  // namespace sg
