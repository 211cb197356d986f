/*
 * Lays received rewards out on a grid and reveals them in turn. The popup owns the list;
 * `initLayout` cuts it to what the grid holds, `placeOf` gives each cell its position and scale
 * from its index and the number shown, and `addCell` makes the fitting node and delays its
 * appearance. All cells exist from the start and are merely hidden.
 */
#include <algorithm>
#include <array>
#include <vector>

#include "app/utils/AudioManager.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/alert/reward/GotItemNode.h"
#include "app/views/alert/reward/RewardPopups.h"
#include "engine/anim/Actions.h"

namespace sg {
namespace {

// Equals the three rows of four in `placeOf`; a larger number would index past its rows.
constexpr size_t kMostItems = 12;
constexpr double kRevealInterval = 0.1;

struct CellPlace {
  Vec2 position;
  float scale = 1;
};

/// Up to four stand in one row; more fill rows of four, and a last row of two is centred.
CellPlace placeOf(size_t index, size_t count) {
  constexpr std::array<float, 4> kColumns{50, 210, 370, 530};
  constexpr std::array<float, 3> kRows{392, 230, 85};
  constexpr std::array<std::array<float, 3>, 3> kFewColumns{{{300}, {180, 430}, {120, 300, 480}}};
  constexpr std::array<float, 2> kPairColumns{210, 372};

  // Needs a count of at least 1, which holds because the caller's loop does not run for an empty
  // list.
  if (count < 4) return {{kFewColumns[count - 1][index], kRows[1]}};
  if (count == 4) return {{kColumns[index], kRows[1]}, 0.85f};
  // With 6 items, indexes 4 and 5 are the last pair and stand at x 210 and 372 in the second row,
  // y 230. With 5, the lone last cell stays in the first column.
  const bool isInLastPair = count % 4 == 2 && index + 2 >= count;
  return {{isInLastPair ? kPairColumns[index % 4] : kColumns[index % 4], kRows[index / 4]}, 0.6f};
}

/// Shows what the player has received, one cell after another.
class GotItemsAlertLayer : public AlertLayerBase {
 public:
  explicit GotItemsAlertLayer(std::vector<RewardItem> items)
      : AlertLayerBase({.layout = "ccs/app/alert/layer_got_items", .id = AlertId::kGotItems}),
        items_(std::move(items)) {}

 private:
  void initLayout() override {
    onClick("btnOK", [this] { close(); });
    // Items past the limit are left out without notice.
    const size_t count = std::min(items_.size(), kMostItems);
    for (size_t index = 0; index < count; ++index) addCell(items_[index], placeOf(index, count), index);
    gAudioMgr->playSound("got_item");
  }

  void addCell(const RewardItem& item, CellPlace place, size_t turn) {
    Node* panel = view("pnlMain");
    Node* cell =
        item.isGun() ? static_cast<Node*>(panel->add<GotEggNode>(item)) : panel->add<GotItemNode>(item);
    cell->setPosition(place.position);
    cell->setScale(place.scale);
    cell->setVisible(false);
    // The first cell appears with no delay, the third after 0.2 seconds.
    cell->runAction(sequence(delay(kRevealInterval * static_cast<double>(turn)), visibility(true)));
  }

  std::vector<RewardItem> items_;
};

}  // namespace

AlertLayerBase* RewardPopups::showGainAwardAlert(std::vector<RewardItem> items) {
  return root_.push<GotItemsAlertLayer>(std::move(items));
}

std::shared_ptr<AlertLayerBase> RewardPopups::makeGainAwardAlert(std::vector<RewardItem> items) {
  return create<GotItemsAlertLayer>(std::move(items));
}

}  // namespace sg
