/*
 * Draws the elements of an art source into frames and font glyphs through one Studio, which learns
 * the shared elements first and then the file's own. A root with a width is one picture, and
 * reading ends there; otherwise its children are taken in order as frames or fonts.
 */
#include "content/art/ArtFile.h"

#include <filesystem>

#include <fmt/format.h>

namespace sg::tools {
namespace {

FontArt readFont(const Element& element, const Studio& studio) {
  FontArt font{.name = element.require("name"),
               .size = static_cast<int>(element.numbers("size", 1).front()),
               .overlap = static_cast<int>(element.number("overlap", 0))};
  // Each glyph is a copy, since its size and origin are set here: a font of size 20 gets cells of
  // 80 by 80.
  for (Element glyph : element.children) {
    glyph.require("char");
    glyph.set("size", fmt::format("{0} {0}", font.size * 4));
    glyph.set("origin", "center");
    font.glyphs.push_back(studio.draw(glyph));
  }
  return font;
}

Element wholeFileAsFrame(Element root) {
  // A source called heart.xml gives the frame heart.png; the root must know its file.
  root.set("name", std::filesystem::path(*root.file).stem().string() + ".png");
  root.set("size", root.require("width") + " " + root.require("height"));
  return root;
}

}  // namespace

ArtFile ArtFile::read(const Element& root, const std::vector<Element>& shared) {
  Studio studio;
  studio.learn(shared);
  studio.learn(root.children);

  ArtFile art;
  if (root.find("scale")) art.scale = root.number("scale", 1);
  art.trims = root.find("trim") && *root.find("trim") == "true";
  if (root.find("width")) {
    art.frames.push_back(studio.draw(wholeFileAsFrame(root)));
    return art;
  }
  for (const Element& child : root.children) {
    if (child.tag == "frame") {
      art.frames.push_back(studio.draw(child));
    } else if (child.tag == "font") {
      art.fonts.push_back(readFont(child, studio));
    } else if (child.tag != "defs" && child.tag != "style") {
      child.fail(fmt::format("<{}> stands outside any frame", child.tag));
    }
  }
  return art;
}

}  // namespace sg::tools
