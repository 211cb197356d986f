/*
 * Builds two ruled tables for the help from constant arrays: the names of large numbers, and the
 * odds of each multiple. The base class draws the frame and keeps the table's size up to date,
 * while each subclass hands it the column edges and then, in its constructor, adds a header and
 * one row per array entry. The lines are children of their row, so a finished row needs no later
 * change.
 */
#include "app/views/alert/help/HelpTables.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/scene/Label.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Panel.h"

namespace sg {
namespace {

constexpr float kFontSize = 22;
constexpr float kLineWidth = 2;
constexpr Color kLineColor = Color::rgb(0x14214c, 56);
constexpr float kLastColumnX = 140;

struct NumberUnit {
  std::string_view name;
  std::string_view pinyin;
  std::string_view description;
};

constexpr NumberUnit kNumberConfigs[] = {
    {"万", "[wàn]", "即10的4次方"},
    {"亿", "[yì]", "=10000万，即10的8次方"},
    {"兆", "[zhào]", "=10000亿，即10的12次方"},
    {"京", "[jīng]", "=10000兆，即10的16次方"},
    {"垓", "[gāi]", "=10000京，即10的20次方"},
    {"秭", "[zǐ]", "=10000垓，即10的24次方"},
    {"穰", "[ráng]", "=10000秭，即10的28次方"},
    {"沟", "[gōu]", "=10000穰，即10的32次方"},
    {"涧", "[jiàn]", "=10000沟，即10的36次方"},
    {"正", "[zhèng]", "=10000涧，即10的40次方"},
    {"载", "[zǎi]", "=10000正，即10的44次方"},
    {"极", "[jí]", "=10000载，即10的48次方"},
    {"恒", "[héng]", "=10000极，即10的52次方，全称“恒河沙”"},
    {"阿", "[ā]", "=10000恒，即10的56次方，全称“阿僧祗[qí]”"},
    {"那", "[nà]", "=10000阿，即10的60次方，全称“那由他”"},
    {"思", "[sī] ", "=10000那，即10的64次方，全称“不可思议”"},
    {"量", "[liàng]", "=10000思，即10的68次方，全称“无量”"},
    {"数", "[shù]", "=10000量，即10的72次方，全称“大数”"},
};

struct MultipleOdds {
  int multiple;
  int percent;
};

// The percentages add up to 100, and each also sets the length of its row's bar.
constexpr MultipleOdds kRwRateConfigs[] = {{3, 28}, {4, 23}, {5, 16}, {6, 10},
                                           {7, 8},  {8, 6},  {9, 5},  {10, 4}};

LabelOptions tableText(std::string_view text) {
  return {.text = std::string(text), .size = kFontSize, .color = kHelpTextColor};
}

void addLine(Node& row, Rect box) {
  auto* line = row.add<Panel>();
  line->setBackgroundColor(kLineColor);
  line->setAnchorPoint({0, 0});
  line->setContentSize(box.size());
  line->setPosition(box.origin());
}

}  // namespace

HelpTableNode::HelpTableNode(std::vector<float> edges) : edges_(std::move(edges)), rows_(add<Node>()) {}

// Rows hang at negative heights under rows_, and only rows_ is raised as the table grows. With
// rows of 40, the first is put at -20 under a rows_ at 40, so it stands at 20; after the second,
// rows_ is at 80 and the first stands at 60 without having been moved.
Node* HelpTableNode::addRow(float height) {
  const float width = edges_.back();
  const float heightAbove = getContentSize().height;
  Node* row = rows_->add<Node>();
  row->setPositionY(-heightAbove - height / 2);
  // Each row is framed on its own, so two lines run between neighbours.
  addLine(*row, {0, height / 2 - kLineWidth, width, kLineWidth});
  addLine(*row, {0, -height / 2, width, kLineWidth});
  // The last edge equals the table's width, so its line is pulled in to stay inside: at a width of
  // 400 it starts at 398.
  for (const float x : edges_)
    addLine(*row, {std::min(x, width - kLineWidth), -height / 2, kLineWidth, height});

  setContentSize({width, heightAbove + height});
  rows_->setPositionY(heightAbove + height);
  return row;
}

// Needs an edge on either side, so the column must be below the number of edges less one. With
// edges 0, 60, 140 and 400, column 1 is centred at 100.
Label* HelpTableNode::addText(Node& row, size_t column, std::string_view text) const {
  auto* label = row.add<Label>(tableText(text));
  label->setPositionX((edges_[column] + edges_[column + 1]) / 2);
  return label;
}

void HelpTableNode::addHeader(std::initializer_list<std::string_view> titles) {
  Node* row = addRow();
  size_t column = 0;
  for (const std::string_view title : titles) addText(*row, column++, title)->enableBold();
}

HelpNumberNode::HelpNumberNode(float width) : HelpTableNode({0, 60, kLastColumnX, width}) {
  constexpr float kIndent = 10;
  constexpr float kRoomAroundText = 6;
  addHeader({"名称", "拼音", "数量级"});
  for (const NumberUnit& unit : kNumberConfigs) {
    // The text is laid out before its row exists, because its height decides the row's. At the
    // default width it has 240 to fill; a text 60 high gets a row of 66, and one of up to 34 keeps
    // the usual 40.
    const auto description = create<Label>(tableText(unit.description));
    description->setDimensions({width - kLastColumnX - 2 * kIndent, 0});
    description->setAnchorPoint({0, 0.5});
    description->setPositionX(kLastColumnX + kIndent);

    Node* row = addRow(std::max(kRowHeight, description->getContentSize().height + kRoomAroundText));
    addText(*row, 0, unit.name);
    addText(*row, 1, unit.pinyin);
    row->addChild(description);
  }
}

HelpRwRateNode::HelpRwRateNode() : HelpTableNode({0, kLastColumnX, 340}) {
  constexpr float kBarIndent = 6;
  constexpr Size kFullBar{200, 32};
  addHeader({"翻倍倍数", "概率%"});
  for (const MultipleOdds& odds : kRwRateConfigs) {
    Node* row = addRow();
    // The bar is added before the texts, so that the percentage is drawn over it. Its width is a
    // share of 200: 28 percent gives 56.
    auto* bar = row->add<ImageView>("#alert_rule_ratebg.png");
    bar->setContentSize({kFullBar.width * static_cast<float>(odds.percent) / 100, kFullBar.height});
    bar->setAnchorPoint({0, 0.5});
    bar->setPosition(kLastColumnX + kBarIndent, kLineWidth / 2);
    addText(*row, 0, std::to_string(odds.multiple));
    addText(*row, 1, std::to_string(odds.percent) + "%");
  }
}

}  // namespace sg
