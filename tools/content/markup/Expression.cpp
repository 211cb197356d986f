/*
 * Replaces each {expression} in a text by its value, computed against a chain of scopes. The text
 * between the braces goes to a recursive descent evaluator, where comparison calls sum, sum calls
 * product and product calls operand, so the tighter operators are applied first. There is no
 * syntax tree: values are worked out while the text is read. A mistake throws
 * std::invalid_argument.
 */
#include "content/markup/Expression.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "content/markup/Words.h"
#include "text/Cursor.h"

namespace sg::tools {
namespace {

/// Values are texts; an operator that needs a number reads one from the text.
using Value = std::string;

[[noreturn]] void refuse(const std::string& why) {
  throw std::invalid_argument(why);
}

double numberOf(const Value& value) {
  const auto number = toNumber(value);
  if (!number) refuse(fmt::format("\"{}\" is not a number", value));
  return *number;
}

int channelOf(const Value& color, int channel) {
  if (color.size() != 7 || color[0] != '#') refuse(fmt::format("\"{}\" is not a colour #rrggbb", color));
  return std::stoi(color.substr(1 + channel * 2, 2), nullptr, 16);
}

// Moves each colour of the list toward a single one and returns a list of the same length. A share
// of 0.5 from #000000 to #ffffff gives 127.5, rounded to 128, so #808080. A share outside 0 to 1
// can overshoot, and the clamp keeps each channel at two hex digits.
Value mix(const Value& colors, const Value& toward, double share) {
  Value mixed;
  for (const Value& color : splitWords(colors)) {
    mixed += mixed.empty() ? "#" : " #";
    for (int channel = 0; channel < 3; ++channel) {
      const double level = std::lerp(channelOf(color, channel), channelOf(toward, channel), share);
      mixed += fmt::format("{:02x}", std::clamp(std::lround(level), 0L, 255L));
    }
  }
  return mixed;
}

Value pick(const Value& list, double index) {
  const auto words = splitWords(list);
  if (words.empty()) refuse("nothing to pick from");
  const long count = std::ssize(words);
  // The remainder of a negative number is negative in C++, hence the second step: with three
  // words, index -1 gives -1, then 2, the last word.
  return words[(static_cast<long>(std::floor(index)) % count + count) % count];
}

// The same seed gives the same value. Subtracting the floor leaves the fraction, for negative
// numbers too: -2.25 becomes 0.75.
double noise(double seed) {
  const double scattered = std::sin(seed * 12.9898 + 4.1) * 43758.5453;
  return scattered - std::floor(scattered);
}

Value callFunction(std::string_view name, const std::vector<Value>& arguments) {
  constexpr double kDegree = std::numbers::pi / 180;
  const auto is = [&](std::string_view known, size_t count) {
    return name == known && arguments.size() == count;
  };
  const auto number = [&](size_t index) { return numberOf(arguments[index]); };
  if (is("sin", 1)) return toText(std::sin(number(0) * kDegree));
  if (is("cos", 1)) return toText(std::cos(number(0) * kDegree));
  if (is("floor", 1)) return toText(std::floor(number(0)));
  if (is("abs", 1)) return toText(std::abs(number(0)));
  if (is("noise", 1)) return toText(noise(number(0)));
  if (is("min", 2)) return toText(std::min(number(0), number(1)));
  if (is("max", 2)) return toText(std::max(number(0), number(1)));
  if (is("pick", 2)) return pick(arguments[0], number(1));
  // Both branches were evaluated with the arguments, so a mistake in the one not chosen still
  // throws.
  if (is("if", 3)) return arguments[isTrue(arguments[0]) ? 1 : 2];
  if (is("mix", 3)) return mix(arguments[0], arguments[1], number(2));
  refuse(fmt::format("no function {} takes {} argument(s)", name, arguments.size()));
}

/// Evaluates one expression by recursive descent.
class Evaluator : Cursor {
 public:
  Evaluator(std::string_view text, const Scope& scope) : Cursor(text), scope_(scope) {}

  Value evaluate() {
    Value value = comparison();
    // Pads with zeros on the left: the value 7 with ":3" becomes 007. A longer text is not cut.
    if (accept(":")) value = fmt::format("{:0>{}}", value, static_cast<int>(numberOf(word())));
    if (!atEnd()) refuse(fmt::format("unexpected \"{}\"", rest()));
    return value;
  }

 private:
  Value comparison() {
    Value left = sum();
    // Equality compares texts, while the orderings below need numbers.
    if (accept("==")) return toText(left == sum());
    if (accept("!=")) return toText(left != sum());
    // The two-character signs are tried first; otherwise "<" would match the start of "<=" and
    // leave the "=" behind.
    if (accept("<=")) return toText(numberOf(left) <= numberOf(sum()));
    if (accept(">=")) return toText(numberOf(left) >= numberOf(sum()));
    if (accept("<")) return toText(numberOf(left) < numberOf(sum()));
    if (accept(">")) return toText(numberOf(left) > numberOf(sum()));
    return left;
  }

  // The loop works from the left: 10 - 4 - 3 is 6 - 3.
  Value sum() {
    Value value = product();
    while (const char sign = acceptOneOf("+-")) value = calculate(value, sign, product());
    return value;
  }

  Value product() {
    Value value = operand();
    while (const char sign = acceptOneOf("*/%")) value = calculate(value, sign, operand());
    return value;
  }

  static Value calculate(const Value& leftValue, char sign, const Value& rightValue) {
    const double left = numberOf(leftValue);
    const double right = numberOf(rightValue);
    if (sign == '+') return toText(left + right);
    if (sign == '-') return toText(left - right);
    if (sign == '*') return toText(left * right);
    if (right == 0) refuse("division by zero");
    // The result of fmod keeps the sign of the left side, so -7 % 3 is -1.
    return toText(sign == '/' ? left / right : std::fmod(left, right));
  }

  Value operand() {
    if (accept("-")) return toText(-numberOf(operand()));
    if (accept("#")) return "#" + word();
    if (accept("'")) return quoted();
    if (accept("(")) {
      Value value = comparison();
      expect(")");
      return value;
    }
    const std::string name = word();
    // Numbers are made of word characters too and are tried first, so a variable named like a
    // number cannot be read.
    if (const auto number = toNumber(name)) return toText(*number);
    if (accept("(")) return callFunction(name, arguments());
    const Value* value = scope_.find(name);
    if (!value) refuse(fmt::format("no variable is named {}", name));
    return *value;
  }

  std::vector<Value> arguments() {
    std::vector<Value> values{comparison()};
    while (accept(",")) values.push_back(comparison());
    expect(")");
    return values;
  }

  Value quoted() {
    Value value = take(rest().find('\''));
    expect("'");
    return value;
  }

  std::string word() {
    std::string value = takeWhile([](unsigned char c) { return std::isalnum(c) || c == '_' || c == '.'; });
    if (value.empty()) refuse("a value is missing");
    return value;
  }

  char acceptOneOf(std::string_view signs) {
    // The search stops at the first sign accepted, so at most one is consumed; the null character
    // for none ends the callers' loops.
    const auto found = std::ranges::find_if(signs, [this](char sign) { return accept({&sign, 1}); });
    return found == signs.end() ? '\0' : *found;
  }

  void expect(std::string_view token) {
    if (!accept(token)) refuse(fmt::format("{} is missing", token));
  }

  const Scope& scope_;
};

}  // namespace

const std::string* Scope::find(std::string_view name) const {
  if (const auto found = variables.find(name); found != variables.end()) return &found->second;
  return outer ? outer->find(name) : nullptr;
}

std::string interpolate(std::string_view text, const Scope& scope) {
  std::string result;
  for (size_t open = text.find('{'); open != text.npos; open = text.find('{')) {
    result += text.substr(0, open);
    text.remove_prefix(open + 1);
    const bool isLiteral = text.starts_with('{');
    // A doubled brace stands for one: "a{{b" becomes "a{b". Otherwise the first closing brace ends
    // the expression, even one inside quotes. Values go straight to the result and are not scanned
    // again.
    const size_t end = isLiteral ? 0 : text.find('}');
    if (end == text.npos) refuse("} is missing");
    result += isLiteral ? "{" : Evaluator(text.substr(0, end), scope).evaluate();
    text.remove_prefix(end + 1);
  }
  return result.append(text);
}

// Just the empty text and "0" are false; "0.0" counts as true.
bool isTrue(std::string_view value) {
  return !value.empty() && value != "0";
}

}  // namespace sg::tools
