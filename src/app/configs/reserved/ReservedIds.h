#pragma once

#include <array>
#include <string_view>

namespace sg {

// Ids that the operator's games share, and that this one does not read.
enum class NetQuality { kNetInvalid = 0, kNetGoodDelay = 1, kNetBadDelay = 3 };

enum class SettingTab { kSetting = 1, kRules, kProblems, kAbout };

enum class SourceId { kRmb = 2, kAchievement, kTask, kTreasure, kSaleItem, kRelief, kGame, kSign, kMerge };

inline constexpr int Diamond2GoldPrice = 100;

struct Adornment {
  int id;
  std::string_view name;
  int type;
};

inline constexpr std::array<Adornment, 8> AdornConfig{{
    {3101, "jz_huangbs", 1},
    {3102, "jz_lanbs", 1},
    {3103, "jz_zuan", 1},
    {3104, "jz_qinglong", 1},
    {3105, "jz_jin", 1},
    {3201, "ws_chibang", 2},
    {3202, "ws_kulou", 2},
    {3203, "ws_long", 2},
}};

}  // namespace sg
