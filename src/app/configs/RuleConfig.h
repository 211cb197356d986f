/*
 * Holds the help popup's tabs as a compile-time table, where each row gives a number, a title and
 * a body.
 */
#pragma once

#include <array>
#include <string_view>

namespace sg {

/// One tab of the help popup.
struct RuleConfig {
  int id = 0;
  std::string_view name;
  // Line breaks are part of the text; adjacent literals in the table join into one string.
  std::string_view content;
};

inline constexpr std::array<RuleConfig, 3> kRuleConfigs{{
    {1, "基本玩法",
     "1、两把低等级的枪械可以合成一把更高等级的枪械，战斗力和金币产出都会随之提升。\n"
     "2、点击战斗区域可以加快战斗速度。\n"
     "3、训练可以提升战斗属性，坚持每天训练才能越来越强。"},
    {2, "计数单位", ""},
    {3, "点石成金",
     "1、25钻石能兑换到的金币即为兑换比例，比例随等级提升。\n"
     "2、每个兑换档位获得多倍奖励的概率和倍数各不相同。\n"
     "3、十连兑换有30%的概率触发暴击，暴击倍数的概率如下："},
}};

}  // namespace sg
