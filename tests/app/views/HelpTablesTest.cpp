/*
 * Measures two help tables by walking their node trees: where the frame lines of the multiples
 * table stand, and whether each text of the number units table keeps its font size and scale. Both
 * tests put a fresh table on the blank stage and visit its descendants recursively, so the checks
 * don't depend on how deep a line or label is nested.
 */
#include <algorithm>
#include <functional>
#include <vector>

#include "app/views/alert/help/HelpTables.h"
#include "engine/scene/Label.h"
#include "engine/widgets/Panel.h"
#include "support/BlankStage.h"

namespace sg {
namespace {

using HelpTables = BlankStage;

/// The tops of the table's lines that run across it, from the table's bottom.
std::vector<float> ruledAcross(Node& table) {
  std::vector<float> tops;
  const std::function<void(Node&)> visit = [&](Node& node) {
    for (const NodePtr& child : node.getChildren()) {
      // Only a Panel exactly as wide as the table and 2 high counts as a line; the walk still goes
      // into its children afterwards.
      const auto* line = dynamic_cast<Panel*>(child.get());
      if (line && line->getContentSize() == Size{table.getContentSize().width, 2})
        tops.push_back(table.convertToNodeSpace(line->convertToWorldSpace({0, 2})).y);
      visit(*child);
    }
  };
  visit(table);
  return tops;
}

TEST_F(HelpTables, EveryRowOfTheMultiplesIsFramedAboveAndBelowOnItsOwn) {
  auto* table = stage().add<HelpRwRateNode>();
  ASSERT_EQ(table->getContentSize(), (Size{340, 9 * 40}));
  std::vector<float> tops = ruledAcross(*table);
  std::ranges::sort(tops);
  std::vector<float> expected;
  for (int row = 0; row < 9; ++row) {
    // Row 0 gives 2 and 40, row 1 gives 42 and 80, so the list is already in the order of the
    // sorted tops.
    expected.push_back(static_cast<float>(row * 40 + 2));
    expected.push_back(static_cast<float>(row * 40 + 40));
  }
  EXPECT_EQ(tops, expected);
}

TEST_F(HelpTables, EveryTextOfTheNumberUnitsKeepsItsSizeAlsoWhereItIsWide) {
  auto* table = stage().add<HelpNumberNode>(500);
  int texts = 0;
  const std::function<void(Node&)> visit = [&](Node& node) {
    for (const NodePtr& child : node.getChildren()) {
      if (const auto* label = dynamic_cast<Label*>(child.get())) {
        ++texts;
        EXPECT_EQ(label->getFontSize(), 22) << label->getString();
        EXPECT_EQ(label->getScale(), 1) << label->getString();
      }
      visit(*child);
    }
  };
  visit(*table);
  EXPECT_EQ(texts, 19 * 3);
}

}  // namespace
}  // namespace sg
