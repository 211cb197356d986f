/*
 * Shows what a market purchase gave. `MarketPopups::showNewMarketAwardItem()` moves the results
 * into the popup, and `initLayout()` picks the card for each and has `reveal()` fill it at once
 * but show it later on a timer. A lone result uses a card of its own, several use the numbered
 * places.
 */
#include <algorithm>

#include <fmt/format.h>

#include "app/uikit/alert/AlertLayerBase.h"
#include "app/utils/text/NumberText.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/alert/market/MarketPopups.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

namespace sg {
namespace {

constexpr size_t kMostResults = 10;
constexpr double kSingleDelay = 0.1;
constexpr double kRevealInterval = 0.5;

/// Turns up to ten results of the market over, one after another.
class GotMarketItemAlertLayer : public AlertLayerBase {
 public:
  explicit GotMarketItemAlertLayer(std::vector<RewardItem> results)
      : AlertLayerBase({.layout = "ccs/app/alert/layer_got_marketaw"}), results_(std::move(results)) {}

 private:
  void initLayout() override {
    onClick("btnOk", [this] { hide(); });
    // A single result takes "Panel_item_aw" after a tenth of a second and leaves the numbered
    // places alone.
    if (results_.size() == 1) return reveal(*view("Panel_item_aw"), results_.front(), kSingleDelay);
    // Places count from 1 and results from 0, so the third result goes to "place3" after 1.5
    // seconds. Results past the tenth get no card, and an empty list reveals nothing.
    for (size_t place = 1; place <= std::min(results_.size(), kMostResults); ++place) {
      reveal(*view(fmt::format("place{}", place)), results_[place - 1],
             kRevealInterval * static_cast<double>(place));
    }
  }

  static void reveal(Node& card, const RewardItem& result, double delay) {
    // A missing rate counts as 1, so only a rate above 1 shows the label, and `*result.rate` is
    // read only when it is there.
    const bool isLucky = result.rate.value_or(1) > 1;
    card.view("labRate_fh")->setVisible(isLucky);
    card.view<Label>("labRate")->setString(isLucky ? getNumberStr(*result.rate) : "");
    card.view<Label>("labCount")->setString(getNumberStr(result.count));
    card.view<Sprite>("imgItem")->setSpriteFrame(result.id == ItemId::kDiamond ? "#public_diamond_mid.png"
                                                                               : "#public_gold_mid.png");
    card.performWithDelay([&card] { card.setVisible(true); }, delay);
  }

  std::vector<RewardItem> results_;
};

}  // namespace

AlertLayerBase* MarketPopups::showNewMarketAwardItem(std::vector<RewardItem> results) {
  return root_.push<GotMarketItemAlertLayer>(std::move(results));
}

}  // namespace sg
