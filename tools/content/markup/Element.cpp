/*
 * Reads XML into a tree of elements that know their file and line, gives checked access to their
 * attributes and writes the tree back as XML. Parsing walks the document once from front to back,
 * which lets line numbers be counted on the way. Accessors that need a value or a number report a
 * bad one through fail, so callers get an exception that points at the markup.
 */
#include "content/markup/Element.h"

#include <algorithm>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "content/Disk.h"
#include "content/markup/Words.h"

namespace sg::tools {
namespace {

/// Turns a parsed document into Elements, counting lines as it walks forward through the text.
class Reader {
 public:
  Reader(std::string_view xml, std::string fileName)
      : xml_(xml), file_(std::make_shared<const std::string>(std::move(fileName))) {}

  // Counts only the line breaks since the last call, so offsets must come in rising order. A
  // smaller one, or the -1 that pugixml gives for an unknown place, is clamped and yields the
  // current line.
  Element at(ptrdiff_t offset) {
    const size_t end = std::clamp<ptrdiff_t>(offset, counted_, xml_.size());
    line_ += std::count(xml_.begin() + counted_, xml_.begin() + end, '\n');
    counted_ = end;
    return {.file = file_, .line = line_};
  }

  Element read(pugi::xml_node node) {
    // Taken before the children are read, since their offsets lie further on.
    Element element = at(node.offset_debug());
    element.tag = node.name();
    element.text = node.value();
    for (auto attribute : node.attributes()) element.set(attribute.name(), attribute.value());
    for (auto child : node.children()) element.children.push_back(read(child));
    return element;
  }

 private:
  std::string_view xml_;
  std::shared_ptr<const std::string> file_;
  size_t counted_ = 0;
  int line_ = 1;
};

void appendEscaped(std::string& out, std::string_view text) {
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      // A parser turns a raw line break in an attribute into a space; the character reference
      // survives.
      case '\n': out += "&#10;"; break;
      default: out += c;
    }
  }
}

void appendXml(std::string& out, const Element& element) {
  if (element.tag.empty()) return appendEscaped(out, element.text);
  out.append("<").append(element.tag);
  for (const auto& [name, value] : element.attributes) {
    out.append(" ").append(name).append("=\"");
    appendEscaped(out, value);
    out += '"';
  }
  if (element.children.empty()) {
    out += "/>";
    return;
  }
  out += '>';
  for (const Element& child : element.children) appendXml(out, child);
  out.append("</").append(element.tag).append(">");
}

}  // namespace

Element Element::load(const std::filesystem::path& path) {
  return parse(readBytes(path), path.string());
}

Element Element::parse(std::string_view xml, std::string fileName) {
  Reader reader(xml, std::move(fileName));
  pugi::xml_document document;
  const auto result = document.load_buffer(xml.data(), xml.size());
  // The reader is still at the start here, so the line of the error is counted from the top.
  if (!result) reader.at(result.offset).fail(result.description());
  return reader.read(document.document_element());
}

// The pointer leads into the attribute list; adding or erasing an attribute may leave it dangling.
const std::string* Element::find(std::string_view name) const {
  const auto found = std::ranges::find(attributes, name, &Attribute::first);
  return found == attributes.end() ? nullptr : &found->second;
}

const std::string& Element::require(std::string_view name) const {
  const std::string* value = find(name);
  if (!value) fail(fmt::format("<{}> needs the attribute {}", tag, name));
  return *value;
}

std::string Element::get(std::string_view name, std::string_view fallback) const {
  const std::string* value = find(name);
  return value ? *value : std::string(fallback);
}

// The fallback stands in for an absent attribute only. One that is present but blank holds no
// number and fails.
double Element::number(std::string_view name, double fallback) const {
  return find(name) ? numbers(name, 1).front() : fallback;
}

std::vector<double> Element::numbers(std::string_view name) const {
  std::vector<double> values;
  for (const std::string& word : splitWords(get(name))) {
    const auto value = toNumber(word);
    if (!value) fail(fmt::format("{}: \"{}\" is not a number", name, word));
    values.push_back(*value);
  }
  return values;
}

std::vector<double> Element::numbers(std::string_view name, size_t count) const {
  auto values = numbers(name);
  if (values.size() != count) fail(fmt::format("{} of <{}> takes {} number(s)", name, tag, count));
  return values;
}

// A replaced value keeps its place in the list; a new name goes to the end.
void Element::set(std::string_view name, std::string value) {
  const auto found = std::ranges::find(attributes, name, &Attribute::first);
  if (found == attributes.end()) {
    attributes.emplace_back(name, std::move(value));
  } else {
    found->second = std::move(value);
  }
}

void Element::erase(std::string_view name) {
  std::erase_if(attributes, [&](const Attribute& attribute) { return attribute.first == name; });
}

std::string Element::toXml() const {
  std::string xml;
  appendXml(xml, *this);
  return xml;
}

// An element built in code without a file or line reports an empty name, as in ":0: message".
void Element::fail(std::string_view message) const {
  throw ContentError(fmt::format("{}:{}: {}", file ? *file : "", line, message));
}

}  // namespace sg::tools
