#include "common/SecretMasking.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>

#include "engine/base/Strings.h"

namespace sg {
namespace {

constexpr std::array kSecretWords{"password", "pwd", "ticket", "session", "token", "idcard", "id_card"};

struct Range {
  size_t begin = 0;
  size_t end = 0;
};

bool isNameCharacter(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

size_t skip(std::string_view text, size_t at, std::string_view characters) {
  return std::min(text.find_first_not_of(characters, at), text.size());
}

/// Where a quoted value ends. Each level of JSON within JSON doubles the backslashes before a quote and adds
/// one, so the value's own quotes have `backslashes` of them and a quote inside it has more.
size_t closingQuote(std::string_view text, size_t at, size_t backslashes) {
  size_t run = 0;
  for (; at < text.size(); ++at) {
    if (text[at] == '"' && run % (2 * backslashes + 2) == backslashes) return at - backslashes;
    run = text[at] == '\\' ? run + 1 : 0;
  }
  return text.size();
}

/// The value that follows a name ending at `at`, without its quotes.
std::optional<Range> valueAfter(std::string_view text, size_t at) {
  at = skip(text, at, "\\\"] ");
  if (at == text.size() || (text[at] != ':' && text[at] != '=')) return std::nullopt;
  at = skip(text, at + 1, " ");

  const size_t quote = skip(text, at, "\\");
  if (quote < text.size() && text[quote] == '"')
    return Range{quote + 1, closingQuote(text, quote + 1, quote - at)};
  const size_t end = std::min(text.find_first_of(" \t\r\n,;&|\\\"{}[]", at), text.size());
  if (end == at) return std::nullopt;
  return Range{at, end};
}

}  // namespace

bool isSecretName(std::string_view name) {
  const std::string lower = toLower(name);
  return std::ranges::any_of(kSecretWords,
                             [&](const char* word) { return lower.find(word) != std::string::npos; });
}

std::string maskSecrets(std::string_view text) {
  std::string masked;
  while (!text.empty()) {
    const size_t nameSize = std::ranges::find_if_not(text, isNameCharacter) - text.begin();
    const bool isSecret = nameSize > 0 && isSecretName(text.substr(0, nameSize));
    if (const auto value = isSecret ? valueAfter(text, nameSize) : std::nullopt) {
      masked.append(text.substr(0, value->begin)).append(kMaskedSecret);
      text.remove_prefix(value->end);
    } else {
      const size_t plain = std::max<size_t>(nameSize, 1);
      masked.append(text.substr(0, plain));
      text.remove_prefix(plain);
    }
  }
  return masked;
}

}  // namespace sg
