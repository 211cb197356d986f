/*
 * Shows the help texts in tabs, some with a table below the text. A click on a tab, and likewise
 * the opening of the popup, goes through `funOnClicked`, which reports the tab to the statistics,
 * builds its content if it is new, and then shows that content alone. The tab number ties things
 * together: it is the rule's id, part of the button's name and the key of the built contents.
 */
#include <algorithm>
#include <map>
#include <string>
#include <string_view>

#include "app/configs/RuleConfig.h"
#include "app/models/st/STManager.h"
#include "app/uikit/effects/ScrollText.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/alert/help/HelpPopups.h"
#include "app/views/alert/help/HelpTables.h"
#include "engine/scene/Label.h"

namespace sg {
namespace {

// Starts at 1 to match the rule ids and the numbers in the button names.
enum Tab { kBasicsTab = 1, kNumbersTab, kExchangeTab };

constexpr float kLineHeight = 30;
constexpr float kGapAboveTable = 10;

std::string buttonOf(int tab) {
  return "btnTab" + std::to_string(tab);
}

NodePtr createTable(int tab, float width) {
  switch (tab) {
    case kNumbersTab: return create<HelpNumberNode>(width);
    case kExchangeTab: return create<HelpRwRateNode>();
    default: return nullptr;
  }
}

/// The text, with the table below it if there is one, scrolling in a window of that size.
NodePtr newScrollTxt(std::string_view text, const NodePtr& table, Size window) {
  const auto label = create<Label>(
      LabelOptions{.text = std::string(text), .color = kHelpTextColor, .dimensions = {window.width, 0}});
  // Must come before the label's height is read for the page size below.
  label->setLineHeight(kLineHeight);
  if (!table) return createScrollText(window, label);

  // Positions count from the bottom, so the table lies at 0 and the text starts above it. A table
  // 200 high puts the text at 210, and with 90 of text the page is 300 high; an empty text adds
  // nothing.
  const float textBottom = table->getContentSize().height + kGapAboveTable;
  const NodePtr page = create();
  page->setContentSize({window.width, textBottom + (text.empty() ? 0 : label->getContentSize().height)});
  page->addChild(table);
  page->addChild(label)->setAnchorPoint({0, 0});
  label->setPosition(0, textBottom);
  return createScrollText(window, page);
}

/// Explains the game in three tabs.
class HelpAlertLayer : public AlertLayerBase {
 public:
  explicit HelpAlertLayer(int firstTab)
      : AlertLayerBase({.layout = "ccs/app/alert/layer_help_alert", .closeSound = "click3"}),
        firstTab_(firstTab) {}

 private:
  void initLayout() override {
    // The handlers keep references to the rules, so `kRuleConfigs` must outlive the popup.
    for (const RuleConfig& rule : kRuleConfigs)
      onClick(buttonOf(rule.id), [this, &rule] { funOnClicked(rule); });
    // Tabs count from 1 and the array from 0, so the rules must be stored in tab order.
    funOnClicked(kRuleConfigs[firstTab_ - 1]);
  }

  void funOnClicked(const RuleConfig& rule) {
    gXKSTMgr->stLEHelpAlertClicked(rule.name);
    if (!helpContents_.contains(rule.id)) helpContents_[rule.id] = addContent(rule);
    // Holds only the tabs opened so far; the button of any other keeps the look that its layout
    // gave it.
    for (const auto& [tab, content] : helpContents_) {
      content->setVisible(tab == rule.id);
      view(buttonOf(tab))->view("imgOn")->setVisible(tab == rule.id);
    }
  }

  Node* addContent(const RuleConfig& rule) {
    Node* panel = view("pnlScroll");
    const Size size = panel->getContentSize();
    Node* content = panel->addChild(newScrollTxt(rule.content, createTable(rule.id, size.width), size));
    content->setAnchorPoint({0, 0});
    return content;
  }

  int firstTab_;
  /// Built when first opened, and kept, so that each tab stays scrolled as it was left.
  std::map<int, Node*> helpContents_;
};

}  // namespace

AlertLayerBase* HelpPopups::showHelpAlert(int tab) {
  // Keeps the later array access in range: 0 opens the first tab and 7 the third.
  return root_.open<HelpAlertLayer>(std::clamp<int>(tab, kBasicsTab, kExchangeTab));
}

}  // namespace sg
