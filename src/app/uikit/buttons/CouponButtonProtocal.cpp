/*
 * Chooses a coupon by the price of a button's goods and keeps its badge as a child of the button.
 * New goods and bag events both reach resetGoodsDataForCoupon, which asks the bag and passes the
 * answer to updateCouponItemData, where the old badge gives way to a new one. Goods and placement
 * are remembered, so an event can repeat the choice. The button and the bag are held by reference
 * and must outlive the node.
 */
#include "app/uikit/buttons/CouponButtonProtocal.h"

#include <cmath>

#include <fmt/format.h>

#include "app/uikit/buttons/XKButton.h"
#include "app/utils/Log.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

namespace sg {
namespace {

constexpr char kProtocalName[] = "couponProtocal";
constexpr int kBadgeZ = 10;
constexpr Color kTextOutline{39, 89, 0};
constexpr float kTextRotation = -45;

}  // namespace

CouponButtonProtocal& CouponButtonProtocal::onBind(XKButton& button, CouponBag& bag) {
  if (CouponButtonProtocal* bound = getCouponProtocal(button)) return *bound;
  auto* protocal = button.addChild(create<CouponButtonProtocal>(button, bag), kBadgeZ);
  protocal->setName(kProtocalName);
  return *protocal;
}

CouponButtonProtocal* CouponButtonProtocal::getCouponProtocal(XKButton& button) {
  return dynamic_cast<CouponButtonProtocal*>(button.getChildByName(kProtocalName));
}

CouponButtonProtocal::CouponButtonProtocal(XKButton& button, CouponBag& bag) : target_(button), bag_(bag) {}

void CouponButtonProtocal::resetGoodsDataForCoupon(std::optional<CouponGoods> goods,
                                                   const CouponPlacement& placement) {
  printInfo("CouponButtonProtocal:resetGoodsData");
  goodsData_ = goods;
  placement_ = placement;
  std::optional<CouponItemData> coupon;
  if (goodsData_ && goodsData_->getEnableCoupon()) {
    // Yuan to fen, rounded because 19.99 * 100 is slightly below 1999 in a double and a plain cast
    // would give 1998. Goods without a price ask for a coupon at 0.
    const auto price = static_cast<int64_t>(std::llround(goodsData_->getRmb().value_or(0) * 100));
    coupon = bag_.getCouponItemDataWithPrice(price);
  }
  updateCouponItemData(coupon);
}

void CouponButtonProtocal::updateGoodsDataForCoupon(std::optional<CouponGoods> goods) {
  resetGoodsDataForCoupon(goods, placement_);
}

void CouponButtonProtocal::updateCoupon() {
  resetGoodsDataForCoupon(goodsData_, placement_);
}

void CouponButtonProtocal::bindingShowAndEnabled() {
  isBindingShowAndEnabled = true;
  // Takes the button's single listener slot, replacing what was there. The argument is used
  // because the button still reports its old state at this moment.
  target_.setEnabledListener([this](bool isEnabled) { setEnabled(isEnabled); });
}

void CouponButtonProtocal::updateCouponItemData(std::optional<CouponItemData> coupon) {
  // During the callback getCouponItemData still answers the old coupon. An unchanged coupon is not
  // reported, yet its badge is rebuilt below, since the placement may have changed.
  if (coupon != couponItemData_ && updatecallback_) updatecallback_(coupon);
  couponItemData_ = coupon;
  if (node_) {
    node_->removeFromParent();
    node_ = nullptr;
  }
  if (!couponItemData_) return;

  const NodePtr badge = newCouponNode(*couponItemData_, placement_.scale, placement_.fontSize);
  if (!badge) return;
  badge->setPosition(placement_.x, target_.getContentSize().height - placement_.y);
  node_ = addChild(badge);
  // The listener speaks up at the next setEnabled, so a badge built in between has to read the
  // button's present state.
  if (isBindingShowAndEnabled) node_->setVisible(target_.getEnabled());
}

NodePtr CouponButtonProtocal::newCouponNode(const CouponItemData& coupon, float scale, float fontSize) const {
  const std::optional<ItemConfigData> config = bag_.getItemConfigDataWithId(coupon.getId());
  if (!config) return nullptr;
  const int64_t yuan = bag_.getCouponDeductible(coupon.getId()) / 100;

  auto badge = create();
  auto* icon = badge->addChild(create<Sprite>(config->getCouponIcon()), 0);
  icon->setAnchorPoint({1, 0});
  icon->setPosition(-10, -30);

  // The scale applies to this node alone, so the sprite's offset grows with it while icon and text
  // keep their size.
  auto* background = badge->addChild(create(), 1);
  background->setScale(scale);
  auto* backgroundSprite = background->addChild(create<Sprite>("#btn_icon_coupon_bg.png"), 1);
  backgroundSprite->setAnchorPoint({1, 0});
  backgroundSprite->setPosition(43, -43);

  auto* text = badge->addChild(create<Label>(LabelOptions{.text = fmt::format("减{}元", yuan),
                                                          .size = fontSize,
                                                          .color = {255, 255, 255},
                                                          .align = TextAlign::kCenter,
                                                          .outline = TextOutline{kTextOutline, 2}}),
                               2);
  text->setRotation(kTextRotation);
  return badge;
}

void CouponButtonProtocal::setEnabled(bool isEnabled) {
  if (node_) node_->setVisible(isEnabled);
}

void CouponButtonProtocal::handleOnUserItems() {
  printInfo("CouponButtonProtocal:handleOnUserItems");
  updateCoupon();
}

}  // namespace sg
