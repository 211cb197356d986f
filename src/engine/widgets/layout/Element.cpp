/*
 * Copies an XML text into a tree of plain elements that no longer depends on the parser. Mistakes
 * found later, while the tree is read, are reported through the element they concern.
 */
#include "engine/widgets/layout/Element.h"

#include <algorithm>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "engine/base/Diagnostics.h"

namespace sg {
namespace {

Element copyOf(pugi::xml_node node, const std::string& file) {
  Element element{.tag = node.name(), .file = file};
  for (const auto attribute : node.attributes()) {
    element.attributes.emplace_back(attribute.name(), attribute.value());
  }
  // Only child elements are kept; text and comments between the tags are dropped. Each copy
  // carries the file name, so that it can complain without knowing its parent.
  for (const auto child : node.children()) {
    if (child.type() == pugi::node_element) element.children.push_back(copyOf(child, file));
  }
  return element;
}

}  // namespace

std::optional<Element> Element::parse(std::string_view xml, const std::string& file) {
  pugi::xml_document document;
  if (!document.load_buffer(xml.data(), xml.size())) return std::nullopt;
  return copyOf(document.document_element(), file);
}

void Element::complain(std::string_view problem) const {
  // The name, if there is one, tells apart elements with the same tag: <image name="hero"> rather
  // than <image>.
  const auto name = std::ranges::find_if(attributes, [](const auto& entry) { return entry.first == "name"; });
  const auto label = name == attributes.end() ? tag : fmt::format("{} name=\"{}\"", tag, name->second);
  gDiagnostics->reportError(fmt::format("{}: <{}>: {}", file, label, problem));
}

}  // namespace sg
