/*
 * Sets up a cell of payment buttons in two steps. `setButtonAndData()` adds the layout, ties the
 * calls and shows the prices; `setButtonDistributeType()` then moves the buttons. The second looks
 * them up in the layout, so it has to come after the first.
 */
#include "app/views/alert/offers/AdButtonCellNode.h"

#include <string>

#include "app/utils/text/NumberText.h"
#include "engine/scene/Label.h"
#include "engine/widgets/Widget.h"

namespace sg {
namespace {

struct ButtonPlaces {
  Vec2 video{0, 0};
  Vec2 diamond{0, 0};
  Vec2 gold{0, 0};
};

ButtonPlaces placesOf(ButtonDistribution type) {
  const Vec2 below{0, -90};
  const Vec2 right{120, 0};
  switch (type) {
    // Diamonds and gold share one spot here and in the next case, which suits a cell with a single
    // price.
    case ButtonDistribution::kAbovePrices: return {.diamond = below, .gold = below};
    case ButtonDistribution::kBesidePrices: return {.video = -right, .diamond = right, .gold = right};
    case ButtonDistribution::kAboveGold: return {.gold = below};
    case ButtonDistribution::kBesideGold: return {.video = -right, .diamond = -right, .gold = right};
  }
  // Reached only by a value outside the enum, and leaves every button at the origin.
  return {};
}

void showPrice(Node& button, std::optional<double> price) {
  button.setVisible(price.has_value());
  button.view<Label>("Text_value")->setString(price ? getShortestStr(*price) : "");
}

}  // namespace

void AdButtonCellNode::setButtonAndData(const NodePtr& layout, const AdButtonPrices& prices,
                                        const AdButtonCalls& calls) {
  addChild(layout);
  const auto onClick = [this](const char* button, const std::function<void()>& call) {
    // An empty call sets no handler, but does not hide the button; only a missing price does that.
    if (call) view<Widget>(button)->setClickHandler(call);
  };
  onClick("Button_ad", calls.btnAdCall);
  onClick("Button_diamond", calls.btnDiamondCall);
  onClick("Button_coin", calls.btnGoldCall);

  showPrice(*view("Button_diamond"), prices.diamondConsume);
  showPrice(*view("Button_coin"), prices.goldComsume);
  // The video and limit buttons start hidden even when a call was given. Whoever uses the cell
  // shows the one that applies.
  view("Button_ad")->setVisible(false);
  view("Button_limit")->setVisible(false);
}

void AdButtonCellNode::setButtonDistributeType(ButtonDistribution type) {
  const ButtonPlaces places = placesOf(type);
  view("Button_ad")->setPosition(places.video);
  view("Button_limit")->setPosition(places.video);
  view("Button_diamond")->setPosition(places.diamond);
  view("Button_coin")->setPosition(places.gold);
}

}  // namespace sg
