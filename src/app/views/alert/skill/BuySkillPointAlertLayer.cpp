#include "app/views/alert/skill/BuySkillPointAlertLayer.h"

#include <string>

#include "app/uikit/richlabel/RichLabel.h"
#include "engine/widgets/Widget.h"

namespace sg {
namespace {

constexpr float kPriceSize = 42;
constexpr Color kPriceColor{64, 24, 0};
constexpr float kPriceLift = 30;
/// The board keeps no skill points, so all of them are missing.
constexpr int kSkillPointsHeld = 0;

std::string priceText(int diamonds) {
  return "消耗<img src='#public_diamond_mid.png' scale=0.4 />" + std::to_string(diamonds);
}

/// Puts the price in markup where the layout's plain one was, centred above the button.
void showPrice(Node& button, Node& plainPrice, int diamonds) {
  plainPrice.setVisible(false);
  auto* price = button.getParent()->add<RichLabel>(RichLabelOptions{
      .style = {.fontSize = kPriceSize, .fontColor = kPriceColor}, .align = TextAlign::kCenter});
  price->setName(plainPrice.getName() + "Rich");
  price->setString(priceText(diamonds));
  price->setAnchorPoint({0.5f, 0.5f});
  price->setPosition(button.getPositionX(),
                     button.getPositionY() + button.getContentSize().height / 2 + kPriceLift);
}

}  // namespace

BuySkillPointAlertLayer::BuySkillPointAlertLayer()
    : AlertLayerBase({.layout = "ccs/app/alert/layer_buy_skillpoint", .closeSound = "click3"}) {}

void BuySkillPointAlertLayer::initLayout() {
  showPrice(*view("btnBuy1"), *view("labPrice1"), kPointPrice);
  showPrice(*view("btnBuy2"), *view("labPrice2"), kPointPrice * (kMaxSkillPoints - kSkillPointsHeld));
  onClick(
      "btnBuy1", [] {}, "");
  onClick("btnBuy2", [] {});
}

}  // namespace sg
