/*
 * Runs small pieces of markup through the template expander and compares the XML that comes out.
 * Most tests go through expand, which loads a library of styles and templates before it expands a
 * body, while expressions are tried directly against a scope. Failures are expected as a
 * ContentError whose text says what went wrong.
 */
#include <gmock/gmock.h>

#include "content/markup/Expander.h"

namespace sg::tools {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Both texts are wrapped in a root on their own first line, so they may hold several siblings or
// none and their line numbers still count from 1. Only the root's children are written back.
std::string expand(const std::string& body, const std::string& library = "") {
  Expander expander;
  expander.addLibrary(Element::parse("<r>" + library + "</r>", "_library.xml"));
  std::string xml;
  for (const Element& child : expander.expand(Element::parse("<r>" + body + "</r>", "source.xml")).children) {
    xml += child.toXml();
  }
  return xml;
}

TEST(ContentTemplates, ExpressionsAreEvaluated) {
  const Scope scope{.variables = {{"i", "7"}, {"pair", "#000000 #ff0000"}}};
  // With i at 7, a comparison writes 1 or 0, so the fifth case joins 1 and 0 to "10". The pick
  // index counts from zero and wraps: 7 % 3 is 1, hence "b". Halfway between 00 and ff is 127.5,
  // written as 80.
  const std::pair<const char*, const char*> cases[] = {
      {"{1 + 2 * -i}", "-13"},
      {"{(i - 1) / 4}", "1.5"},
      {"{10 - 4 - 3}", "3"},
      {"a{i:03}.png", "a007.png"},
      {"{i % 4 == 3}{i < 7}", "10"},
      {"{if(i >= 7, 'big', 'small')}", "big"},
      {"{pick('a b c', i)}", "b"},
      {"{mix(pair, #ffffff, 0.5)}", "#808080 #ff8080"},
      {"{cos(90)} {sin(30)}", "0 0.5"},
      {"{{i}", "{i}"},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(interpolate(text, scope), value) << text;
}

// The element's own c beats the 2 from big, b comes from red as the later style, and a is
// inherited through big from base.
TEST(ContentTemplates, OwnAttributesWinOverStylesAndLaterStylesOverEarlier) {
  EXPECT_EQ(
      expand(
          R"(<t style="big red" c="own"/>)",
          R"(<style name="base" a="1" b="1"/><style name="big" style="base" c="2"/><style name="red" b="3"/>)"),
      R"(<t c="own" b="3" a="1"/>)");
}

TEST(ContentTemplates, ACallFillsParametersAndSlotAndHandsOnTheRest) {
  const std::string library = R"(<define name="box" w="10" h="{w * 2}" icon="">
                                   <p size="{w} {h}"><i if="{icon}"/><slot/></p>
                                 </define>)";
  // The default of h sees the w that was passed, 3 * 2 = 6, but the slot's content keeps the
  // caller's w of 1. As name is no parameter, it lands on the template's p, and the empty icon
  // drops the i element.
  EXPECT_EQ(expand(R"(<let w="1"/><box w="3" name="n"><c w="{w}"/></box>)", library),
            R"(<p size="3 6" name="n"><c w="1"/></p>)");
  EXPECT_EQ(expand(R"(<call template="box" icon="x"/>)", library), R"(<p size="10 20"><i/></p>)");
}

// The inner loop runs for i = 2 and i = 3, and unless drops the second round. Without a var the
// counter is i, and index counts from zero.
TEST(ContentTemplates, RepeatsCountAndTextsSurvive) {
  EXPECT_EQ(
      expand(
          R"(<repeat from="2" to="3"><repeat var="c" in="x y"><a unless="{i == 3}">{c}{index}&lt;</a></repeat></repeat>)"),
      "<a>x0&lt;</a><a>y1&lt;</a>");
}

TEST(ContentTemplates, MistakesNameTheirFileAndLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"\n<a style='nope'/>", "source.xml:2: no style is named nope"},
      {"<a/>\n\n<a x='{y}'/>", "source.xml:3: no variable is named y"},
      {"<a x='{1 +}'/>", "source.xml:1: a value is missing"},
      {"<a x='{1 / 0}'/>", "division by zero"},
      {"<call template='nope'/>", "no template is named nope"},
      {"<define name='a'><a/></define><a/>", "calls itself"},
      {"\n<a></b>", "source.xml:2:"},
  };
  for (const auto& mistake : cases) {
    EXPECT_THAT([&] { expand(mistake.first); }, ThrowsMessage<ContentError>(HasSubstr(mistake.second)));
  }
}

}  // namespace
}  // namespace sg::tools
