/*
 * Turns tagged text into a flat list of elements, each holding a tag's name and attributes and,
 * for a run of text, its content. parseMarkup first wraps text that doesn't both start and end
 * with a tag, then Parser goes through the tags from left to right with a stack of the open ones.
 * A run is emitted when the next tag interrupts it, under the innermost open tag. cutMarkup uses
 * the same walk to learn which tags it must close.
 */
#include "app/uikit/richlabel/LabelParser.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "app/utils/Log.h"
#include "engine/base/Strings.h"
#include "engine/base/Utf8.h"

namespace sg {
namespace {

constexpr size_t kNone = std::string_view::npos;

bool isAlphanumeric(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

/// The first group of balanced angle brackets in `text`, as a view into it; empty when there is none.
std::string_view findTag(std::string_view text) {
  std::vector<size_t> opened;
  std::string_view first;
  for (size_t at = 0; at < text.size(); ++at) {
    if (text[at] == '<') opened.push_back(at);
    if (text[at] != '>' || opened.empty()) continue;
    const std::string_view group = text.substr(opened.back(), at + 1 - opened.back());
    opened.pop_back();
    // An outer group closes after its inner ones but starts earlier, so it replaces them. In
    // "a<b<c>" the first bracket never closes, and the result is "<c>".
    if (first.empty() || group.data() < first.data()) first = group;
    if (opened.empty()) break;
  }
  return first;
}

/// Where the balanced group that ends `text` begins.
size_t findLastTag(std::string_view text) {
  if (!text.ends_with('>')) return kNone;
  int depth = 0;
  for (size_t at = text.size(); at-- > 0;) {
    if (text[at] == '>') ++depth;
    if (text[at] == '<' && --depth == 0) return at;
  }
  return kNone;
}

bool needsWrapping(std::string_view text) {
  const std::string_view first = findTag(text);
  const size_t last = findLastTag(text);
  // The last tag must start at least one character after the first one ends. "<div>a</div>" passes
  // with 6 against 5, while a lone "<img/>" gets wrapped.
  return first.empty() || first.data() != text.data() || last == kNone || last <= first.size();
}

std::string parseLabelname(std::string_view tag) {
  const auto* begin = std::ranges::find_if(tag, isAlphanumeric);
  if (begin == tag.end()) printInfo("labelparser # error: label name not found");
  // Skips the leading bracket and slash and lowers the case, so "<DIV size=2>" and "</div>" both
  // give "div" and can be matched.
  return toLower({begin, std::find_if_not(begin, tag.end(), isAlphanumeric)});
}

std::string_view unquote(std::string_view value) {
  const size_t first = value.find_first_of("'\"");
  const size_t last = value.find_last_of("'\"");
  return first != kNone && last > first + 1 ? value.substr(first + 1, last - first - 1) : value;
}

MarkupElement parseLabelHead(std::string_view tag) {
  MarkupElement element{.labelname = parseLabelname(tag)};
  for (size_t equals = tag.find('='); equals != kNone; equals = tag.find('=')) {
    size_t keyStart = equals;
    while (keyStart > 0 && (isAlphanumeric(tag[keyStart - 1]) || tag[keyStart - 1] == '_')) --keyStart;
    const std::string_view key = tag.substr(keyStart, equals - keyStart);
    tag.remove_prefix(equals + 1);
    const std::string_view value = tag.substr(0, tag.find_first_of(" \t\r\n\v\f>"));
    // The equals sign is already removed, so the search still moves forward.
    if (key.empty() || value.empty()) continue;
    const std::string name = toLower(key);
    const std::string_view unquoted = unquote(value);
    element.attributes[name] = unquoted;
    // An unchanged size means that no quotes were stripped. If a key is repeated, the last value
    // wins and its quoted mark has to follow, hence the erase.
    if (unquoted.size() == value.size()) {
      element.quoted.erase(name);
    } else {
      element.quoted.insert(name);
    }
    // Drops the value as well, so an equals sign inside it doesn't start another attribute.
    tag.remove_prefix(value.size());
  }
  return element;
}

/// Walks the tags of one text with a stack of the open ones.
class Parser {
 public:
  explicit Parser(std::string_view text) : text_(text) {}

  std::vector<MarkupElement> parse() && {
    walk();
    return std::move(elements_);
  }

  std::vector<std::string> openTags() && {
    walk();
    std::vector<std::string> names;
    for (const OpenTag& tag : open_) names.push_back(parseLabelname(tag.head));
    return names;
  }

 private:
  struct OpenTag {
    std::string_view head;
    // Start of the text under this tag that has not been emitted yet.
    const char* runStart;
  };

  // From "<div>a<b>c</b>d</div>" this makes three elements: "a" under div, "c" under b and "d"
  // under div again.
  void walk() {
    std::string_view text = text_;
    for (std::string_view tag = findTag(text); !tag.empty(); tag = findTag(text)) {
      if (tag.starts_with("</")) {
        disposeLabelTail(tag);
      } else if (tag.ends_with("/>")) {
        disposeLabelSelfClosing(tag);
      } else {
        disposeLabelHead(tag);
      }
      // Remains a view into text_, which offsetOf needs for its pointer arithmetic.
      text = {tag.end(), text.end()};
    }
  }

  void disposeLabelHead(std::string_view tag) {
    // Must come before the push, because the text so far belongs to the enclosing tag.
    emitRunBefore(tag);
    open_.push_back({tag, tag.end()});
  }

  void disposeLabelSelfClosing(std::string_view tag) {
    emitRunBefore(tag);
    elements_.push_back(parseLabelHead(tag));
    // Place and length cover the tag itself here, whereas for a run they cover its content.
    elements_.back().at = offsetOf(tag.begin());
    elements_.back().length = tag.size();
    resumeAfter(tag);
  }

  void disposeLabelTail(std::string_view tag) {
    if (open_.empty()) return;
    const std::string_view head = open_.back().head;
    if (parseLabelname(head) != parseLabelname(tag)) {
      printInfo("labelparser # error: label can not match({}, {})", head, tag);
      open_.pop_back();
      return;
    }
    emitRunBefore(tag);
    open_.pop_back();
    resumeAfter(tag);
  }

  void emitRunBefore(std::string_view tag) {
    // Text outside all open tags yields no element, which is why plain text gets wrapped. Empty
    // runs are left out too.
    if (open_.empty() || open_.back().runStart == tag.begin()) return;
    elements_.push_back(parseLabelHead(open_.back().head));
    elements_.back().content.assign(open_.back().runStart, tag.begin());
    elements_.back().at = offsetOf(open_.back().runStart);
    elements_.back().length = elements_.back().content.size();
  }

  size_t offsetOf(const char* place) const { return static_cast<size_t>(place - text_.data()); }

  void resumeAfter(std::string_view tag) {
    if (!open_.empty()) open_.back().runStart = tag.end();
  }

  std::string_view text_;
  std::vector<OpenTag> open_;
  std::vector<MarkupElement> elements_;
};

}  // namespace

std::optional<std::string_view> MarkupElement::text(std::string_view key) const {
  const auto found = attributes.find(key);
  if (found == attributes.end()) return std::nullopt;
  return found->second;
}

std::optional<float> MarkupElement::number(std::string_view key) const {
  return parseMarkupNumber(text(key).value_or(""));
}

std::optional<bool> MarkupElement::flag(std::string_view key) const {
  const auto value = text(key);
  if (!value) return std::nullopt;
  // A bare false is the one value that turns a flag off. In quotes it counts as true, as does 0.
  return quoted.contains(key) || toLower(*value) != "false";
}

std::vector<MarkupElement> parseMarkup(std::string_view text, RichLayoutType type) {
  if (!needsWrapping(text)) return Parser(text).parse();
  // Parser keeps a view of the wrapped string, which lives until the end of this statement.
  // Offsets then count from the start of the wrapper.
  return Parser(wrapMarkup(text, type)).parse();
}

std::string wrapMarkup(std::string_view text, RichLayoutType type) {
  if (!needsWrapping(text)) return std::string(text);
  return fmt::format("<{0}>{1}</{0}>", type == RichLayoutType::kDiv1 ? "div1" : "div", text);
}

std::vector<std::string> openMarkupTags(std::string_view text) {
  return Parser(text).openTags();
}

std::string cutMarkup(std::string_view markup) {
  const std::string_view head = utf8Prefix(markup, kLongestMarkupCharacters);
  if (head.size() == markup.size()) return std::string(markup);
  std::string_view kept = utf8WholeBytes(markup, head.size());
  // A tag begun before the cut goes whole.
  if (const size_t opened = kept.rfind('<');
      opened != std::string_view::npos && kept.find('>', opened) == std::string_view::npos)
    kept = kept.substr(0, opened);
  std::string cut(kept);
  const std::vector<std::string> open = openMarkupTags(kept);
  const bool isInText =
      open.empty() ? cut.find('<') == std::string::npos : open.back() == "div" || open.back() == "div1";
  // Bare dots work inside a div or in text without tags. Elsewhere they bring their own div:
  // "<div>Hello <b>wor" becomes "<div>Hello <b>wor<div>...</div></b></div>", with the innermost
  // tag closed first.
  cut += isInText ? "..." : "<div>...</div>";
  std::for_each(open.rbegin(), open.rend(),
                [&cut](const std::string& tag) { cut += fmt::format("</{}>", tag); });
  return cut;
}

std::optional<float> parseMarkupNumber(std::string_view text) {
  // std::from_chars accepts neither a plus sign nor a 0x prefix, so both are removed by hand:
  // "+12" gives 12 and "0x1F" gives 31.
  if (text.starts_with('+')) text.remove_prefix(1);
  const bool isHex = text.starts_with("0x") || text.starts_with("0X");
  if (isHex) text.remove_prefix(2);
  float number = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number,
                                            isHex ? std::chars_format::hex : std::chars_format::general);
  // The whole text must be a number, so "12px" is refused. The last test is there because "inf"
  // and "nan" parse without an error.
  if (error != std::errc() || end != text.end() || !std::isfinite(number)) return std::nullopt;
  return number;
}

}  // namespace sg
