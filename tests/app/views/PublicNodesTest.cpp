/*
 * Builds shared views, the terms popup and the staff pages from code or from layouts, then reads
 * back their positions, texts, colours and visibility. Most nodes go on the blank stage or the
 * alert root, while a few are only created and measured on their own. Where a result depends on
 * frames, taps or the back key, the test drives the simulated player first and reads afterwards.
 * The fixture's helpers turn nodes into tap targets and plain lists, so that whole columns and
 * whole texts can be compared at once.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "app/models/ManagerRegistry.h"
#include "app/models/user/UserManager.h"
#include "app/uikit/NetImage.h"
#include "app/uikit/alert/AlertFrameNode.h"
#include "app/utils/text/NumberText.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/alert/staff/StaffPopups.h"
#include "app/views/public/AlertButtonsNode.h"
#include "app/views/public/ClockNode.h"
#include "app/views/public/ImgValueNode.h"
#include "app/views/public/ItemNode.h"
#include "app/views/public/ServiceProtocolAlertLayer.h"
#include "app/views/public/TipsLabelNode.h"
#include "app/views/public/TitleIconNode.h"
#include "engine/base/Strings.h"
#include "engine/files/Files.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/layout/Layouts.h"
#include "support/BlankStage.h"
#include "support/EngineFixture.h"

namespace sg {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;

class PublicNodes : public BlankStage {
 protected:
  /// A target for the player's finger: the node's centre.
  static std::string centreOf(const Node* node) {
    // World coordinates, because the tap lands on the stage and not in the node's parent. A centre
    // at 360, 640 becomes "360,640", the form in which player.tap takes a bare point.
    const Vec2 centre = node->getWorldBoundingBox().center();
    return fmt::format("{},{}", centre.x, centre.y);
  }

  // Reads each centre in the column's own space and in child order, so the expected numbers hold
  // wherever the column stands.
  static std::vector<float> cellCentres(const AlertButtonsNode& column) {
    std::vector<float> centres;
    for (const NodePtr& cell : column.getChildren()) centres.push_back(cell->getBoundingBox().center().y);
    return centres;
  }

  static AlertButtonData button(AlertButtonId id, AlertButtonParams params = {}) {
    return {.id = id, .params = params};
  }

  /// The figure beside the diamond: a label of its own, without the layout's name.
  static Label* priceOf(Node& column) {
    // There is no name to look it up by, so the cast finds it by type and the first Label among
    // the children wins. Other children, such as the icon, fail the cast and are passed over.
    for (const NodePtr& child : column.view("nodeRich")->getChildren()) {
      if (auto* label = dynamic_cast<Label*>(child.get())) return label;
    }
    return nullptr;
  }

  /// Opens the terms, which show five lines at once and five more in the second frame.
  ServiceProtocolAlertLayer* openTermsForTwoFrames() {
    // pushAlertLayer hands the popup back as its base class; the cast restores the type created in
    // the same expression.
    auto* terms = static_cast<ServiceProtocolAlertLayer*>(
        alertRoot().pushAlertLayer(create<ServiceProtocolAlertLayer>()));
    // Counted before any frame has run, so these five come from opening the popup itself. The text
    // needs at least ten lines that end in a break for both counts here to hold.
    EXPECT_EQ(terms->getLabels().size(), 5U);
    player.step();
    player.step();
    EXPECT_EQ(terms->getLabels().size(), 10U);
    return terms;
  }

  static std::vector<std::string> lineTexts(const ServiceProtocolAlertLayer& terms) {
    // The pointers are copied so that sorting leaves the popup's own list as it was. y grows
    // upwards, so the greatest comes first: labels at 46 and 0 are read in that order.
    std::vector<const Label*> labels(terms.getLabels().begin(), terms.getLabels().end());
    // From the top of the text area down.
    std::ranges::sort(labels, std::ranges::greater{},
                      [](const Label* label) { return label->getPositionY(); });
    std::vector<std::string> texts;
    for (const Label* label : labels) texts.push_back(label->getString());
    return texts;
  }
};

TEST_F(PublicNodes, AButtonColumnRunsDownFromItsOriginOrCentresOnIt) {
  const std::vector<AlertButtonData> three{button(AlertButtonId::kShare), button(AlertButtonId::kOk),
                                           button(AlertButtonId::kClose)};
  auto* centred = stage().add<AlertButtonsNode>(AlertButtonsOptions{.datas = three});
  // Centred cells stand 134 apart around the origin: the first of three is one step above it at
  // 134, the next at 0, the last at -134.
  EXPECT_THAT(cellCentres(*centred), ElementsAre(134, 0, -134));
  auto* fromTop =
      stage().add<AlertButtonsNode>(AlertButtonsOptions{.align = ButtonsAlign::kTopCenter, .datas = three});
  // From the top the step is 147 and the first centre lies half a step down, at -73.5; then -73.5
  // - 147 = -220.5 and -220.5 - 147 = -367.5.
  EXPECT_THAT(cellCentres(*fromTop), ElementsAre(-73.5, -220.5, -367.5));

  // New data replaces the cells instead of adding to them, so a single button starts again at
  // -73.5. An empty list leaves no children.
  fromTop->resetData({button(AlertButtonId::kOk)});
  EXPECT_THAT(cellCentres(*fromTop), ElementsAre(-73.5));
  centred->resetData({});
  EXPECT_TRUE(centred->getChildren().empty());
}

TEST_F(PublicNodes, AButtonCellShowsItsKindsValuesAndCallsBackWithThem) {
  std::vector<int> counts;
  const auto count = [&](Widget&, const AlertButtonParams& params) {
    // A call without a count is written down as -1, so that it shows in the list instead of
    // passing unseen.
    counts.push_back(params.count.value_or(-1));
  };
  // The cells differ on purpose: one has a count and a callback, one a rate and no callback, and
  // one an id that the column has no look for.
  auto* column = stage().add<AlertButtonsNode>(AlertButtonsOptions{
      .datas = {{.id = AlertButtonId::kResearch, .params = {.count = 3}, .callback = count},
                {.id = AlertButtonId::kVideoRate, .params = {.rate = 4}},
                {.id = AlertButtonId{42}, .callback = count}}});
  column->setPosition(360, 640);
  player.step();

  EXPECT_EQ(player.textOf("labRemain"), "剩余次数 : 3次");
  const auto* rate = static_cast<Sprite*>(column->getChildren()[1]->findDescendant("spriteRate"));
  EXPECT_THAT(rate->getSpriteFrame().source, HasSubstr("btn_word_4bei.png"));
  // An unknown kind is a bare cell of the column's size.
  EXPECT_TRUE(column->getChildren()[2]->getChildren().empty());
  EXPECT_EQ(column->getChildren()[2]->getContentSize(), (Size{400, 137}));

  // Two taps but one entry: the second cell has no callback, so tapping it must do nothing and
  // leave the list at 3.
  player.tap(centreOf(column->getChildren()[0]->findDescendant("button")));
  player.tap(centreOf(column->getChildren()[1]->findDescendant("button")));
  EXPECT_THAT(counts, ElementsAre(3));
}

TEST_F(PublicNodes, ADiamondPriceTurnsRedWhenThePlayerHasFewerDiamonds) {
  const auto priceFor = [&](int64_t diamonds) {
    // The diamonds are set before the column is built, because the callers read the label's
    // colours straight away, with no frame in between. Both columns stay on the stage, so the
    // label from the first call is still there during the second.
    gMgr->getUserManager().updUserProperty({.diamond = diamonds});
    auto* column = stage().add<AlertButtonsNode>(
        AlertButtonsOptions{.datas = {button(AlertButtonId::kDiamond, {.diamond = 50, .rate = 2})}});
    return priceOf(*column);
  };
  const Label* poor = priceFor(40);
  // The figure is the price as given, 50; the rate of 2 is not multiplied into it. 40 diamonds
  // fall short of 50, which gives the red text and the thinner outline.
  EXPECT_EQ(poor->getString(), "50");
  EXPECT_EQ(poor->getTextColor(), (Color{255, 91, 66}));
  EXPECT_EQ(poor->getStyle().outline->width, 2);
  EXPECT_EQ(poor->getStyle().outline->color, (Color{124, 10, 0}));

  const Label* rich = priceFor(60);
  EXPECT_EQ(rich->getTextColor(), kWhite);
  EXPECT_EQ(rich->getStyle().outline->width, 3);
  EXPECT_EQ(rich->getStyle().outline->color, (Color{62, 80, 39}));
  // The figure ends where the icon begins, and the pair is centred.
  const Node* icon = rich->getParent()->view("image");
  EXPECT_FLOAT_EQ(rich->getBoundingBox().maxX(), icon->getBoundingBox().x);
  // Both boxes are in nodeRich's space, so a pair centred on its origin has opposite outer edges:
  // -30 and 30, for instance, add up to 0.
  EXPECT_NEAR(rich->getBoundingBox().x + icon->getBoundingBox().maxX(), 0, 0.01);
}

TEST_F(PublicNodes, AnItemCountReadsInTenThousandsHundredMillionsMoneyAndDays) {
  struct Case {
    std::optional<double> count;
    bool days, money, expiry;
    std::string text;
  };
  // Large counts are cut down to whole units, and a plus marks a remainder: 10000001 is 1000 times
  // 10000 with 1 left over, so "1000万+". Just below ten million the number stays in full. Money is
  // counted in hundredths, so 150 reads 1.5 and 100 reads 1 without decimals. Zero or fewer days
  // read as expired, while the expiry flag with 5 left gives no text at all.
  const Case cases[] = {
      {10000000, false, false, false, "1000万"},
      {10000001, false, false, false, "1000万+"},
      {100000000, false, false, false, "1亿"},
      {123456789, false, false, false, "1亿+"},
      {9999999, false, false, false, "9999999"},
      {std::nullopt, false, false, false, "0"},
      {150, false, true, false, "1.5元"},
      {100, false, true, false, "1元"},
      {3, true, false, false, "3天"},
      {0, true, false, false, "过期"},
      {-1, true, false, false, "过期"},
      {0, false, false, true, "过期"},
      {5, false, false, true, ""},
  };
  for (const Case& each : cases) {
    // A row without a count prints -99 in the failure message, a number that no row uses.
    EXPECT_EQ(ItemNode::getCountStr(each.count, each.days, each.money, each.expiry), each.text)
        << each.count.value_or(-99) << " days " << each.days << " money " << each.money;
  }
  // Red takes both a count of 0 and the flag; with either one missing the colour is white.
  EXPECT_EQ(ItemNode::getCountColor(0, true), (Color{255, 0, 0, 255}));
  EXPECT_EQ(ItemNode::getCountColor(0, false), (Color{255, 255, 255, 255}));
  EXPECT_EQ(ItemNode::getCountColor(2, true), (Color{255, 255, 255, 255}));
}

TEST_F(PublicNodes, AnItemShowsItsFrameAndCountOnlyWithData) {
  // The true asks for a count label. The item added without it at the end of this test has none,
  // and its getter returns null.
  auto* item = stage().add<ItemNode>(true);
  item->setDefaultImage("#public_gold_mid.png");
  item->resetData(ItemNodeData{.count = 2469000, .iconUrl = "icon_img/item_5.png"});
  EXPECT_TRUE(item->getFrameSprite()->isVisible());
  EXPECT_EQ(item->getFrameSprite()->getColor(), (Color{252, 134, 4}));
  EXPECT_TRUE(item->getCountLabel()->isVisible());
  EXPECT_EQ(item->getCountLabel()->getString(), getNumberStr(2469000));
  EXPECT_EQ(item->getIconImage()->getUrl(), "icon_img/item_5.png");

  // Data without a count hides the label, which still exists and can be shown again by later data.
  item->resetData(ItemNodeData{.iconUrl = "icon_img/item_5.png"});
  EXPECT_FALSE(item->getCountLabel()->isVisible());

  // No data at all goes further: the frame is hidden too, the url is emptied and the picture falls
  // back to the default image set at the start.
  item->resetData(std::nullopt);
  EXPECT_FALSE(item->getFrameSprite()->isVisible());
  EXPECT_FALSE(item->getCountLabel()->isVisible());
  EXPECT_EQ(item->getIconImage()->getUrl(), "");
  EXPECT_THAT(item->getIconImage()->getSprite()->getSpriteFrame().source, HasSubstr("public_gold_mid.png"));
  EXPECT_EQ(stage().add<ItemNode>()->getCountLabel(), nullptr);
}

TEST_F(PublicNodes, ATipStripFlipsToANewTipAndKeepsALoneOne) {
  auto* lone = stage().add<TipsLabelNode>(std::vector<std::string>{"合成"});
  Node* shown = lone->getLabelNode();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(lone->getTipString(), "合成");
  // Eleven seconds cover two of the five-second turns. The same label pointer afterwards shows
  // that no flip took place, which comparing the text alone could not tell.
  player.wait(11);
  EXPECT_EQ(lone->getLabelNode(), shown);
  EXPECT_EQ(lone->getChildren().size(), 1U);

  EXPECT_EQ(stage().add<TipsLabelNode>(std::vector<std::string>{})->getLabelNode(), nullptr);

  lone->showTip("离线");
  // While the flip runs the old and the new label are both children. The old one now has its
  // anchor at the top middle, so a change in its height keeps the upper edge in place.
  EXPECT_EQ(lone->getChildren().size(), 2U);
  EXPECT_EQ(shown->getAnchorPoint(), (Vec2{0.5f, 1}));
  // 0.6 seconds are past the end of the flip: the old label has left the strip, so shown is not
  // read from here on, and the new one stands at full height.
  player.wait(0.6);
  EXPECT_EQ(lone->getChildren().size(), 1U);
  EXPECT_EQ(lone->getLabelNode()->getScaleY(), 1);
  EXPECT_EQ(lone->getTipString(), "离线");
}

TEST_F(PublicNodes, ATipStripDrawsAgainEveryFiveSeconds) {
  const std::vector<std::string> tips{"一", "二", "三", "四", "五", "六", "七", "八"};
  auto* strip = stage().add<TipsLabelNode>(tips);
  std::vector<std::string> seen{strip->getTipString()};
  for (int i = 0; i < 12; ++i) {
    player.wait(5);
    seen.push_back(strip->getTipString());
  }
  // std::unique joins only equal neighbours, so the texts must be sorted before repeats can be
  // dropped.
  std::ranges::sort(seen);
  seen.erase(std::unique(seen.begin(), seen.end()), seen.end());
  // Thirteen draws from eight tips show more than one of them.
  EXPECT_GT(seen.size(), 1U);
  // The order of the tips is left open; it is enough that each text seen comes from the list.
  for (const std::string& tip : seen) EXPECT_NE(std::ranges::find(tips, tip), tips.end());
}

TEST_F(PublicNodes, ATitleBadgeIsFetchedByItsNumber) {
  auto* badge = stage().add<TitleIconNode>();
  // The number becomes part of the picture's name: 101 before a title is set, then 7 after
  // setTitle(7).
  EXPECT_EQ(badge->getIcon()->getUrl(), "icon_img/icon_chenhao_101.png");
  EXPECT_EQ(badge->getIcon()->getDefaultSpriteName(), "image/icon_default/icon_default_cj.png");
  badge->setTitle(7);
  EXPECT_EQ(badge->getIcon()->getUrl(), "icon_img/icon_chenhao_7.png");
}

TEST_F(PublicNodes, AClocksHandsTurnOnceIn4And48Seconds) {
  auto* clock = stage().add<ClockNode>();
  player.wait(1);
  // A turn in 4 seconds is 360 / 4 = 90 degrees a second, and one in 48 seconds is 360 / 48 = 7.5.
  // The tolerances leave room for about a thirtieth of a second.
  EXPECT_NEAR(clock->getSecSprite()->getRotation(), 90, 3);
  EXPECT_NEAR(clock->getMinSprite()->getRotation(), 7.5, 0.3);
  // The reset neither turns the hand back nor changes its pace here: 90 degrees from the first
  // second and 2 * 90 more make 270. A hand sent back to zero would stand at 180.
  clock->resetSpeed();
  player.wait(2);
  EXPECT_NEAR(clock->getSecSprite()->getRotation(), 270, 6);
}

TEST_F(PublicNodes, TheTermsShowFiveLinesAtOnceAndFiveMoreAFrameInTextOrder) {
  // A text that cannot be read becomes an empty one, which the check for more than 15 lines then
  // reports.
  const std::string text = gFiles->read("txt/SeviceProtocal.txt").value_or("");
  // Line breaks are counted, not pieces of text, because whatever follows the last break gets no
  // label.
  const auto lines = static_cast<size_t>(std::ranges::count(text, '\n'));
  ASSERT_GT(lines, 15U);

  auto* terms = openTermsForTwoFrames();
  player.wait(1);
  EXPECT_EQ(terms->getLabels().size(), lines);

  std::vector<std::string> expected;
  // Cuts the text by the popup's own rule: up to each break, trimmed, with the tail after the last
  // break left out. "a \n\nb" would give "a" and an empty line, but no "b". Empty lines must stay
  // in, as they have labels too.
  for (std::string_view rest = text; rest.find('\n') != std::string_view::npos;) {
    expected.emplace_back(trim(rest.substr(0, rest.find('\n'))));
    rest.remove_prefix(rest.find('\n') + 1);
  }
  EXPECT_THAT(lineTexts(*terms), ElementsAreArray(expected));
  EXPECT_TRUE(player.reads("使用条款和隐私政策"));
}

TEST_F(PublicNodes, ALineOfTheTermsLiftsThoseAboveAndAnEmptyOneTakes46) {
  auto* terms = static_cast<ServiceProtocolAlertLayer*>(
      alertRoot().pushAlertLayer(create<ServiceProtocolAlertLayer>()));
  // A parent and a list of the test's own keep these lines apart from the ones the popup loads by
  // itself. Each call below takes one line and passes its rest and its height on to the next.
  auto content = create();
  std::vector<Label*> labels;
  LoadedLine first = terms->doLoadLabel("  第一行 \n\n末行", labels, 0, *content);
  ASSERT_FALSE(first.done);
  EXPECT_EQ(labels.back()->getString(), "第一行");
  const float firstHeight = first.height;
  EXPECT_GT(firstHeight, 0);

  const LoadedLine empty = terms->doLoadLabel(first.rest, labels, first.height, *content);
  // The empty line adds 46 to the running height and enters at y 0, which pushes the earlier label
  // up from 0 to 46. The lines therefore need no final height to be known in advance.
  EXPECT_EQ(empty.height, firstHeight + 46);
  EXPECT_EQ(labels[0]->getPositionY(), 46);
  EXPECT_EQ(labels[1]->getPositionY(), 0);
  EXPECT_EQ(empty.rest, "末行");

  // What follows the last line break is no line.
  const LoadedLine last = terms->doLoadLabel(empty.rest, labels, empty.height, *content);
  // "末行" has no break after it, so the call reports that it is done, adds no label and returns the
  // height it was given.
  EXPECT_TRUE(last.done);
  EXPECT_EQ(last.height, empty.height);
  EXPECT_EQ(labels.size(), 2U);
}

TEST_F(PublicNodes, TwelveLinesOfTermsShowInThreeStepsAndALastLineWithoutItsBreakNever) {
  // The popup finds this file before the game's own.
  const std::string folder = gFiles->getWritablePath() + "terms/";
  std::filesystem::create_directories(folder + "txt");
  gFiles->addSearchPath(folder, true);
  std::vector<std::string> twelve;
  for (int line = 1; line <= 12; ++line) twelve.push_back(fmt::format("第{}行", line));

  for (const std::string_view end : {"\n", ""}) {
    // The stream is a temporary, so the file is written and closed when this statement ends,
    // before the popup reads it. Opening it again in the second round empties it first. The join
    // puts breaks only between lines, so end alone decides whether the twelfth is closed.
    std::ofstream(folder + "txt/SeviceProtocal.txt") << fmt::format("{}{}", fmt::join(twelve, "\n"), end);
    auto* terms = openTermsForTwoFrames();
    // The third step brings what is left after ten: two lines when the text ends in a break, one
    // when it does not.
    player.step();
    const std::vector<std::string> shown(twelve.begin(), twelve.end() - (end.empty() ? 1 : 0));
    EXPECT_THAT(lineTexts(*terms), ElementsAreArray(shown)) << "ending with \"" << end << '"';
    // The popup is closed before the next round, which has to open a new one to read the changed
    // file.
    player.back();
    player.wait(0.5);
  }
}

TEST_F(PublicNodes, AFrameWithATitleHasItsCloseButtonAtTheTopRightAndOneWithoutOnlyItsThinBar) {
  // A title and a close handler are both given here; the plain frame below has neither.
  auto titled = create<AlertFrameNode>(
      AlertFrameOptions{.frameSize = {802, 535}, .title = "条款", .frameNodeDidClickedClose = [] {}});
  const Rect close = titled->view("btnFrameClose")->getBoundingBox();
  // Offsets are taken from the right and top edges: the button ends at 802 - 31 = 771 and 535 - 80
  // = 455.
  EXPECT_FLOAT_EQ(close.maxX(), 802 - 31);
  EXPECT_FLOAT_EQ(close.maxY(), 535 - 80);
  EXPECT_NEAR(titled->view("labTitle")->getWorldBoundingBox().center().y, 535 - 120, 1);
  EXPECT_FLOAT_EQ(titled->view("imgBg")->getContentSize().height, 535 - 150);
  EXPECT_FALSE(titled->view("imgTopBar")->isVisible());

  auto plain = create<AlertFrameNode>(AlertFrameOptions{.frameSize = {600, 400}});
  // Setting a title later does not turn a plain frame into a titled one: the text stays empty and
  // its background hidden.
  plain->setTitle("标题");
  EXPECT_FALSE(plain->view("imgTitleBg")->isVisible());
  EXPECT_EQ(plain->view<Label>("labTitle")->getString(), "");
  const Rect bar = plain->view("imgTopBar")->getBoundingBox();
  EXPECT_TRUE(plain->view("imgTopBar")->isVisible());
  EXPECT_FLOAT_EQ(bar.width, 600 - 26);
  EXPECT_FLOAT_EQ(bar.height, 28);
  // The bar's centre is 400 - 28 = 372, so with a height of 28 it reaches from 358 to 386 and
  // leaves 14 free above it.
  EXPECT_FLOAT_EQ(bar.center().y, 400 - 28);
  EXPECT_FALSE(plain->view("btnFrameClose")->isVisible());
}

TEST_F(PublicNodes, TheTermsCloseByTheirButtonTheBackKeyOrATapOnTheDim) {
  // Held here, a closed popup outlives the frame that takes it off the stage, and can still be asked.
  const auto open = [] {
    return std::static_pointer_cast<AlertLayerBase>(
        alertRoot().pushAlertLayer(create<ServiceProtocolAlertLayer>())->shared_from_this());
  };
  std::shared_ptr<AlertLayerBase> terms = open();
  player.wait(0.5);
  player.tap(centreOf(terms->findDescendant("btnFrameClose")));
  EXPECT_TRUE(terms->getHiding());

  terms = open();
  // One frame is enough before the back key, whereas the taps before and after this wait half a
  // second for the popup to open.
  player.step();
  player.back();
  EXPECT_TRUE(terms->getHiding());

  terms = open();
  player.wait(0.5);
  // A bare point, so no node is looked up: it lies on the dim outside the frame.
  player.tap("360,60");
  EXPECT_TRUE(terms->getHiding());
  EXPECT_FALSE(alertRoot().isExistsAlert());
}

TEST_F(PublicNodes, TheStaffPagesOpenFromTheCatalogueAndClose) {
  for (const auto& [show, title] : {std::pair{&StaffPopups::showStockmanAlert, "管理员"},
                                    std::pair{&StaffPopups::showFeederAlert, "饲养员"}}) {
    // Each row holds a pointer to a member function, which is bound here to the alert root's staff
    // popups, so one body covers both pages.
    AlertLayerBase* shown = (alertRoot().staff().*show)();
    ASSERT_NE(shown, nullptr);
    // Never read again, but it keeps the layer alive: without this share, shown could dangle by
    // the time getHiding is asked after the close.
    const NodePtr page = shown->shared_from_this();
    player.wait(0.5);
    EXPECT_TRUE(player.reads(title));
    player.tap("btnClose");
    EXPECT_TRUE(shown->getHiding());
    EXPECT_FALSE(alertRoot().isExistsAlert());
  }
}

TEST_F(PublicNodes, AnIconValueStaysCentredAndFallsBackToItsOwnLook) {
  Node* layout = stage().addChild(loadLayout("ccs/app/alert/layer_tufa_shijian"));
  Node* holder = layout->view("nodeGReward");
  holder->setVisible(true);
  // Read before the value node takes over the holder, since this is the colour a value without a
  // look of its own must return to.
  const Color layoutColor = holder->view<Label>("label")->getTextColor();
  // An outline of its own puts a plain label in the layout's place.
  ImgValueNode price(*holder, {.outline = TextOutline{Color{120, 40, 0}, 3}});
  const Label* label = nullptr;
  // There is no break, so the last Label among the children is the one kept.
  for (const NodePtr& child : holder->view("nodeRich")->getChildren()) {
    if (const auto* found = dynamic_cast<const Label*>(child.get())) label = found;
  }
  ASSERT_NE(label, nullptr);
  // Halfway between the icon's left edge and the value's right edge: 100 and 160 give 130. The
  // step comes first so that the new text is laid out before it is measured.
  const auto middle = [&] {
    player.step();
    return (holder->view("image")->getWorldBoundingBox().x + label->getWorldBoundingBox().maxX()) / 2;
  };

  // The look passed here belongs to this value alone. The next call passes none, and so goes back
  // to the layout's colour and the constructor's outline, 3 wide instead of 1.
  price.setValue("7", {.color = Color{255, 0, 0}, .outline = TextOutline{kBlack, 1}});
  const float oneDigit = middle();
  EXPECT_EQ(label->getTextColor(), (Color{255, 0, 0}));
  EXPECT_EQ(label->getStyle().outline->width, 1);
  price.setValue("7777");
  EXPECT_NEAR(middle(), oneDigit, 0.5);
  EXPECT_EQ(label->getTextColor(), layoutColor);
  EXPECT_EQ(label->getStyle().outline->color, (Color{120, 40, 0}));
  EXPECT_EQ(label->getStyle().outline->width, 3);
}

TEST_F(PublicNodes, EveryIconValueKeepsFourBetweenItsIconAndItsValue) {
  for (const auto& [file, holder] :
       {std::pair{"ccs/app/home/layer_home", "btn_buy"}, std::pair{"ccs/app/home/layer_home", "img_recycle"},
        std::pair{"ccs/app/alert/node_shop_cell", "btnGold"},
        std::pair{"ccs/app/alert/layer_gold_exchange", "pnl1"}}) {
    SCOPED_TRACE(fmt::format("{} {}", file, holder));
    Node* layout = stage().addChild(loadLayout(file));
    Node* pair = layout->findDescendant(holder)->findDescendant("nodeRich");
    ASSERT_NE(pair, nullptr);
    // The value node is given the parent of nodeRich, not nodeRich itself. No outline is asked
    // for, so the layout's own label stays in use and can be found by its name below.
    ImgValueNode price(*pair->getParent());
    price.setValue("1234");
    player.step();
    const Rect icon = pair->view("image")->getWorldBoundingBox();
    const Rect value = pair->view("label")->getWorldBoundingBox();
    EXPECT_NEAR(value.x - icon.maxX(), 4, 0.01);
    EXPECT_NEAR(icon.center().y, value.center().y, 0.5) << "they stand on one line";
    // Two rows load the same file, so each layout is taken away before the next one comes.
    layout->removeFromParent();
  }
}

}  // namespace
}  // namespace sg
