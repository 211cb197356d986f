#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "app/uikit/ViewBase.h"
#include "common/EventBus.h"

namespace sg {

class XKButton;

/// The player's items have changed: every coupon badge on the stage chooses again.
inline constexpr Event<> kOnPublishUserItems{"onPublishUserItems"};

/// A coupon of the player's bag.
struct CouponItemData {
  int64_t id;

  int64_t getId() const { return id; }
  bool operator==(const CouponItemData&) const = default;
};

/// What the item tables say of a coupon.
struct ItemConfigData {
  /// A sprite name.
  std::string couponIcon;

  const std::string& getCouponIcon() const { return couponIcon; }
};

/// What a purchase button sells.
struct CouponGoods {
  bool enableCoupon = false;
  /// In yuan.
  std::optional<double> rmb;

  bool getEnableCoupon() const { return enableCoupon; }
  std::optional<double> getRmb() const { return rmb; }
};

/// The player's bag and the item tables, as far as coupons go.
class CouponBag {
 public:
  /// A coupon that can be used at a price in fen, or none.
  virtual std::optional<CouponItemData> getCouponItemDataWithPrice(int64_t price) const = 0;
  /// What the coupon takes off, in fen.
  virtual int64_t getCouponDeductible(int64_t couponItemId) const = 0;
  virtual std::optional<ItemConfigData> getItemConfigDataWithId(int64_t id) const = 0;

 protected:
  ~CouponBag() = default;
};

/// A payment page that shows what the coupon on its button takes off.
class CouponDeductibleTarget {
 public:
  virtual void updateCouponDeductible(double yuan) = 0;

 protected:
  ~CouponDeductibleTarget() = default;
};

/// Where the badge sits: its centre `x` right of the button's left edge and `y` below its top edge.
struct CouponPlacement {
  float scale = 1;
  float x = 0;
  float y = 0;
  float fontSize = 16;
};

/// Puts the badge of the best coupon for a button's goods on the button's upper left corner: the coupon's
/// icon and "减N元", slanted. It rides on the button as a child, and hears the bag while the button is on
/// stage.
class CouponButtonProtocal : public NodeBase {
 public:
  using UpdateCallback = std::function<void(const std::optional<CouponItemData>& coupon)>;

  /// Attaches the badge to the button, or answers the one it has.
  static CouponButtonProtocal& onBind(XKButton& button, CouponBag& bag);
  /// Null for a button without one.
  static CouponButtonProtocal* getCouponProtocal(XKButton& button);

  CouponButtonProtocal(XKButton& button, CouponBag& bag);

  void initCouponParams(const CouponPlacement& placement) { placement_ = placement; }
  /// Chooses the coupon for these goods and shows it.
  void resetGoodsDataForCoupon(std::optional<CouponGoods> goods, const CouponPlacement& placement);
  void updateGoodsDataForCoupon(std::optional<CouponGoods> goods);
  void updateCoupon();
  const std::optional<CouponItemData>& getCouponItemData() const { return couponItemData_; }
  /// From now on the badge shows exactly while the button is enabled.
  void bindingShowAndEnabled();
  /// Hears each change of coupon, to none as well, before the badge changes.
  void setUpdateCouponCallback(UpdateCallback callback) { updatecallback_ = std::move(callback); }

  void updateCouponItemData(std::optional<CouponItemData> coupon);
  /// Null when the item tables don't know the coupon.
  NodePtr newCouponNode(const CouponItemData& coupon, float scale, float fontSize) const;
  /// Shows the badge with the button's new state.
  void setEnabled(bool isEnabled);
  void handleOnUserItems();

  Node* getBadge() const { return node_; }

 private:
  void initEventListener() override { regMsg(kOnPublishUserItems, &CouponButtonProtocal::handleOnUserItems); }

  XKButton& target_;
  CouponBag& bag_;
  CouponPlacement placement_;
  std::optional<CouponGoods> goodsData_;
  std::optional<CouponItemData> couponItemData_;
  Node* node_ = nullptr;
  UpdateCallback updatecallback_;
  bool isBindingShowAndEnabled = false;
};

}  // namespace sg
