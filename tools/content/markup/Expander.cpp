/*
 * Expands templates, styles, variables, conditions and repeats into plain elements by walking the
 * source tree recursively and appending results to an output list. Libraries go first and leave
 * their variables, templates and styles in the expander; a source is then expanded by a temporary
 * one, so its own declarations vanish with it. Declarations take effect as the walk reaches them,
 * so a template or style has to be declared before it is used.
 */
#include "content/markup/Expander.h"

#include <algorithm>
#include <iterator>

#include <fmt/format.h>

#include "content/markup/Words.h"

namespace sg::tools {
namespace {

// Calls at depth 0 to 63 go through, so 64 may be nested.
constexpr int kDeepestCall = 64;

std::string evaluate(const Element& where, const std::string& text, const Scope& scope) {
  try {
    return interpolate(text, scope);
  } catch (const std::invalid_argument& error) {
    where.fail(fmt::format("{} in \"{}\"", error.what(), text));
  }
}

bool isCondition(const std::string& attribute) {
  return attribute == "if" || attribute == "unless";
}

// Checked before the element's other expressions are evaluated, so a condition can guard an
// expression that would fail, or end a template that calls itself.
bool isLeftOut(const Element& element, const Scope& scope) {
  const std::string* needed = element.find("if");
  const std::string* barred = element.find("unless");
  return (needed && !isTrue(evaluate(element, *needed, scope))) ||
         (barred && isTrue(evaluate(element, *barred, scope)));
}

/// The element without its children, and with its expressions evaluated.
Element evaluateHead(const Element& source, const Scope& scope) {
  Element head{.tag = source.tag,
               .text = evaluate(source, source.text, scope),
               .file = source.file,
               .line = source.line};
  for (const auto& [name, value] : source.attributes) {
    if (!isCondition(name)) head.attributes.emplace_back(name, evaluate(source, value, scope));
  }
  return head;
}

void declareVariables(const Element& let, Scope& scope) {
  for (const auto& [name, value] : let.attributes) {
    // Each value is stored at once, so with a="2" b="{a * 3}" b becomes 6.
    if (!isCondition(name)) scope.variables[name] = evaluate(let, value, scope);
  }
}

std::vector<std::string> repeatValues(const Element& repeat) {
  if (const std::string* list = repeat.find("in")) return splitWords(*list);
  std::vector<std::string> values;
  const double last = repeat.numbers("to", 1).front();
  // The end is included: to="3" alone gives 1, 2 and 3, and an end below the start gives nothing.
  for (double value = repeat.number("from", 1); value <= last; ++value) values.push_back(toText(value));
  return values;
}

}  // namespace

void Expander::addLibrary(const Element& library) {
  expandChildren(library, globals_, {}, shared_);
}

Element Expander::expand(const Element& source) const {
  Expander local;
  local.templates_ = templates_;
  local.styles_ = styles_;
  Scope scope{.outer = &globals_};
  Elements roots;
  local.expandElement(source, scope, {}, roots);
  if (roots.size() != 1) source.fail("a source must make exactly one root element");
  return std::move(roots.front());
}

void Expander::expandChildren(const Element& parent, Scope& scope, const Call& call, Elements& out) {
  for (const Element& child : parent.children) expandElement(child, scope, call, out);
}

void Expander::expandElement(const Element& source, Scope& scope, const Call& call, Elements& out) {
  if (source.tag == "define") {
    templates_[source.require("name")] = std::make_shared<Element>(source);
    return;
  }
  if (isLeftOut(source, scope)) return;
  if (source.tag == "let") return declareVariables(source, scope);
  if (source.tag == "style" && !source.find("name"))
    return out.push_back(source);  // CSS has braces of its own.
  if (source.tag == "slot") {
    // The slot was already expanded at the place of the call, with the caller's variables.
    std::ranges::copy(call.slot, std::back_inserter(out));
    return;
  }

  Element element = evaluateHead(source, scope);
  // Styles come before the call below, so they can also supply template parameters.
  applyStyles(element);
  if (element.tag == "repeat") return expandRepeat(source, element, scope, call, out);
  if (element.tag == "style") {
    const std::string name = element.require("name");
    element.erase("name");
    styles_[name] = std::make_shared<Element>(std::move(element));
    return;
  }

  // Variables declared among the children end with this element.
  Scope inner{.outer = &scope};
  expandChildren(source, inner, call, element.children);
  if (element.tag == "call") {
    // A copy, because erasing the attribute would invalidate a reference.
    const std::string name = element.require("template");
    element.erase("template");
    expandCall(name, std::move(element), scope, call.depth, out);
  } else if (templates_.contains(source.tag)) {
    expandCall(source.tag, std::move(element), scope, call.depth, out);
  } else {
    out.push_back(std::move(element));
  }
}

void Expander::expandRepeat(const Element& source, const Element& head, const Scope& scope, const Call& call,
                            Elements& out) {
  int index = 0;
  for (const std::string& value : repeatValues(head)) {
    Scope turn{.outer = &scope};
    turn.variables["index"] = toText(index++);
    turn.variables[head.get("var", "i")] = value;
    expandChildren(source, turn, call, out);
  }
}

void Expander::expandCall(const std::string& name, Element head, const Scope& scope, int depth,
                          Elements& out) {
  if (!templates_.contains(name)) head.fail(fmt::format("no template is named {}", name));
  if (depth >= kDeepestCall) head.fail(fmt::format("the template {} calls itself without end", name));
  // Shares ownership, because the body may define a template of the same name and replace the
  // map's entry.
  const std::shared_ptr<const Element> definition = templates_.at(name);

  Scope parameters{.outer = &scope};
  for (const auto& [parameter, fallback] : definition->attributes) {
    if (parameter == "name") continue;
    const std::string* given = head.find(parameter);
    // Fallbacks see the parameters before them: with w="10" h="{w * 2}", a call that gives w="4"
    // makes h 8.
    parameters.variables[parameter] = given ? *given : evaluate(*definition, fallback, parameters);
    head.erase(parameter);
  }

  // The list may hold earlier siblings, so this marks where the template's output begins. Its
  // first element takes the leftover attributes, over any value the template set; without output
  // they are dropped.
  const size_t first = out.size();
  expandChildren(*definition, parameters, {.slot = std::move(head.children), .depth = depth + 1}, out);
  if (first == out.size()) return;
  for (auto& [attribute, value] : head.attributes) out[first].set(attribute, std::move(value));
}

void Expander::applyStyles(Element& element) const {
  const std::string list = element.get("style");
  if (list.find(':') != list.npos) return;  // Inline CSS.
  element.erase("style");
  auto names = splitWords(list);
  std::ranges::reverse(names);  // The last style named wins.
  for (const std::string& name : names) {
    const auto style = styles_.find(name);
    if (style == styles_.end()) element.fail(fmt::format("no style is named {}", name));
    for (const auto& [attribute, value] : style->second->attributes) {
      // Only gaps are filled, so the element's own attributes win, and for style="a b" a value
      // from b beats one from a.
      if (!element.find(attribute)) element.set(attribute, value);
    }
  }
}

}  // namespace sg::tools
