/*
 * Turns JSON into text and shows it in a scrolling window. The constructor makes the text at once
 * and sets the node's size, which init later reads to build the backdrop, the scroll view and the
 * single label inside it. The text comes from dumpTable and dumpValue, which call each other for
 * nested tables, and the table of readable names decides which keys appear.
 */
#include "app/views/test/TestDumpNode.h"

#include <algorithm>
#include <array>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/views/test/TestLayerBase.h"
#include "engine/base/Strings.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/ScrollView.h"

namespace sg {
namespace {

struct TuningName {
  std::string_view key;
  std::string_view name;
};

constexpr std::array<TuningName, 26> kTuningNames{{
    {"badDrawWeight", "摸牌权重-4较差"},
    {"bestDrawWeight", "摸牌权重-1极好"},
    {"dealCards", "发牌-13张"},
    {"dealControlType", "发牌-控制类型"},
    {"dealCount", "发牌-张数"},
    {"dealId", "发牌-类型"},
    {"dealModelId", "发牌-模型ID"},
    {"dealWinCards", "发牌-预留可胡牌"},
    {"doublePro", "加倍-选择加倍的概率"},
    {"goodDrawWeight", "摸牌权重-2较好"},
    {"isRobotMustGiveup", "机器人-是否必定认输"},
    {"isZhuoji", "翻鸡-是否控制"},
    {"k", "k值"},
    {"level", "ai等级"},
    {"maxPointDouble", "加倍-必加倍最大番数"},
    {"minPointWin", "加倍-不加倍最小番数"},
    {"normalDrawWeight", "摸牌权重-3普通"},
    {"normalKPlayer", "下叫前的参数"},
    {"notBeChowWin", "是否要避免点炮"},
    {"randomDrawWeight", "摸牌权重-5随机"},
    {"robotDealWinCount", "发牌-预留可胡牌张数"},
    {"robotDrawPro", "发牌机器人-摸牌概率"},
    {"robotDrawWinPro", "发牌机器人-自摸概率"},
    {"tingKPlayer", "下叫后的参数"},
    {"uid", "uid"},
    {"zhuojiPro", "翻鸡-控制的概率"},
}};

constexpr Color kBackColor{128, 128, 128};
constexpr Color kBarColor{255, 0, 0};
constexpr float kBarWidth = 4;
constexpr float kBarMargin = 2;
constexpr float kTextSize = 16;
constexpr float kTextMargin = 10;

// The match is exact. The pointer leads into the constant array, so it stays valid; null tells
// dumpTable to drop the key.
const TuningName* findName(std::string_view key) {
  const auto found = std::ranges::find(kTuningNames, key, &TuningName::key);
  return found == kTuningNames.end() ? nullptr : &*found;
}

std::string dumpTable(const Json& table, int depth);

// depth is that of the table holding the value, so a nested table goes one deeper. A string gets
// no quotes around it, but those inside it are escaped: a"b becomes a\"b.
std::string dumpValue(const Json& value, int depth) {
  if (value.is_string()) return replaceAll(value.get<std::string>(), "\"", "\\\"");
  if (value.is_structured()) return dumpTable(value, depth + 1);
  return toJsonText(value);
}

// A list is a table whose keys are its places, which have no names.
std::string dumpTable(const Json& table, int depth) {
  // A list finds no names, so it comes out as a bare line break.
  std::vector<std::string> lines;
  for (const auto& [key, value] : table.items()) {
    const TuningName* name = table.is_object() ? findName(key) : nullptr;
    if (name == nullptr) continue;
    // Depth starts at 1, which gives the outer table no tab. {"dealId":{"level":3}} becomes an
    // empty line, "发牌-类型 = ", and then a tab and "ai等级 = 3".
    lines.push_back(std::string(static_cast<size_t>(depth - 1), '\t') + std::string(name->name) + " = " +
                    dumpValue(value, depth));
  }
  // The order follows the readable names, not the keys. A nested table is part of its parent's
  // entry here and moves with it.
  std::ranges::sort(lines);
  return "\n" + join(lines, "\n");
}

}  // namespace

TestDumpNode::TestDumpNode(Size size, const Json& data) : text_(dump(data) + "\n") {
  setContentSize(size);
}

// A plain value at the top is returned as its own text, without the empty first line.
std::string TestDumpNode::dump(const Json& data) {
  return data.is_structured() ? dumpTable(data, 1) : dumpValue(data, 1);
}

std::shared_ptr<Label> TestDumpNode::newLabel(std::string_view text, float size, Color color,
                                              Size dimensions) {
  return TestLayerBase::newLabel(
      text, size, color,
      {.align = TextAlign::kLeft, .valign = VerticalAlign::kTop, .dimensions = dimensions});
}

void TestDumpNode::init() {
  const Size size = getContentSize();
  add<ColorLayer>(kBackColor)->setContentSize(size);

  auto* view = add<ScrollView>(size);
  view->setName("dumpView");
  view->setAnchorPoint({0, 0});
  view->setBounceEnabled(true);
  view->setScrollBarStyle({.color = kBarColor, .width = kBarWidth, .margin = kBarMargin});

  auto label = newLabel(text_, kTextSize, kBlack, {size.width - kTextMargin, 0});
  label->setName("labDump");
  label->setAnchorPoint({0, 1});
  const float height = label->getContentSize().height;
  // The scrolled content is as tall as the text. The label hangs from its top left corner, so 300
  // of text in a window of 500 is placed at 500, and 900 of text at 900.
  view->setInnerContainerSize({size.width, height});
  // A short text stands at the top of the window.
  label->setPosition(kTextMargin / 2, std::max(height, size.height));
  view->getInnerContainer()->addChild(label);
  view->scrollToTop();
}

}  // namespace sg
