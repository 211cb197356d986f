/*
 * Checks the buttons that ButtonHelper makes and the coupon badges it puts on them. The coupon
 * cases hand in Bag, an in-memory table of price thresholds and deductions, and watch the badge
 * follow the goods, the button's enabled state and the published items. The other cases look at
 * the node, title and style that a button shows in each state, and at a count-down that clicks by
 * itself. Amounts change units on the way: goods are priced in yuan, the bag counts in fen, and a
 * payment page is told yuan again.
 */
#include <map>
#include <optional>
#include <vector>

#include "app/uikit/buttons/ButtonHelper.h"
#include "app/uikit/buttons/CouponButtonProtocal.h"
#include "app/uikit/richlabel/RichLabel.h"
#include "app/utils/MsgManager.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Button.h"
#include "support/BlankStage.h"
#include "support/EngineFixture.h"

namespace sg {
namespace {

using testing::ElementsAre;
using testing::Optional;

/// Coupons by the lowest price, in fen, that they serve.
class Bag final : public CouponBag {
 public:
  // The map is sorted by threshold, so the last one that the price reaches wins: 600 fen gives
  // coupon 1, 3000 gives coupon 2, and 599 gives none.
  std::optional<CouponItemData> getCouponItemDataWithPrice(int64_t price) const override {
    std::optional<CouponItemData> best;
    for (const auto& [from, id] : coupons) {
      if (price >= from) best = CouponItemData{id};
    }
    return best;
  }
  // Throws for an id that has no entry, so a coupon added to the bag needs its deduction as well.
  int64_t getCouponDeductible(int64_t couponItemId) const override { return deductibles.at(couponItemId); }
  // The unknown id has a deduction but no item data, which lets a case tell a coupon being chosen
  // from its badge being shown.
  std::optional<ItemConfigData> getItemConfigDataWithId(int64_t id) const override {
    if (!deductibles.contains(id) || id == kUnknownId) return std::nullopt;
    return ItemConfigData{"#public_coupon.png"};
  }

  static constexpr int64_t kUnknownId = 9;
  std::map<int64_t, int64_t> coupons{{600, 1}, {3000, 2}};
  // Deductions in fen by coupon id. The 550 is uneven on purpose of the checks: a badge shows 5
  // yuan, a payment page hears 5.5.
  std::map<int64_t, int64_t> deductibles{{1, 550}, {2, 1000}, {kUnknownId, 300}};
};

// Keeps the amounts in the order they were told, so that both their values and the number of calls
// can be checked.
class Yuan final : public CouponDeductibleTarget {
 public:
  void updateCouponDeductible(double yuan) override { told.push_back(yuan); }
  std::vector<double> told;
};

class CouponBadge : public BlankStage {
 protected:
  /// 220 x 78.
  XKButton& addButton() {
    return *stage().addChild(ButtonHelper::createButtonWithType(kNewYellowButton, "购买", {.width = 220}));
  }

  static CouponGoods goods(double rmb, bool enableCoupon = true) {
    return {.enableCoupon = enableCoupon, .rmb = rmb};
  }

  // Reads the last child of the badge as its label. The cast is unchecked, so the label has to
  // stay the topmost part that is added.
  static std::string badgeText(const CouponButtonProtocal& coupon) {
    const Node* badge = coupon.getBadge();
    return badge ? static_cast<const Label*>(badge->getChildren().back().get())->getString() : "";
  }

  Bag bag;
};

TEST_F(CouponBadge, TheBestCouponForThePriceShowsWhatItTakesOffInWholeYuan) {
  XKButton& button = addButton();
  CouponButtonProtocal& coupon = ButtonHelper::addCouponForA1(button, goods(6), bag);
  EXPECT_THAT(coupon.getCouponItemData(), Optional(CouponItemData{1}));
  // 6 yuan are 600 fen, which just reach coupon 1; its 550 fen lose their fraction and read as 5
  // yuan.
  EXPECT_EQ(badgeText(coupon), "减5元");
  // Centred 27 right of the left edge and 33 below the top, its background at 0.84.
  EXPECT_EQ(coupon.getBadge()->getPosition(), (Vec2{27, 78 - 33}));
  EXPECT_FLOAT_EQ(coupon.getBadge()->getChildren()[1]->getScale(), 0.84f);
  EXPECT_EQ(coupon.getBadge()->getChildren().back()->getRotation(), -45);

  // 30 yuan are 3000 fen, exactly the threshold of coupon 2, whose 1000 fen are 10 yuan.
  coupon.updateGoodsDataForCoupon(goods(30));
  EXPECT_EQ(badgeText(coupon), "减10元");
  EXPECT_EQ(coupon.getBadge()->getPosition(), (Vec2{27, 45}));
  // 599 fen lie one below the lowest threshold, so both the choice and the badge have to go.
  coupon.updateGoodsDataForCoupon(goods(5.99));
  EXPECT_EQ(coupon.getCouponItemData(), std::nullopt);
  EXPECT_EQ(coupon.getBadge(), nullptr);
  // Another helper called on the same button gives back the coupon already bound to it instead of
  // adding a second one.
  EXPECT_EQ(&ButtonHelper::addCouponForA2(button, goods(6), bag), &coupon);
}

TEST_F(CouponBadge, TheCallbackHearsEachChangeOfCouponOnlyOnce) {
  CouponButtonProtocal& coupon = CouponButtonProtocal::onBind(addButton(), bag);
  std::vector<std::optional<CouponItemData>> heard;
  coupon.setUpdateCouponCallback(
      [&](const std::optional<CouponItemData>& chosen) { heard.push_back(chosen); });
  coupon.resetGoodsDataForCoupon(goods(6), {.x = 20, .y = 20});
  const Node* first = coupon.getBadge();
  coupon.updateCoupon();
  // The same coupon again builds its badge anew, without telling.
  EXPECT_NE(coupon.getBadge(), first);
  // Goods that refuse coupons and no goods at all both end in no coupon, so only the first of
  // these two calls is a change and is told.
  coupon.updateGoodsDataForCoupon(goods(6, false));
  coupon.updateGoodsDataForCoupon(std::nullopt);
  EXPECT_THAT(heard, ElementsAre(Optional(CouponItemData{1}), std::nullopt));
  EXPECT_EQ(coupon.getBadge(), nullptr);
}

TEST_F(CouponBadge, TheBadgeFollowsTheButtonsEnabledStateUnlessInTheStore) {
  XKButton& button = addButton();
  // Disabled before the binding, so that the badge's first visibility is checked as well as the
  // later changes.
  button.setEnabled(false);
  CouponButtonProtocal& bound = ButtonHelper::addCouponForP22(button, goods(6), bag);
  EXPECT_FALSE(bound.getBadge()->isVisible());
  button.setEnabled(true);
  EXPECT_TRUE(bound.getBadge()->isVisible());
  button.setEnabled(false);
  EXPECT_FALSE(bound.getBadge()->isVisible());
  // The badge follows the state without getting in the way of it: the button itself still reports
  // that it is disabled.
  EXPECT_FALSE(button.getEnabled());

  XKButton& store = addButton();
  store.setEnabled(false);
  CouponButtonProtocal& free = ButtonHelper::addCouponForStore(store, goods(6), bag);
  // A store badge stays visible although its button was disabled before the binding.
  EXPECT_TRUE(free.getBadge()->isVisible());
  EXPECT_EQ(free.getBadge()->getPosition(), (Vec2{25, 78 - 31}));
}

TEST_F(CouponBadge, ACouponTheItemTablesDontKnowIsChosenButShowsNoBadge) {
  // The threshold of 0 is reached by the 1 yuan of the goods, and the id is the one without item
  // data.
  bag.coupons = {{0, Bag::kUnknownId}};
  CouponButtonProtocal& coupon = ButtonHelper::addCouponForCHDF(addButton(), goods(1), bag);
  EXPECT_THAT(coupon.getCouponItemData(), Optional(CouponItemData{Bag::kUnknownId}));
  EXPECT_EQ(coupon.getBadge(), nullptr);
}

TEST_F(CouponBadge, PublishedItemsMakeTheBadgesOnStageChooseAgain) {
  CouponButtonProtocal& coupon = ButtonHelper::addCouponForA1(addButton(), goods(6), bag);
  player.step();
  // The goods are not set again here; the message alone has to make the coupon look into the
  // changed bag.
  bag.coupons.clear();
  sendMsg(kOnPublishUserItems);
  EXPECT_EQ(coupon.getBadge(), nullptr);
  bag.coupons = {{100, 2}};
  sendMsg(kOnPublishUserItems);
  EXPECT_EQ(badgeText(coupon), "减10元");

  // Held here, the button and its badge outlive their place on the stage.
  const NodePtr offStage = coupon.getParent()->detach();
  player.step();
  bag.coupons.clear();
  // Off stage the button no longer listens; the badge would otherwise have gone.
  sendMsg(kOnPublishUserItems);
  EXPECT_NE(coupon.getBadge(), nullptr);
}

TEST_F(CouponBadge, APaymentPageLearnsTheDeductionInYuan) {
  Yuan page;
  CouponButtonProtocal& coupon = ButtonHelper::addCouponForPayType(addButton(), goods(6), page, bag);
  EXPECT_EQ(coupon.getBadge()->getPosition(), (Vec2{20, 78 - 21}));
  coupon.updateGoodsDataForCoupon(goods(1));
  // Binding tells the first sum, 550 fen as an unrounded 5.5 yuan. Goods of 1 yuan reach no
  // threshold, and that is told as 0, so the page can drop the earlier deduction.
  EXPECT_THAT(page.told, ElementsAre(5.5, 0));
}

class ScaleButtons : public BlankStage {};

TEST_F(ScaleButtons, PressedAndDisabledEachShowTheirOwnNodeOrTheNormalOne) {
  const auto box = [](Size size) {
    auto node = create();
    node->setContentSize(size);
    return node;
  };
  const NodePtr normal = box({120, 60});
  const NodePtr on = box({120, 60});
  const NodePtr disabled = box({120, 60});
  auto* button = stage().addChild(ButtonHelper::createScaleButtonEx(normal, on, disabled, 0.9f));
  button->setPosition(100, 100);
  EXPECT_EQ(button->getContentSize(), (Size{120, 60}));
  EXPECT_EQ(button->getBackground(kOnButtonState), on.get());
  EXPECT_EQ(button->getBackground(kDisabledButtonState), disabled.get());

  // Lies inside the button, which covers (100, 100) to (220, 160). The pressed look is read while
  // the finger is still down.
  gInput->touchBegan({150, 130});
  player.step();
  EXPECT_TRUE(on->isVisible());
  EXPECT_FLOAT_EQ(on->getScale(), 0.9f);
  gInput->touchEnded({150, 130});

  auto* plain = stage().addChild(ButtonHelper::createScaleButtonEx(
      box({50, 50}), nullptr, nullptr, 1.1f, {.size = Size{80, 40}, .isSwallowTouches = false}));
  // The size in the options wins over the 50 x 50 of the node, and a state without a node of its
  // own shares the normal one.
  EXPECT_EQ(plain->getContentSize(), (Size{80, 40}));
  EXPECT_EQ(plain->getBackground(kDisabledButtonState), plain->getBackground(kNormalButtonState));
  player.tap("40,20");
  // The plain button does not swallow its touch, so the stage gets it too. The count of 1 also
  // shows that the first button kept the earlier touch to itself.
  EXPECT_EQ(touchesOnStage, 1);
}

TEST_F(ScaleButtons, ALayoutButtonExchangedWithoutItsPressedPictureKeepsItsPlaceAndName) {
  auto* holder = stage().add();
  auto* layoutButton = holder->add<Button>(
      ButtonFrames{.normal = "#btn_green.png", .pressed = "#btn_blue.png", .disabled = "#btn_gray.png"});
  layoutButton->setName("btnBuy");
  layoutButton->setPosition(200, 300);
  XKButton* exchanged = ButtonHelper::exchangeCcsScaleButton(*layoutButton, 0.95f, {.noPressedImage = true});
  player.step();
  // The new button takes over the name under the same parent, so code that looks it up by name
  // finds the exchanged one.
  EXPECT_EQ(holder->findViewByName<XKButton>("btnBuy"), exchanged);
  EXPECT_EQ(exchanged->getPosition(), (Vec2{200, 300}));
  // Without the pressed picture the pressed state shares the normal node, though the layout names
  // a blue one; the disabled picture is still taken over.
  EXPECT_EQ(exchanged->getBackground(kOnButtonState), exchanged->getBackground(kNormalButtonState));
  EXPECT_NE(exchanged->getBackground(kDisabledButtonState), exchanged->getBackground(kNormalButtonState));
}

class StyledButtons : public BlankStage {
 protected:
  // The cast is unchecked and holds only for buttons whose label is a RichLabel, as the styled
  // ones here are.
  static const RichLabel& titleOf(const XKButton& button) {
    return *static_cast<RichLabel*>(button.getLabel());
  }
};

TEST_F(StyledButtons, EachLookHasItsTitleAndStyleOrTheNormalOnes) {
  auto lone =
      ButtonHelper::createButtonWithType(kNewYellowButton, ButtonHelper::ButtonTitles{.normal = "买"});
  auto both = ButtonHelper::createButtonWithType(
      kNewYellowButton, ButtonHelper::ButtonTitles{.normal = "买", .disabled = "售罄"});
  // With a normal title alone, the three other states fall back to it.
  for (const ButtonState state : {kOnButtonState, kDisabledButtonState, kSelectedButtonState}) {
    EXPECT_EQ(lone->getTitleForState(state), "买");
  }
  EXPECT_EQ(both->getTitleForState(kDisabledButtonState), "售罄");
  // A title for the disabled state does not spill over to the selected one.
  EXPECT_EQ(both->getTitleForState(kSelectedButtonState), "买");

  // The style follows the state in both directions: grey text while disabled, and the normal brown
  // once it is enabled again.
  both->setEnabled(false);
  EXPECT_EQ(titleOf(*both).getDefaultStyle().fontColor, Color::rgb(0x2b2b2b));
  EXPECT_EQ(titleOf(*both).getDefaultStyle().fontSize, 32);
  both->setEnabled(true);
  EXPECT_EQ(titleOf(*both).getDefaultStyle().fontColor, Color::rgb(0x592800));
}

TEST_F(StyledButtons, ARowWithOnlyANormalImageScalesItWhenPressedAndKeepsItWhenDisabled) {
  const ButtonStyle row{.id = ButtonId{30},
                        .height = 60,
                        .minWidth = 100,
                        .normalImage = "#btn_green.png",
                        .normalImageColor = Color::rgb(0xffe0e0),
                        .selectedImage = "#btn_blue.png",
                        .onScale = 0.8f};
  auto* button = stage().addChild(ButtonHelper::createButtonWithConfig(row, "去"));
  button->setPosition(100, 100);
  Node* normal = button->getBackground(kNormalButtonState);
  EXPECT_EQ(normal->getColor(), Color::rgb(0xffe0e0));
  // No disabled image is given, so that state shares the tinted normal node, while the selected
  // image makes a node of its own.
  EXPECT_EQ(button->getBackground(kDisabledButtonState), normal);
  EXPECT_NE(button->getBackground(kSelectedButtonState), normal);
  gInput->touchBegan({150, 130});
  player.step();
  // There is no pressed image either, so the press scales the normal node itself.
  EXPECT_FLOAT_EQ(normal->getScale(), 0.8f);
  gInput->touchEnded({150, 130});
  // A row without a height or images still makes a button: of no height, without backgrounds.
  auto bare = ButtonHelper::createButtonWithConfig(ButtonStyle{.id = ButtonId{32}}, "空");
  EXPECT_EQ(bare->getContentSize().height, 0);
  EXPECT_EQ(bare->getBackground(kNormalButtonState), nullptr);
}

TEST_F(StyledButtons, ACountDownCountsOnlyOnStageAndClicksOnceAtZero) {
  // Adds 1 only for a click that the count-down makes; a click by the player would add 0.
  int autoClicks = 0;
  auto button = ButtonHelper::createAutoButtonWithType(kNewGreenButton, "好", 3,
                                                       [&](bool isAuto) { autoClicks += isAuto; });
  XKButton* shown = button.get();
  // Five seconds are more than the count of 3, yet off the stage the title gets no number and no
  // click comes.
  player.wait(5);
  EXPECT_EQ(shown->getTitleForState(kNormalButtonState), "好");
  EXPECT_EQ(autoClicks, 0);

  stage().addChild(button);
  std::vector<std::string> titles;
  for (int second = 0; second < 5; ++second) {
    // The frame comes before the reading, so the first title is already the one with its number;
    // after that each round is a second later.
    player.step();
    titles.push_back(shown->getTitleForState(kNormalButtonState));
    player.wait(1);
  }
  // The five readings pass the end of the count: it rests at 0 instead of going below, and the
  // click is not repeated.
  EXPECT_THAT(titles, ElementsAre("好(3)", "好(2)", "好(1)", "好(0)", "好(0)"));
  EXPECT_EQ(autoClicks, 1);
}

}  // namespace
}  // namespace sg
