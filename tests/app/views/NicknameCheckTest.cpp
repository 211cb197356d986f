/*
 * Runs names through findNicknameFault and compares the message of the first broken rule, or no
 * message for a good name. The cases are chosen so that several break two rules at once, which
 * pins the order of the rules.
 */
#include <optional>
#include <string>

#include "app/models/sensitive/SensitiveWordManager.h"
#include "app/views/alert/account/NicknameCheck.h"
#include "support/BlankStage.h"

namespace sg {
namespace {

// Null stands for a name without fault and is turned into std::nullopt in the comparison.
constexpr const char* kPass = nullptr;
constexpr const char* kEmpty = "昵称不能为空";
constexpr const char* kSign = "昵称含有标点符号，请重新输入";
constexpr const char* kBanned = "昵称含有敏感词，请重新输入";
constexpr const char* kWide = "昵称不能超过14个字节（七个汉字），请重新输入";
constexpr const char* kSpace = "昵称中不能包含空格";
constexpr const char* kLineFeed = "昵称中不能包含换行符";
constexpr const char* kDefault = "自定义昵称不能采用：玩家+数字";

/// The filter is a manager, so it needs the game's bus.
class NicknameCheck : public BlankStage {};

// The order shows in the doubles: "a.b" fails for its sign before its banned word, four times "坏蛋"
// (16 bytes) for the word before the width, and "八个汉字的名 字呀" for the width before the space. A
// Chinese character counts 2, so seven make 14 and pass.
TEST_F(NicknameCheck, TheFirstFailingRuleDecides) {
  SensitiveWordManager filter;
  filter.setWordList({"坏蛋", "a.b", ""});
  const struct {
    const char* name;
    const char* fault;
  } cases[] = {
      {"", kEmpty},
      {" \t\n ", kEmpty},
      {"七个汉字的名字", kPass},
      {"八个汉字的名字呀", kWide},
      {"abcdefghijklmn", kPass},
      {"abcdefghijklmno", kWide},
      {"  枪王小明  ", kPass},
      {"枪王.小明", kSign},
      {"枪王，小明", kPass},
      {"枪王_7", kSign},
      {"a.b", kSign},
      {"小坏蛋", kBanned},
      {"坏蛋 a", kBanned},
      {"坏蛋坏蛋坏蛋坏蛋", kBanned},
      {"枪王 小明", kSpace},
      {"枪王\n小明", kLineFeed},
      {"枪王\t小明", kPass},
      {"八个汉字的名 字呀", kWide},
      {"玩家", kPass},
      {"玩家123", kDefault},
      {"玩家0x1F", kDefault},
      {"玩家1e5", kDefault},
      {"玩家小明", kPass},
      {"玩家12a", kPass},
      {"我是玩家123", kPass},
  };
  for (const auto& [name, fault] : cases) {
    EXPECT_EQ(findNicknameFault(name, filter), fault ? std::optional<std::string>(fault) : std::nullopt)
        << name;
  }
}

}  // namespace
}  // namespace sg
