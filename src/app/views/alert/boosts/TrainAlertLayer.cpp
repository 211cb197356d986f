/*
 * Builds a scrolling list of trainings and keeps its cells current. The cells start the purchases
 * and videos themselves, through one of the two offers owned here. A successful diamond reply that
 * names a training refreshes the cells, while a finished video comes back through the callback
 * given to the random cell and also scrolls to the training that rose.
 */
#include <algorithm>
#include <vector>

#include "app/controllers/ControllerBase.h"
#include "app/models/ManagerRegistry.h"
#include "app/models/user/TrainManager.h"
#include "app/models/user/UserManager.h"
#include "app/uikit/GridViewLayer.h"
#include "app/uikit/alert/Offer.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/alert/boosts/BoostPopups.h"
#include "app/views/alert/boosts/TrainCells.h"

namespace sg {
namespace {

constexpr double kScrollTime = 0.3;

/// Lists the trainings: any one rises for diamonds, and a random one for a video.
class TrainAlertLayer : public AlertLayerBase {
 public:
  TrainAlertLayer()
      : AlertLayerBase({.layout = "ccs/app/alert/layer_train_alert",
                        .id = AlertId::kTrainList,
                        .refreshesRedPoints = true}) {}

 private:
  void initLayout() override {
    Node* panel = view("pnlScroll");
    // Centres the column: a panel 40 wider than the cell leaves 20 on each side.
    const float sideMargin = (panel->getContentSize().width - TrainCell::kSize.width) / 2;
    grid_ = panel->add<GridViewLayer>(
        GridViewOptions{.viewSize = panel->getContentSize(),
                        .column = 1,
                        .cellSize = TrainCell::kSize,
                        .cellPaddingSize = {0, 4},
                        .viewPadding = {sideMargin, 5, sideMargin, 5},
                        .autoEnableScroll = true,
                        .onceUpdateCellCount = 10,
                        .gridCellAtIndex = [this](int index) { return createCell(rows_[index - 1]); }});
    grid_->setCellNumber(static_cast<int>(rows_.size()));
    grid_->reloadView();
  }

  void initEventListener() override {
    // Also the reply to a purchase that was made before this popup opened.
    regMsg(kResponseChangeDiamond, [this](const DiamondChange& change) {
      // A refused change has raised nothing, and one that names no training doesn't concern this
      // list.
      if (change.ok() && change.updData.trainId)
        grid_->refreshCells<TrainCell>(TrainUpgrade{*change.updData.trainId});
    });
  }

  NodePtr createCell(const TrainData& row) {
    if (row.id != TrainId::kRndId) return create<AttributeTrainCell>(row, purchase_);
    return create<RandomTrainCell>(row, video_, [this](TrainId id) { showRandomUpgrade(id); });
  }

  void showRandomUpgrade(TrainId id) {
    const auto row = std::ranges::find(rows_, id, &TrainData::id);
    // The id must be among rows_. Grid cells count from 1, so the third row, at offset 2, is cell
    // 3.
    grid_->scrollToCellWithIndex(static_cast<int>(row - rows_.begin()) + 1, true);
    grid_->refreshCells<TrainCell>(TrainUpgrade{id, kScrollTime});
  }

  // A copy whose order stays fixed, so cell numbers stay valid; the attribute cells fetch current
  // levels from the manager on each refresh.
  const std::vector<TrainData> rows_ = gMgr->getTrainManager().getTrainDatas();
  GridViewLayer* grid_ = nullptr;
  // A purchase and a video are each seen through on their own, so that neither waits for the other.
  Offer purchase_{*this};
  Offer video_{*this, {.withoutNetwork = WithoutNetwork::kKeepsVideoOff}};
};

}  // namespace

AlertLayerBase* BoostPopups::showTrainAlert() {
  // The cells take their icons by frame name, so the sheet has to be there before the popup builds
  // them.
  root_.getController().addPlist("texture/trainicon.plist");
  return root_.open<TrainAlertLayer>();
}

}  // namespace sg
