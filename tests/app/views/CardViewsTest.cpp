/*
 * Checks single cards and the groups that gather them. A card shows its face from its data; a
 * group sorts the cards it is given, works out its width and colour, and places them in its own
 * parent. Type and score are set from outside and decide the group's label and frame colour. The
 * fixture is also the groups' delegate and records the id each add button reports.
 */
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/views/public/CardNode.h"
#include "app/views/public/GroupNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "support/BlankStage.h"
#include "support/EngineFixture.h"

namespace sg {
namespace {

class CardViews : public BlankStage, public GroupNodeDelegate {
 protected:
  void didAddCards(int id) override { added.push_back(id); }

  // Every card gets its own copy of the data, so a group may change a card's point without
  // touching another card.
  CardNode* card(CardData data) { return stage().add<CardNode>(1, std::make_shared<CardData>(data)); }

  static std::string faceOf(CardNode& card) {
    return card.view<Sprite>("imgSprite")->getSpriteFrame().source;
  }
  static std::string frameOf(GroupNode& group, const char* part) {
    return group.view<Sprite>(part)->getSpriteFrame().source;
  }

  std::vector<int> added;
};

TEST_F(CardViews, ACardShowsItsFaceAndItsMarksOnlyAsAWildcard) {
  // Faces repeat after 54: 60 shows picture 6, as 60 - 54 = 6, while 54 keeps its own.
  EXPECT_EQ(faceOf(*card({.ID = 60})), "#card-6.png");
  EXPECT_EQ(faceOf(*card({.ID = 54})), "#card-54.png");
  CardNode* blank = stage().add<CardNode>();
  EXPECT_FALSE(blank->isVisible());
  blank->resetData(std::make_shared<CardData>(CardData{.ID = 7}));
  EXPECT_TRUE(blank->isVisible());

  struct Case {
    int laiColor;
    int point;
    bool flag;
    bool first;
    bool second;
  };
  // The flag picks which of the two marks shows. Point 14 or colour 4 shows neither, even with the
  // flag set.
  for (const Case& item : {Case{5, 7, true, true, false}, Case{5, 7, false, false, true},
                           Case{5, 14, true, false, false}, Case{4, 7, true, false, false}}) {
    CardNode* wild = card({.ID = 7, .point = item.point, .laiColor = item.laiColor});
    wild->showLaiFlag(item.flag);
    EXPECT_EQ(wild->view("imgLaizi1")->isVisible(), item.first) << item.laiColor << "/" << item.point;
    EXPECT_EQ(wild->view("imgLaizi2")->isVisible(), item.second) << item.laiColor << "/" << item.point;
  }

  CardNode* scaled = stage().add<CardNode>(0.5F, std::make_shared<CardData>(CardData{.ID = 1}));
  EXPECT_FLOAT_EQ(scaled->getScale(), 0.5F);
  EXPECT_THAT(scaled->getOffsetPos(), IsAt(-11.75F, -11.75F));
  scaled->showBack();
  EXPECT_TRUE(scaled->view("imgBack")->isVisible());
  scaled->showFront();
  EXPECT_FALSE(scaled->view("imgBack")->isVisible());
}

TEST_F(CardViews, AGroupSortsItsCardsAndLaysThemOutInItsParent) {
  auto* group = stage().add<GroupNode>(3);
  group->setPosition(100, 400);
  CardNode* two = card({.ID = 2, .color = 1, .point = 2});
  CardNode* ace = card({.ID = 1, .color = 1, .point = 14, .isAce = true});
  CardNode* seven = card({.ID = 46, .color = 4, .point = 7});
  group->addCards({two, seven});
  EXPECT_EQ(group->addCard(ace), ace);

  // Outside a group the ace counts 14. Joining one makes it 1, so it sorts before the two although
  // it was added last.
  EXPECT_EQ(ace->getData()->point, 1);
  ASSERT_EQ(group->getCardCount(), 3);
  EXPECT_EQ(group->getCardNodes()[0].get(), ace);
  EXPECT_EQ(group->getCardNodes()[2].get(), seven);
  EXPECT_EQ(ace->getGroup(), group);
  // Cards stand 40 apart with 74 on either side: 74 + 2 * 40 + 74 = 228. With the seven gone, one
  // gap fewer leaves 188. The frame is 4 wider than the group.
  EXPECT_EQ(group->getContentSize(), (Size{228, 48}));
  EXPECT_EQ(group->view("img_group")->getContentSize(), (Size{232, 48}));
  EXPECT_EQ(group->getGroupColor(), 0) << "a seven of another suit";

  // A picked card stands 21 higher; both count Y once more, as the group sits at 400 in its parent.
  seven->onClicked();
  group->moveToX(50);
  EXPECT_THAT(ace->getPosition(), IsAt(50 + 74, 400 + 400 - 18));
  EXPECT_THAT(seven->getPosition(), IsAt(50 + 154, 400 + 400 + 3));
  EXPECT_EQ(seven->getLocalZOrder(), 3);

  group->delCard(seven);
  EXPECT_EQ(seven->getGroup(), nullptr);
  EXPECT_EQ(group->getGroupColor(), 1);
  EXPECT_EQ(group->getContentSize(), (Size{188, 48}));

  // Hands back the removed cards and clears the group each of them points to. The group then hides
  // and shrinks to nothing.
  const GroupNode::CardNodes removed = group->delAllCards();
  EXPECT_EQ(removed.size(), 2U);
  EXPECT_EQ(ace->getGroup(), nullptr);
  EXPECT_FALSE(group->isVisible());
  EXPECT_EQ(group->getContentSize(), (Size{0, 0}));
  EXPECT_EQ(group->getType(), 1);
}

TEST_F(CardViews, AGroupsFrameAndLabelFollowItsKindAndScore) {
  auto* group = stage().add<GroupNode>(1);
  std::vector<CardNode*> three{card({.ID = 3, .color = 1, .point = 3}),
                               card({.ID = 4, .color = 1, .point = 4}),
                               card({.ID = 5, .color = 1, .point = 5})};
  group->addCards(three);
  struct Case {
    int type;
    int score;
    const char* text;
    const char* colour;
  };
  // A score is added in brackets, and type 1 without a score reads as jokers in green rather than
  // as invalid in red.
  for (const Case& item :
       {Case{4, 0, "Sequence", "green"}, Case{5, 0, "PureSequence", "green"}, Case{3, 0, "Set", "blue"},
        Case{2, 15, "Set(15)", "yellow"}, Case{1, 8, "Invalid(8)", "red"}, Case{1, 0, "JOKERS", "green"}}) {
    group->resetGroupInfo(item.type, item.score);
    EXPECT_EQ(group->getTypeText(), item.text);
    EXPECT_EQ(frameOf(*group, "img_group"), std::string("#bg-cardgroup-") + item.colour + ".png")
        << item.text;
    EXPECT_EQ(frameOf(*group, "img_add"), std::string("#btn-cardgroup-") + item.colour + ".png") << item.text;
  }
  EXPECT_EQ(group->getScore(), 0);
  EXPECT_EQ(group->getGroupColor(), 1);

  auto* single = stage().add<GroupNode>(2);
  single->addCard(card({.ID = 9}));
  // A single card has no label. Type 2 with 15 gives it a red frame, where the group of three
  // above turned yellow.
  single->resetGroupInfo(2, 15);
  EXPECT_EQ(single->getTypeText(), "");
  EXPECT_EQ(frameOf(*single, "img_group"), "#bg-cardgroup-red.png");
  single->resetGroupInfo(2, 0);
  EXPECT_EQ(frameOf(*single, "img_group"), "#bg-cardgroup-green.png");
}

TEST_F(CardViews, TheAddButtonShowsWhileNoCardIsPickedAndTellsTheTarget) {
  auto* group = stage().add<GroupNode>(7);
  group->setTarget(this);
  group->setPosition(200, 700);
  CardNode* first = card({.ID = 3, .color = 1, .point = 3});
  group->addCards({first, card({.ID = 4, .color = 1, .point = 4})});
  EXPECT_FALSE(group->view("btn_add")->isVisible());

  // Status 0 keeps the button hidden even with no card picked; 2 shows it, unless a card is
  // picked.
  group->resetAddStatus(0);
  EXPECT_FALSE(group->view("btn_add")->isVisible());
  group->resetAddStatus(2);
  ASSERT_TRUE(group->view("btn_add")->isVisible());
  player.step();
  // The tap is aimed at the button's centre on the stage, so it takes the same way as a player's
  // touch. The id that arrives is the 7 the group was made with.
  const Vec2 button = group->view("btn_add")->getWorldBoundingBox().center();
  player.tap(fmt::format("{},{}", button.x, button.y));
  EXPECT_THAT(added, testing::ElementsAre(7));

  first->onClicked();
  group->moveToX(200);
  group->resetAddStatus(2);
  EXPECT_FALSE(group->view("btn_add")->isVisible());
  first->returnBack();
  group->moveToX(200);
  group->resetAddStatus(2);
  EXPECT_TRUE(group->view("btn_add")->isVisible());

  group->reset();
  EXPECT_FALSE(group->view("btn_add")->isVisible());
  EXPECT_FALSE(group->isVisible());
  EXPECT_EQ(first->getGroup(), group) << "reset lets go without telling the cards";
}

}  // namespace
}  // namespace sg
