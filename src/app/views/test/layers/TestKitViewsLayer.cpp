/*
 * Lays out a page of card groups, loose cards and effect buttons over a table-coloured floor. The
 * layout runs from back to front: the floor, the groups with tappable cards, the loose cards, then
 * the controls. The buttons share a little state between clicks: a click count for the
 * advertisement button, a handle on the running fountain and a pointer to the backdrop now shown.
 * The page is also the target of its groups and toasts when one reports added cards.
 */
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/configs/ButtonConfig.h"
#include "app/uikit/buttons/ButtonHelper.h"
#include "app/views/home/HomeAdNativeNode.h"
#include "app/views/public/CardNode.h"
#include "app/views/public/GameEffect.h"
#include "app/views/public/GroupNode.h"
#include "app/views/public/SceneBackgroundLayer.h"
#include "app/views/public/SparkEffect.h"
#include "app/views/test/TestPages.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

namespace sg {
namespace {

constexpr float kCardScale = 0.6F;
constexpr int kBackdropZ = -10;
// Lower than kBackdropZ, so that a backdrop put up later covers the table colour and still lies
// behind the cards and buttons.
constexpr int kTableZ = -20;
constexpr Color kTableColor = Color::rgb(0x1f6b4a);

struct SampleGroup {
  std::vector<CardData> cards;
  int type;
  int score;
};

/// The card table's views, the sparks, the scene backgrounds, the home screen's advertisement button and the
/// tweens of `GameEffect`, each working as in play. A card that is tapped is picked and rises in its group.
class TestKitViewsLayer : public TestLayerBase, public GroupNodeDelegate {
 public:
  using TestLayerBase::TestLayerBase;

  void didAddCards(int id) override { toast("加牌到组 " + std::to_string(id)); }

 private:
  void initLayout() override {
    const Size screen = screenSize();
    auto* table = getRootNode()->add<ColorLayer>(kTableColor);
    table->setContentSize(screen);
    table->setLocalZOrder(kTableZ);
    addGroups(screen);
    addLooseCards(screen);
    addControls(screen);
  }

  void addGroups(Size screen) {
    // Type and score are given by hand and not worked out from the cards, so a new sample needs
    // values that agree with its cards. The IDs of colours 1 to 4 here follow (color - 1) * 13 +
    // point, as in 13 + 7 = 20 for colour 2, point 7; the ace with point 14 keeps the ID of point
    // 1.
    const std::vector<SampleGroup> samples{
        {{{.ID = 5, .color = 1, .point = 5},
          {.ID = 3, .color = 1, .point = 3},
          {.ID = 4, .color = 1, .point = 4}},
         5,
         0},
        {{{.ID = 1, .color = 1, .point = 14, .isAce = true},
          {.ID = 27, .color = 3, .point = 1, .isAce = true},
          {.ID = 40, .color = 4, .point = 1, .isAce = true}},
         2,
         15},
        {{{.ID = 53, .color = 5, .point = 16}, {.ID = 108, .color = 5, .point = 17}}, 1, 0},
        {{{.ID = 20, .color = 2, .point = 7, .laiColor = 5}}, 1, 0},
    };
    const float rowHeight = 230;
    for (size_t i = 0; i < samples.size(); ++i) {
      // Each group and its cards share a holder, the group at its bottom.
      auto* holder = getRootNode()->add<Node>();
      // Two groups to a row: the fourth sample, i = 3, gets column 1 and row 1, so its holder
      // stands at x = 20 + 360 = 380 and y = height - 270 - 230.
      const size_t column = i % 2;
      const size_t row = i / 2;
      holder->setPosition(20 + static_cast<float>(column) * 360,
                          screen.height - 270 - static_cast<float>(row) * rowHeight);
      auto* group = holder->add<GroupNode>(static_cast<int>(i) + 1);
      group->setName("group" + std::to_string(i + 1));
      group->setTarget(this);
      group->setScale(kCardScale);
      std::vector<CardNode*> cards;
      for (const CardData& card : samples[i].cards) {
        auto* node = holder->add<CardNode>(kCardScale, std::make_shared<CardData>(card));
        node->setName("card" + std::to_string(card.ID));
        node->showLaiFlag(true);
        makeTappable(*node);
        cards.push_back(node);
      }
      // The cards are already children of the holder, with the same scale as the group, when the
      // group takes them over; its type, score and status are set only after that.
      group->addCards(cards);
      group->resetGroupInfo(samples[i].type, samples[i].score);
      group->resetAddStatus(1);
    }
  }

  /// A card's place is worked out in the group's space, so the cards take the group's scale.
  void makeTappable(CardNode& card) {
    // The listener belongs to the card it refers to. It returns false for moves and ends, for a
    // hidden card and for a touch outside the card, so only a touch that begins on a visible card
    // picks it.
    card.addNodeEventListener([&card](const NodeTouchEvent& touch) {
      if (touch.phase != TouchPhase::kBegan || !card.isRealVisible() ||
          !card.containsWorldPoint(touch.position))
        return false;
      card.onClicked();
      if (GroupNode* group = card.getGroup()) {
        // The target is the group's present x, so the group is not sent to a new place by a tap.
        group->moveToX(group->getPositionX());
        group->resetAddStatus(1);
      }
      return true;
    });
  }

  void addLooseCards(Size screen) {
    const float y = screen.height - 760;
    const std::vector<CardData> loose{{.ID = 12, .color = 1, .point = 12},
                                      {.ID = 26, .color = 2, .point = 13},
                                      {.ID = 60, .color = 1, .point = 6, .laiColor = 5},
                                      {.ID = 54, .color = 5, .point = 17}};
    // These cards stand at x = 70, 160, 250 and 340, and the card back below takes the next step,
    // 430. They get no listener and belong to no group, so a tap does not pick them.
    for (size_t i = 0; i < loose.size(); ++i) {
      auto* card = getRootNode()->add<CardNode>(kCardScale, std::make_shared<CardData>(loose[i]));
      card->setPosition(70 + static_cast<float>(i) * 90, y);
      card->showLaiFlag(false);
    }
    auto* back = getRootNode()->add<CardNode>(kCardScale, std::make_shared<CardData>(CardData{.ID = 1}));
    back->setName("cardBack");
    back->setPosition(430, y);
    back->showBack();
  }

  void addControls(Size screen) {
    const float y = screen.height - 920;
    adButton_ = place(create<HomeAdNativeNode>(), {620, screen.height - 730});
    adButton_->setName("homeAdNative");
    // The first three clicks pass 1, 2 and 3; from the fourth on it is 120 each time, which tries
    // a number of three digits.
    adButton_->setClickedListener([this] { adButton_->updateRedPoint(++adCount_ > 3 ? 120 : adCount_); });

    auto coin = create<Sprite>("#public_gold_mid.png");
    coin->setName("tweenCoin");
    Node* coinNode = place(coin, {620, y});
    // The action is given the same node that runs it, and repeats for as long as the coin is
    // there.
    coinNode->runAction(GameEffect::getMoveToScaleToFadeToActionWithNode({.effectNode = coinNode,
                                                                          .actionTime = 1.2,
                                                                          .startPos = {560, y - 40},
                                                                          .endPos = {660, y + 40},
                                                                          .startScale = 0.4F,
                                                                          .endScale = 1,
                                                                          .isForever = true}));

    // y is captured by value, since the click comes long after this method has returned.
    addButton("火花", {110, y}, [this, y] { burst({110, y + 120}); });
    addButton("喷泉", {290, y}, [this, y] {
      // A second click takes the fountain away and starts nothing. The handle is not reset here:
      // the next click relies on it testing false once its node is gone.
      if (fountain_) return fountain_->removeFromParent();
      fountain_ = place(create<SparkEffect>(SparkEffectParams{.lifeTime = -1,
                                                              .emitRadius = 10,
                                                              .emitMax = 3,
                                                              .emitTime = 0.1,
                                                              .emitLife = 0.8,
                                                              .particleSpeed = 300}),
                        {290, y + 120});
    });
    addButton("场景背景", {110, y - 110}, [this] { showBackdrop(create<SceneBackgroundLayer>()); });
    addButton("主页背景", {290, y - 110}, [this] {
      auto home = create<HomeBackgroundLayer>();
      // Taken before the move below, which leaves home empty.
      homeBackdrop_ = home.get();
      showBackdrop(std::move(home));
    });
    addButton("主页淡出", {470, y - 110}, [this] {
      if (homeBackdrop_) homeBackdrop_->hideGuoduBg();
    });
    addButton("主页淡入", {110, y - 220}, [this] {
      if (homeBackdrop_) homeBackdrop_->showGuoduBg();
    });
    addButton("去掉背景", {290, y - 220}, [this] { showBackdrop(nullptr); });
  }

  // Neighbouring buttons have centres 180 apart, so the width of 160 leaves a gap of 20; a wider
  // button needs new places in addControls.
  void addButton(const char* title, Vec2 centre, std::function<void()> onClick) {
    auto button = ButtonHelper::createButtonWithType(kNewYellowButton, title, {.width = 160});
    button->setClickedListener(std::move(onClick));
    place(button, centre);
  }

  // Unlike the fountain, each burst is a node of its own with its own removal after one second, so
  // quick clicks can overlap.
  void burst(Vec2 at) {
    auto* sparks = place(create<SparkEffect>(), at);
    sparks->performWithDelay([sparks] { sparks->removeFromParent(); }, 1);
  }

  // At most one backdrop is up: the old one goes before the new one is added, and a null layer
  // only takes the old one away.
  void showBackdrop(std::shared_ptr<SceneBackgroundLayer> layer) {
    if (backdrop_) backdrop_->removeFromParent();
    backdrop_ = nullptr;
    if (!layer) homeBackdrop_ = nullptr;
    if (layer) backdrop_ = getRootNode()->addChild(layer, kBackdropZ);
  }

  HomeAdNativeNode* adButton_ = nullptr;
  int adCount_ = 0;
  WeakNode<SparkEffect> fountain_;
  SceneBackgroundLayer* backdrop_ = nullptr;
  HomeBackgroundLayer* homeBackdrop_ = nullptr;
};

}  // namespace

std::shared_ptr<TestLayerBase> createTestKitViewsLayer(const TestEntry& entry) {
  return create<TestKitViewsLayer>(entry);
}

}  // namespace sg
