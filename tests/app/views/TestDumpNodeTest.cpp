/*
 * Checks how JSON becomes indented lines and how those lines sit in a scrolling view. The text
 * rules are tested on the static dump() alone, without a stage. The layout tests put a node on the
 * blank stage, let one step pass and then measure its "labDump" and "dumpView" descendants in
 * world coordinates.
 */
#include <string>

#include <nlohmann/json.hpp>

#include "app/views/test/TestDumpNode.h"
#include "engine/scene/Label.h"
#include "engine/widgets/ScrollView.h"
#include "support/BlankStage.h"

namespace sg {
namespace {

TEST(TestDumpNode, NamedKeysBecomeSortedLinesAndTablesWithinGoOneTabDeeper) {
  // Lines sort by the name shown, not by the key: "level" comes before "k" because "ai等级" sorts
  // before "k值". A key without a name, such as "seat", is left out. A table with nothing to show
  // still yields a newline, which is why the list leaves an empty line after its name.
  const struct {
    const char* data;
    const char* text;
  } cases[] = {
      {R"({})", "\n"},
      {R"({"level": 3, "k": 0.5, "seat": 2})", "\nai等级 = 3\nk值 = 0.5"},
      {R"({"uid": "say \"hu\""})", "\nuid = say \\\"hu\\\""},
      {R"({"isZhuoji": true, "dealId": null})", "\n发牌-类型 = null\n翻鸡-是否控制 = true"},
      {R"({"level": 1, "normalKPlayer": {"k": 2, "seat": 9}})", "\nai等级 = 1\n下叫前的参数 = \n\tk值 = 2"},
      {R"({"tingKPlayer": {"normalKPlayer": {"k": 1}}})",
       "\n下叫后的参数 = \n\t下叫前的参数 = \n\t\tk值 = 1"},
      // A list's places have no names.
      {R"({"dealCards": [11, 12], "dealCount": 13})", "\n发牌-13张 = \n\n发牌-张数 = 13"},
  };
  for (const auto& c : cases) EXPECT_EQ(TestDumpNode::dump(parseJson(c.data)), c.text) << c.data;
}

class TestDumpNodeOnStage : public BlankStage {
 protected:
  // The step after placing gives the node a frame before a test measures it.
  TestDumpNode* show(const Json& data) {
    auto* node = stage().add<TestDumpNode>(Size{400, 300}, data);
    node->setPosition(160, 400);
    player.step();
    return node;
  }
};

TEST_F(TestDumpNodeOnStage, AShortTextStandsAtTheTopAndALongOneScrolls) {
  TestDumpNode* shortOne = show(parseJson(R"({"level": 3, "k": 0.5})"));
  const auto* label = static_cast<Label*>(shortOne->findDescendant("labDump"));
  ASSERT_NE(label, nullptr);
  // The label's text is that of dump() with one more newline at its end.
  EXPECT_EQ(label->getString(), "\nai等级 = 3\nk值 = 0.5\n");
  const Rect view = shortOne->findDescendant("dumpView")->getWorldBoundingBox();
  EXPECT_NEAR(label->getWorldBoundingBox().maxY(), view.maxY(), 0.5);
  // Both nodes take the same place, so the first leaves before the second is measured and dragged.
  shortOne->removeFromParent();

  Json many;
  for (int k = 0; k < 40; ++k) many["normalKPlayer"]["k"] = k, many["tingKPlayer"]["level"] = k;
  for (const char* key : {"badDrawWeight",     "bestDrawWeight",    "dealCount",        "dealId",
                          "dealModelId",       "doublePro",         "goodDrawWeight",   "level",
                          "maxPointDouble",    "minPointWin",       "normalDrawWeight", "randomDrawWeight",
                          "robotDealWinCount", "robotDrawPro",      "robotDrawWinPro",  "uid",
                          "zhuojiPro",         "isRobotMustGiveup", "dealControlType",  "notBeChowWin"})
    many[key] = "一个很长的参数值，让文字换行";
  TestDumpNode* longOne = show(many);
  player.snapshot("debug-dump");
  auto* scroll = static_cast<ScrollView*>(longOne->findDescendant("dumpView"));
  const Node* text = longOne->findDescendant("labDump");
  EXPECT_GT(text->getContentSize().height, 300);
  // The inner container is exactly as tall as the text, so scrolling ends where the text does.
  EXPECT_FLOAT_EQ(scroll->getInnerContainer()->getContentSize().height, text->getContentSize().height);
  EXPECT_NEAR(text->getWorldBoundingBox().maxY(), scroll->getWorldBoundingBox().maxY(), 0.5);
  // The drag covers 200 units, and after a second more than 50 must still be scrolled; a view that
  // springs back to its top fails here.
  player.drag("360,560", "360,760");
  player.wait(1);
  EXPECT_GT(scroll->getScrolled().y, 50);
}

TEST_F(TestDumpNodeOnStage, ItsLabelsAreInTheSystemsFace) {
  // The test can't ask a label for its face, so it tells faces apart by the width they give the
  // same text.
  const std::string text = "ai等级 = 3, k值 = 0.5";
  const float system =
      Label(LabelOptions{.text = text, .font = {}, .isSystemFont = true, .size = 16}).getContentSize().width;
  ASSERT_NE(Label(LabelOptions{.text = text, .size = 16}).getContentSize().width, system)
      << "the game's font file and the system's face would not tell apart";
  EXPECT_FLOAT_EQ(TestDumpNode::newLabel(text, 16)->getContentSize().width, system);
}

}  // namespace
}  // namespace sg
