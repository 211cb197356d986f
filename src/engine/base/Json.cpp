/*
 * Parses and writes JSON with nlohmann::json and does the untemplated work of JsonView. A view is
 * a bare pointer into the parsed tree, and every reader tests that pointer and the kind first, so
 * lookups can be chained through absent members. Bools and integers fall back on asNumber, which
 * is where numeric text is accepted and infinities are refused.
 */
#include "engine/base/Json.h"

#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

namespace sg {
namespace {

// Copying and writing a value recurse, so outside text must not choose the depth of the stack.
constexpr int kMaxDepth = 64;
// Just below 2^63, so that a double under it can be cast to int64_t without overflow.
constexpr double kIntegerLimit = 9.2e18;

// Counts open brackets outside strings in one pass, without recursion; syntax is left to the
// parser. 64 levels pass and the 65th is refused.
bool isTooDeep(std::string_view text) {
  int depth = 0;
  bool inText = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') {
      inText = !inText;
    } else if (inText) {
      // Skips the escaped character, so that \" doesn't end the string and bring its brackets into
      // the count.
      if (c == '\\') ++i;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxDepth) return true;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return false;
}

// The end check refuses trailing characters, and from_chars refuses leading white space: "12"
// gives 12, while "12px", " 12" and "" give nothing.
template <class Number>
std::optional<Number> parseNumber(std::string_view text) {
  Number number{};
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, number);
  return error == std::errc{} && end == last ? std::optional(number) : std::nullopt;
}

// Turns 3.0 into 3 at any depth and leaves 3.5 alone. NaN and infinity fail the tests and stay
// floats, as do numbers too large for the cast.
void makeWholeNumbersIntegers(Json& value) {
  if (value.is_structured()) {
    for (Json& child : value) makeWholeNumbersIntegers(child);
  } else if (value.is_number_float()) {
    const auto number = value.get<double>();
    if (number == std::trunc(number) && std::abs(number) < kIntegerLimit)
      value = static_cast<int64_t>(number);
  }
}

}  // namespace

Json parseJson(std::string_view text) {
  if (isTooDeep(text)) return nullptr;
  Json value = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  // With exceptions off, a syntax error comes back as a discarded value, which must not reach
  // callers as if it were data.
  if (value.is_discarded()) return nullptr;
  return value;
}

std::string toJsonText(const Json& value) {
  Json written = value;
  makeWholeNumbersIntegers(written);
  // Without the replace handler, dump throws on invalid UTF-8.
  return written.dump(-1, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

std::optional<int64_t> detail::integerKey(std::string_view key) {
  return parseNumber<int64_t>(key);
}

bool JsonView::present() const {
  return value_ && !value_->is_null();
}

bool JsonView::isObject() const {
  return value_ && value_->is_object();
}

// An empty object passes both this and isObject, and then items() has nothing to walk.
bool JsonView::isList() const {
  return value_ && (value_->is_array() || (value_->is_object() && value_->empty()));
}

bool JsonView::isText() const {
  return value_ && value_->is_string();
}

JsonView JsonView::operator[](std::string_view key) const {
  if (!isObject()) return {};
  const auto member = value_->find(key);
  return member == value_->end() ? JsonView() : JsonView(*member);
}

std::vector<JsonView> JsonView::items() const {
  if (!isList()) return {};
  return {value_->begin(), value_->end()};
}

std::vector<std::pair<std::string, JsonView>> JsonView::members() const {
  std::vector<std::pair<std::string, JsonView>> result;
  if (!isObject()) return result;
  for (const auto& member : value_->items()) result.emplace_back(member.key(), JsonView(member.value()));
  return result;
}

Json JsonView::copy() const {
  return value_ ? *value_ : Json();
}

// Numeric text counts too: "0" is false and "2" is true, but the text "true" is absent.
std::optional<bool> JsonView::asBool() const {
  if (value_ && value_->is_boolean()) return value_->get<bool>();
  const auto number = asNumber();
  return number ? std::optional(*number != 0) : std::nullopt;
}

// The double serves for the range check and for fractions; the exact digits come from the stored
// integer or the text. A double has 53 bits, so "9007199254740993" would lose its last digit
// through it. "2.7" fails the integer parse and falls back to 2.
std::optional<int64_t> JsonView::asInteger() const {
  const auto number = asNumber();
  if (!number || std::abs(*number) >= kIntegerLimit) return std::nullopt;
  if (value_->is_number_integer()) return value_->get<int64_t>();
  const auto truncated = static_cast<int64_t>(*number);
  return isText() ? parseNumber<int64_t>(value_->get_ref<const std::string&>()).value_or(truncated)
                  : truncated;
}

std::optional<double> JsonView::asNumber() const {
  std::optional<double> number;
  if (isText()) {
    number = parseNumber<double>(value_->get_ref<const std::string&>());
  } else if (value_ && value_->is_number()) {
    number = value_->get<double>();
  }
  // from_chars accepts "inf" and "nan", so finiteness is checked here.
  return number && std::isfinite(*number) ? number : std::nullopt;
}

std::optional<std::string> JsonView::asText() const {
  if (isText()) return value_->get<std::string>();
  // Goes through toJsonText so that 5.0 reads "5".
  if (value_ && value_->is_number()) return toJsonText(*value_);
  return std::nullopt;
}

}  // namespace sg
