/*
 * Compiles a formula's text into a function that computes a JSON value from a scope. The parser
 * reads the text once, and each of its rules returns a closure that holds copies of the closures
 * of its parts, so the result needs neither the parser nor the text. Syntax mistakes therefore
 * throw while parsing, whereas unknown names, functions and wrong types throw only when the
 * formula is evaluated.
 */
#include "tables/Formula.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "text/Cursor.h"

namespace sg::tools {
namespace {

double number(const Json& value) {
  if (!value.is_number()) throw std::runtime_error(toJsonText(value) + " is not a number");
  return value.get<double>();
}

// Division by zero ends here: 1 / 0 gives infinity and 1 % 0 gives NaN, and JSON can hold neither.
Json finite(double value) {
  if (!std::isfinite(value)) throw std::runtime_error("the result is not a finite number");
  return value;
}

// Both operands have been evaluated before this is called, so && and || don't spare the right side
// its errors; only the choice with ? does that.
Json apply(std::string_view op, const Json& a, const Json& b) {
  if (op == "||") return a.get<bool>() || b.get<bool>();
  if (op == "&&") return a.get<bool>() && b.get<bool>();
  // Equality is settled before the operands must be numbers, so texts, lists and null can be
  // compared too.
  if (op == "==") return a == b;
  if (op == "!=") return a != b;
  const double x = number(a);
  const double y = number(b);
  if (op == "<=") return x <= y;
  if (op == ">=") return x >= y;
  if (op == "<") return x < y;
  if (op == ">") return x > y;
  if (op == "+") return finite(x + y);
  if (op == "-") return finite(x - y);
  if (op == "*") return finite(x * y);
  if (op == "/") return finite(x / y);
  // The result takes the sign of the left operand: -7 % 3 is -1.
  if (op == "%") return finite(std::fmod(x, y));
  // Only "^" is left of the operators that the parser passes.
  return finite(std::pow(x, y));
}

Json call(const std::string& name, const Json& args, const FormulaScope& scope) {
  if (args.size() == 1) {
    if (name == "floor") return std::floor(number(args[0]));
    if (name == "ceil") return std::ceil(number(args[0]));
    if (name == "round") return std::round(number(args[0]));
    if (name == "json") return toJsonText(args[0]);
  } else if (args.size() == 2) {
    if (name == "min") return std::min(number(args[0]), number(args[1]));
    if (name == "max") return std::max(number(args[0]), number(args[1]));
    // Rounds to significant digits by printing and reading back: sig(12345, 2) prints 1.2e+04 and
    // gives 12000.
    if (name == "sig") return std::stod(fmt::format("{:.{}g}", number(args[0]), args[1].get<int>()));
    if (name == "row") return scope.findRow(args[0].get<std::string>(), args[1]);
  }
  throw std::runtime_error(fmt::format("no function {} of {} arguments", name, args.size()));
}

Formula constant(Json value) {
  return [value = std::move(value)](const FormulaScope&) { return value; };
}

// op is kept as a view, so it must outlive the formula. The parser passes views of string
// literals, never of the text being parsed.
Formula binary(std::string_view op, Formula left, Formula right) {
  return [=](const FormulaScope& scope) { return apply(op, left(scope), right(scope)); };
}

/// Recursive descent; each rule answers the formula that it has read.
class Parser : Cursor {
 public:
  explicit Parser(std::string_view text) : Cursor(text) {}

  Formula whole() {
    Formula formula = choice();
    if (!atEnd()) fail("the end of the formula");
    return formula;
  }

 private:
  Formula choice() {
    Formula condition = operation(0);
    if (!accept("?")) return condition;
    Formula yes = choice();
    expect(":");
    Formula no = choice();
    // Only the chosen branch is evaluated, so n > 1 ? 6 / (n - 1) : 0 gives 0 for n = 1 instead of
    // failing on the division.
    return [=](const FormulaScope& scope) { return condition(scope).get<bool>() ? yes(scope) : no(scope); };
  }

  // Each level reads its operands with the next tighter one, and past the last level come signs
  // and powers. The loop binds to the left: 10 - 4 - 3 is (10 - 4) - 3 = 3. acceptAny takes the
  // first token that fits, so "<=" must stand before "<" in operators_, or the "=" would be left
  // over.
  Formula operation(size_t level) {
    if (level == operators_.size()) return signedPower();
    Formula left = operation(level + 1);
    for (auto op = acceptAny(operators_[level]); !op.empty(); op = acceptAny(operators_[level])) {
      left = binary(op, left, operation(level + 1));
    }
    return left;
  }

  // The minus takes in the whole power, so -2^2 is -4. The exponent is read by this same rule,
  // which allows 2^-1 and binds to the right: 2^3^2 is 2^9 = 512.
  Formula signedPower() {
    if (accept("-")) return binary("-", constant(0), signedPower());
    Formula base = selection();
    return accept("^") ? binary("^", base, signedPower()) : base;
  }

  Formula selection() {
    Formula value = primary();
    while (true) {
      if (accept(".")) {
        // The capture copies the value read so far before the assignment replaces it, so each link
        // of a chain such as a.b[1].c calls the one before. The key is read now, while parsing.
        value = [value, key = name()](const FormulaScope& scope) { return value(scope).at(key); };
      } else if (accept("[")) {
        value = [value, index = closedBy("]")](const FormulaScope& scope) {
          // Positions count from 1: [10, 20][2] reads at(1) and gives 20. A position outside the
          // array throws.
          return value(scope).at(index(scope).get<int>() - 1);
        };
      } else {
        return value;
      }
    }
  }

  Formula primary() {
    if (accept("(")) return closedBy(")");
    if (accept("[")) return list("]");
    if (accept("{")) return object();
    if (accept("\"")) return text();
    // The attempts above have skipped the spaces, so the token starts right here. As digits are
    // tested before names, a name can't begin with one.
    if (!rest().empty() && std::isdigit(static_cast<unsigned char>(rest().front()))) return numeral();

    const std::string word = name();
    if (word == "true" || word == "false" || word == "null") return constant(parseJson(word));
    // The bracket alone makes a word a function, so a column may be called min and still be read
    // by its name.
    if (accept("(")) {
      return [word, args = list(")")](const FormulaScope& scope) { return call(word, args(scope), scope); };
    }
    return [word](const FormulaScope& scope) {
      // The check has to come first, because operator[] on a constant JSON object must not be
      // given a missing key.
      if (!scope.names.contains(word)) throw std::runtime_error("nothing is named " + word);
      return scope.names[word];
    };
  }

  Formula closedBy(std::string_view close) {
    Formula inner = choice();
    expect(close);
    return inner;
  }

  Formula list(std::string_view close) {
    std::vector<Formula> items;
    while (!accept(close)) {
      // After a comma another item has to follow, so [1,] is a mistake while [] is an empty list.
      if (!items.empty()) expect(",");
      items.push_back(choice());
    }
    return [items](const FormulaScope& scope) {
      Json values = Json::array();
      for (const Formula& item : items) values.push_back(item(scope));
      return values;
    };
  }

  Formula object() {
    std::vector<std::pair<Formula, Formula>> members;
    while (!accept("}")) {
      if (!members.empty()) expect(",");
      // A bare key stands for itself and isn't looked up in the scope; a quoted one may contain
      // formulas in braces. When two keys come out the same, the later member replaces the
      // earlier.
      Formula key = accept("\"") ? text() : constant(name());
      expect(":");
      members.emplace_back(std::move(key), choice());
    }
    return [members](const FormulaScope& scope) {
      Json values = Json::object();
      for (const auto& [key, member] : members) values[JsonView(key(scope)).text()] = member(scope);
      return values;
    };
  }

  // Reads on from behind the opening quote, in turns a literal piece and a formula in braces,
  // until a quote ends the text: x{name}y becomes x, the value of name, and y. Quotes inside the
  // braces belong to the inner formula. take keeps spaces, so those of the literal pieces survive.
  Formula text() {
    std::vector<Formula> pieces;
    for (char stop = 0; stop != '"';) {
      const size_t length = rest().find_first_of("{\"");
      if (length == std::string_view::npos) fail("a closing quote");
      pieces.push_back(constant(take(length)));
      stop = take(1).front();
      if (stop == '{') pieces.push_back(closedBy("}"));
    }
    return [pieces](const FormulaScope& scope) {
      std::string joined;
      for (const Formula& piece : pieces) joined += JsonView(piece(scope)).text();
      return Json(joined);
    };
  }

  Formula numeral() {
    double value = 0;
    const std::string_view digits = rest();
    // from_chars stops at the first character that doesn't belong to the number, and its end
    // pointer tells how much to take: 3 characters of 2.5*x.
    take(std::from_chars(digits.data(), digits.data() + digits.size(), value).ptr - digits.data());
    return constant(value);
  }

  std::string name() {
    std::string word = takeWhile([](unsigned char c) { return std::isalnum(c) || c == '_'; });
    if (word.empty()) fail("a name");
    return word;
  }

  void expect(std::string_view token) {
    if (!accept(token)) fail(token);
  }

  // The message quotes what is still unread, which shows the place: "2 +" reports that a name was
  // expected at "".
  [[noreturn]] void fail(std::string_view expected) const {
    throw std::runtime_error(fmt::format("expected {} at \"{}\"", expected, rest()));
  }

  // From the loosest binding to the tightest.
  const std::vector<std::vector<std::string_view>> operators_{
      {"||"}, {"&&"}, {"==", "!=", "<=", ">=", "<", ">"}, {"+", "-"}, {"*", "/", "%"}};
};

}  // namespace

Formula parseFormula(std::string_view text) {
  return Parser(text).whole();
}

}  // namespace sg::tools
