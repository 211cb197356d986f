#include "app/views/alert/account/NicknameCheck.h"

#include <algorithm>
#include <cstdlib>

#include "app/models/sensitive/SensitiveWordManager.h"
#include "app/utils/text/Characters.h"
#include "engine/base/Strings.h"

namespace sg {
namespace {

constexpr std::string_view kDefaultNamePrefix = "玩家";

/// One of the ASCII signs; full-width ones are allowed.
bool isAsciiPunctuation(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte >= '!' && byte <= '~' && !(byte >= '0' && byte <= '9') && !(byte >= 'a' && byte <= 'z') &&
         !(byte >= 'A' && byte <= 'Z');
}

/// The length of the character that starts with this byte; a stray byte stands alone.
size_t characterLength(unsigned char first) {
  if (first >= 192 && first <= 223) return 2;
  if (first >= 224 && first <= 239) return 3;
  if (first >= 240 && first <= 247) return 4;
  return 1;
}

std::optional<std::string> findBlankFault(std::string_view name) {
  for (size_t at = 0; at < name.size(); at += characterLength(static_cast<unsigned char>(name[at]))) {
    if (name[at] == ' ') return "昵称中不能包含空格";
    if (name[at] == '\n') return "昵称中不能包含换行符";
  }
  return std::nullopt;
}

/// A name the game would have given: "玩家" and then a number as a number reader takes it.
bool looksLikeDefaultName(std::string_view name) {
  if (!name.starts_with(kDefaultNamePrefix) || name.size() == kDefaultNamePrefix.size()) return false;
  const std::string rest(name.substr(kDefaultNamePrefix.size()));
  char* end = nullptr;
  std::strtod(rest.c_str(), &end);
  return end != rest.c_str() && *end == '\0';
}

}  // namespace

std::optional<std::string> findNicknameFault(std::string_view typed, SensitiveWordManager& filter) {
  const std::string_view name = trim(typed);
  if (name.empty()) return "昵称不能为空";
  if (std::ranges::any_of(name, isAsciiPunctuation)) return "昵称含有标点符号，请重新输入";
  if (filter.checkWord(name)) return "昵称含有敏感词，请重新输入";
  if (getNicknameCharCount(name, kNicknameMaxUnits).units > kNicknameMaxUnits) {
    return "昵称不能超过14个字节（七个汉字），请重新输入";
  }
  if (auto fault = findBlankFault(name)) return fault;
  if (looksLikeDefaultName(name)) return "自定义昵称不能采用：玩家+数字";
  return std::nullopt;
}

}  // namespace sg
