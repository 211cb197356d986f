#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/configs/ButtonConfig.h"
#include "app/uikit/buttons/ButtonHelper.h"
#include "app/utils/MsgManager.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/alert/staff/StaffPopups.h"
#include "app/views/public/AlertButtonsNode.h"
#include "app/views/public/ClockNode.h"
#include "app/views/public/ItemNode.h"
#include "app/views/public/ServiceProtocolAlertLayer.h"
#include "app/views/public/TipsLabelNode.h"
#include "app/views/public/TitleIconNode.h"
#include "app/views/test/TestPages.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"

namespace sg {
namespace {

constexpr int64_t kSampleCouponId = 1;

/// The bag of the page's coupon badge: one coupon of 5.5 yuan, for prices from 6 yuan. The game itself has
/// no bag of coupons yet.
class SampleCouponBag final : public CouponBag {
 public:
  std::optional<CouponItemData> getCouponItemDataWithPrice(int64_t price) const override {
    if (price < 600) return std::nullopt;
    return CouponItemData{kSampleCouponId};
  }
  int64_t getCouponDeductible(int64_t /*couponItemId*/) const override { return 550; }
  std::optional<ItemConfigData> getItemConfigDataWithId(int64_t id) const override {
    if (id != kSampleCouponId) return std::nullopt;
    return ItemConfigData{"#public_coupon.png"};
  }
};

/// The shared display nodes that no screen places yet, and the popups that nothing opens: a column of popup
/// buttons, item icons and their count texts, a tip strip, a title badge, a clock and a coupon badge.
class TestPublicNodesLayer : public TestLayerBase {
 public:
  using TestLayerBase::TestLayerBase;

 private:
  void initLayout() override {
    const Size screen = screenSize();
    const float top = screen.height - 110;
    // The nodes are drawn for lying on a popup, not over the busy board.
    auto* backdrop = getRootNode()->addChild(create<ColorLayer>(Color{40, 48, 80, 235}), -1);
    backdrop->setContentSize(screen);

    auto column = create<AlertButtonsNode>(AlertButtonsOptions{
        .align = ButtonsAlign::kTopCenter,
        .datas = {{.id = AlertButtonId::kDiamond,
                   .params = {.diamond = 50, .rate = 2},
                   .callback = [](Widget&, const AlertButtonParams&) { toast("钻石翻倍"); }},
                  {.id = AlertButtonId::kResearch,
                   .params = {.count = 3},
                   .callback =
                       [](Widget&, const AlertButtonParams& params) {
                         toast(fmt::format("还剩{}次", params.count.value_or(0)));
                       }},
                  {.id = AlertButtonId::kVideoRate, .params = {.rate = 3}},
                  {.id = AlertButtonId::kClose}}});
    column->setName("alertButtons");
    column->setScale(0.72f);
    column->setPosition(200, top);
    getRootNode()->addChild(column);

    auto item = create<ItemNode>(true);
    item->setName("itemWithCount");
    item->setDefaultImage("#public_diamond_mid.png").resetData(ItemNodeData{.count = 88});
    place(item, {480, top - 70});
    auto empty = create<ItemNode>(true);
    empty->setName("itemEmpty");
    empty->setDefaultImage("#public_gold_mid.png").resetData(std::nullopt);
    place(empty, {620, top - 70});
    auto counts = newLabel(fmt::format("{}  {}  {}  {}", ItemNode::getCountStr(123456789),
                                       ItemNode::getCountStr(150, false, true),
                                       ItemNode::getCountStr(3, true), ItemNode::getCountStr(0, true)),
                           24, kWhite);
    counts->setName("labCounts");
    place(counts, {550, top - 160});

    place(create<TitleIconNode>(), {550, top - 250})->setName("titleIcon");
    place(create<ClockNode>(), {550, top - 390})->setName("clock");

    auto tips = create<TipsLabelNode>(std::vector<std::string>{"两把同级的枪合成一把更高级的枪",
                                                               "离线时枪也会为你赚金币", "每五关有一个首领",
                                                               "看视频可以让收益翻倍"});
    tips->setName("tips");
    tips->setPosition(screen.width / 2, top - 560);
    getRootNode()->addChild(tips);

    auto buy = ButtonHelper::createButtonWithType(kNewYellowButton, "购买 6元", {.width = 300});
    buy->setName("btnCoupon");
    buy_ = place(buy, {190, top - 680});
    ButtonHelper::addCouponForA1(*buy_, CouponGoods{.enableCoupon = true, .rmb = 6}, bag_);
    placeButton("btnToggle", "禁用/启用", 30, {440, top - 680},
                [this] { buy_->setEnabled(!buy_->getEnabled()); });
    placeButton("btnPublish", "刷新道具", 30, {600, top - 680}, [] { sendMsg(kOnPublishUserItems); });

    placeButton("btnTerms", "使用条款", 30, {140, top - 800}, [] {
      if (AlertLayerBase* terms = alertRoot().pushAlertLayer(create<ServiceProtocolAlertLayer>())) {
        terms->setName("termsPreview");
      }
    });
    placeButton("btnStockman", "管理员", 30, {360, top - 800},
                [] { alertRoot().staff().showStockmanAlert(); });
    placeButton("btnFeeder", "饲养员", 30, {560, top - 800}, [] { alertRoot().staff().showFeederAlert(); });
  }

  SampleCouponBag bag_;
  XKButton* buy_ = nullptr;
};

}  // namespace

std::shared_ptr<TestLayerBase> createTestPublicNodesLayer(const TestEntry& entry) {
  return create<TestPublicNodesLayer>(entry);
}

}  // namespace sg
