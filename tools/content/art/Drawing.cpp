/*
 * Turns a frame of art markup into a standalone SVG document and renders it to pixels. The studio
 * first learns the shared definitions and CSS, then draws frames. For each frame a fresh
 * translator rewrites a copy of the children and, as it meets references, gathers the definitions
 * they need, which are wrapped with the body in one svg element. Mistakes in the markup surface as
 * a ContentError.
 */
#include "content/art/Drawing.h"

#include <cmath>
#include <set>

#include <fmt/format.h>

#include "content/markup/Words.h"

namespace sg::tools {
namespace {

/// The SVG elements that art may use. Any other tag is a misspelt template, which would silently draw
/// nothing.
constexpr std::string_view kSvgTags =
    " circle clipPath defs ellipse filter g line linearGradient mask path pattern polygon polyline"
    " radialGradient rect stop style svg symbol text textPath tspan use ";

// SVG applies a transform list from right to left, so the element is scaled first, then rotated,
// then moved, whatever order the attributes were written in. A transform of its own goes last in
// the list and so acts before all three.
void spellOutPlacement(Element& element) {
  constexpr std::pair<const char*, const char*> kSteps[] = {
      {"at", "translate"}, {"rotate", "rotate"}, {"scale", "scale"}};
  std::string transform;
  for (const auto& [attribute, function] : kSteps) {
    if (!element.numbers(attribute).empty())
      transform += fmt::format("{}({}) ", function, element.get(attribute));
    element.erase(attribute);
  }
  if (!transform.empty()) element.set("transform", transform + element.get("transform"));
}

void spellOutBox(Element& element) {
  if (!element.find("box")) return;
  constexpr const char* kFields[] = {"x", "y", "width", "height", "rx"};
  const auto values = element.numbers("box");
  if (values.size() != 4 && values.size() != 5)
    element.fail("box takes x, y, width, height and perhaps a radius");
  for (size_t i = 0; i < values.size(); ++i) element.set(kFields[i], toText(values[i]));
  element.erase("box");
}

/// Rewrites our shorthands as standard SVG and gathers the definitions that the result refers to.
class Translator {
 public:
  explicit Translator(const std::map<std::string, const Element*>& definitions) : definitions_(definitions) {}

  std::string translate(Element element) {
    // Ids must be known before the rewrite: a reference within the element's own tree then needs
    // no definition, and definitions that refer to each other in a circle stop at the second
    // visit.
    noteIds(element);
    rewrite(element);
    return element.toXml();
  }

  const std::string& defs() const { return defs_; }

 private:
  void noteIds(const Element& element) {
    if (const std::string* id = element.find("id")) known_.insert(*id);
    for (const Element& child : element.children) noteIds(child);
  }

  void rewrite(Element& element) {
    // Runs of text have no tag, and filter primitives pass through with their children untouched.
    if (element.tag.empty() || element.tag.starts_with("fe")) return;
    if (kSvgTags.find(" " + element.tag + " ") == kSvgTags.npos) {
      element.fail(fmt::format("<{}> is neither SVG nor a template", element.tag));
    }
    spellOutPlacement(element);
    spellOutBox(element);
    for (auto& [name, value] : element.attributes) {
      if (value.starts_with("url(#")) {
        include(value.substr(5, value.find(')') - 5), element);
      } else if (name == "href" && value.starts_with('#')) {
        include(value.substr(1), element);
      } else if ((name == "fill" || name == "stroke") && value.starts_with('#') &&
                 value.find(' ') != value.npos) {
        // A list such as "#ff0000 #0000ff" is no SVG paint, so it becomes a reference to a
        // gradient; a single colour without a space stays as it is.
        value = fmt::format("url(#{})", gradientOf(value));
      }
    }
    for (Element& child : element.children) rewrite(child);
  }

  void include(const std::string& id, const Element& user) {
    if (known_.contains(id)) return;
    const auto definition = definitions_.find(id);
    if (definition == definitions_.end()) user.fail(fmt::format("nothing has the id {}", id));
    // The nested call adds what this definition needs to defs_ before the definition itself is
    // appended.
    defs_ += translate(*definition->second);
  }

  std::string gradientOf(const std::string& colorList) {
    const auto colors = splitWords(colorList, " #");
    std::string id = fmt::format("gradient-{}", fmt::join(colors, "-"));
    if (!known_.insert(id).second) return id;
    defs_ += fmt::format(R"(<linearGradient id="{}" x2="0" y2="1">)", id);
    for (size_t i = 0; i < colors.size(); ++i) {
      // Three colours land at offsets 0, 0.5 and 1. The lower limit of 1 keeps a single colour
      // from dividing by zero.
      defs_ += fmt::format(R"(<stop offset="{}" stop-color="#{}"/>)", i / std::max(colors.size() - 1.0, 1.0),
                           colors[i]);
    }
    defs_ += "</linearGradient>";
    return id;
  }

  const std::map<std::string, const Element*>& definitions_;
  std::set<std::string> known_;
  std::string defs_;
};

// The origin is measured from the frame's top left corner. For a size of 100 by 60, "center" gives
// 50 and 30, and the view box then starts at -50 -30, which puts the drawing's zero point in the
// middle.
std::vector<double> originOf(const Element& frame, const std::vector<double>& size) {
  if (!frame.find("origin")) return {0, 0};
  if (frame.get("origin") == "center") return {size[0] / 2, size[1] / 2};
  return frame.numbers("origin", 2);
}

}  // namespace

Bitmap Drawing::render(double pixelsPerUnit) const {
  try {
    return Bitmap::fromSvg(svg, std::ceil(width * pixelsPerUnit), std::ceil(height * pixelsPerUnit));
  } catch (const std::invalid_argument& error) {
    source.fail(error.what());
  }
}

void Studio::learn(const std::vector<Element>& elements) {
  for (const Element& element : elements) {
    if (element.tag == "style") css_ += element.toXml();
    if (element.tag != "defs") continue;
    // Holds pointers into the caller's elements. A repeated id replaces the earlier definition.
    for (const Element& definition : element.children) definitions_[definition.require("id")] = &definition;
  }
}

Drawing Studio::draw(const Element& frame) const {
  const auto size = frame.numbers("size", 2);
  if (size[0] <= 0 || size[1] <= 0) frame.fail("a frame cannot be empty");
  const auto origin = originOf(frame, size);
  Translator translator(definitions_);
  // Must run before defs() is read, since translating is what fills it.
  const std::string body = translator.translate({.tag = "g", .children = frame.children});
  return {
      .source = {.tag = frame.tag, .attributes = frame.attributes, .file = frame.file, .line = frame.line},
      .width = size[0],
      .height = size[1],
      .svg = fmt::format(
          R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{} {} {} {}" preserveAspectRatio="none">)"
          "{}<defs>{}</defs>{}</svg>",
          -origin[0], -origin[1], size[0], size[1], css_, translator.defs(), body),
  };
}

}  // namespace sg::tools
