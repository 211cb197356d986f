/*
 * Shows the rules of the red diamonds as one piece of rich-text markup. `rulesText` builds the
 * whole string, with `keyPhrase` supplying the highlighted parts, and the popup sets it on its
 * label once, when the layout is made.
 */
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "app/uikit/alert/AlertLayerBase.h"
#include "app/uikit/richlabel/RichLabel.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/alert/red/RedPopups.h"

namespace sg {
namespace {

/// A key phrase of the rules, in red and a little larger.
std::string keyPhrase(std::string_view text) {
  return fmt::format("<div fontsize=26 fontcolor=#dd2f36>{}</div>", text);
}

std::string rulesText() {
  // The five placeholders are filled in order, so the phrases below must keep the order of the
  // sentences. Each plain run closes its `div` before a placeholder, because the phrase brings its
  // own. A literal brace added here would have to be doubled for `fmt`.
  return fmt::format(
      "<div fontsize=24 fontcolor=#8b5b11>1. 每次合成出新的最高等级宠物，即可获得</div>{}<div fontsize=24 "
      "fontcolor=#8b5b11>。\n</div>"
      "<div fontsize=24 fontcolor=#8b5b11>2. "
      "每次合成宠物时随机获得</div>{}<div fontsize=24 "
      "fontcolor=#8b5b11>，数量不超过合成出的等级；合成等级须在最高等级的</div>{}"
      "<div fontsize=24 fontcolor=#8b5b11>以内。\n</div>"
      "<div fontsize=24 fontcolor=#8b5b11>3. 注册后</div>{}<div fontsize=24 "
      "fontcolor=#8b5b11>内，每天可免费领取一次</div>{}<div fontsize=24 fontcolor=#8b5b11>。</div>",
      keyPhrase("红钻奖励"), keyPhrase("红钻"), keyPhrase("10级"), keyPhrase("30天"), keyPhrase("红钻礼包"));
}

/// The rules of the red diamonds that the board pays.
class HongzuanRuleAlertLayer : public AlertLayerBase {
 public:
  HongzuanRuleAlertLayer()
      : AlertLayerBase({.layout = "ccs/app/alert/layer_hongzuan_rule_alert", .closeSound = "click3"}) {}

 private:
  void initLayout() override { view<RichLabel>("labRules")->setString(rulesText()); }
};

}  // namespace

AlertLayerBase* RedPopups::showHongzuanRuleAlert() {
  return root_.push<HongzuanRuleAlertLayer>();
}

}  // namespace sg
