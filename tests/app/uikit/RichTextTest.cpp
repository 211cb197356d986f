/*
 * Checks rich text from the bottom up: markup is cut and parsed into a flat list of elements,
 * boxes are laid out in lines, and RichLabel joins the two into nodes on a blank stage. The markup
 * and line cases call plain functions and need no running game. The label cases look at the nodes
 * that were made, by index or by row and column, which all count from 1. Many expected values are
 * small sums of character widths, where a Chinese character is as wide as its font size.
 */
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/network/DownloadManager.h"
#include "app/uikit/richlabel/LabelParser.h"
#include "app/uikit/richlabel/RichLabel.h"
#include "engine/anim/Actions.h"
#include "engine/base/FileIo.h"
#include "engine/files/Files.h"
#include "engine/widgets/layout/Layouts.h"
#include "support/BlankStage.h"
#include "support/EngineFixture.h"

namespace sg {
namespace {

using testing::ElementsAre;

/// Each element as "tag[attributes]content".
std::string describe(std::string_view markup, RichLayoutType type = RichLayoutType::kDiv) {
  std::string text;
  for (const MarkupElement& element : parseMarkup(markup, type)) {
    text += element.labelname + "[";
    // Attributes come out sorted by key, not in the order of the markup: a tag with src before
    // scale reads back with scale first.
    for (const auto& [key, value] : element.attributes) text += fmt::format("{}={};", key, value);
    text += "]" + element.content + " ";
  }
  return text;
}

TEST(Markup, AServersMarkupIsCutToItsBoundOutsideItsTags) {
  // Letters enough to bring the text that follows them to the bound.
  const auto fill = [](size_t others) { return std::string(kLongestMarkupCharacters - others, 'a'); };
  struct Case {
    std::string markup;
    std::string cut;
  };
  // Tags count towards the bound, which is why fill leaves 16 characters for "<div1 bold=true>",
  // but the dots come on top of it. An accent written as a character of its own goes together with
  // its letter: the e would still fit, yet both are cut.
  for (const Case& c : std::vector<Case>{
           {fill(0), fill(0)},
           {fill(0) + "b", fill(0) + "..."},
           {"<div1 bold=true>" + fill(16) + "b</div1>", "<div1 bold=true>" + fill(16) + "...</div1>"},
           {fill(1) + "e\u0301", fill(1) + "..."},
           // A tag that the cut would split goes whole, and the dots then stand in a text tag of their own.
           {fill(4) + "<div fontsize=30>b</div>", fill(4) + "..."},
           {"<div>" + fill(14) + "</div><img src=a />", "<div>" + fill(14) + "</div><div>...</div>"},
       }) {
    // The message shows only the beginning, as each markup is about as long as the bound.
    EXPECT_EQ(cutMarkup(c.markup), c.cut) << c.markup.substr(0, 40);
  }
}

TEST(Markup, FlattensIntoRunsAndPictures) {
  // Markup that begins with text is wrapped in a text tag, so its bare text survives; when it
  // begins with a tag, text between the tags is dropped. A nested tag splits the run around it,
  // and the outer attributes return after it. A closing tag of the wrong name loses its text, tags
  // left open still give their runs, and of two equal attributes the last one counts.
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},
      {"你好", "div[]你好 "},
      {"a < b", "div[]a < b "},
      {"<img src='#a.png' scale=0.9 />", "img[scale=0.9;src=#a.png;] "},
      {"消耗<img src=a />5", "div[]消耗 img[src=a;] div[]5 "},
      {"<img src=a /><div1 bold=TRUE>x</div1>", "img[src=a;] div1[bold=TRUE;]x "},
      {"<DIV FontColor=red>a<div1>b</div1>c</div>", "div[fontcolor=red;]a div1[]b div[fontcolor=red;]c "},
      {"<div1 n=1>a<div1 n=2>b<div1>", "div1[n=1;]a div1[n=2;]b "},
      {"<div>a</div>lost<div>b</div>", "div[]a div[]b "},
      {"<div>lost</div1><div n=1 n=2>b</div>", "div[n=2;]b "},
      {"</div>x<div>y</div>", "div[]y "},
  };
  for (const auto& [markup, expected] : cases) EXPECT_EQ(describe(markup), expected) << markup;
  // The layout type names the tag that wraps bare text.
  EXPECT_EQ(describe("hi", RichLayoutType::kDiv1), "div1[]hi ");
}

TEST(Markup, ReadsOnlyWholeFiniteNumbers) {
  EXPECT_EQ(parseMarkupNumber("-1.5e1"), -15);
  EXPECT_EQ(parseMarkupNumber("0x10"), 16);
  // The last one would be finite as a double, but lies past the largest float, about 3.4e38.
  for (const char* text : {"", "0.9/", "inf", "1e99"})
    EXPECT_EQ(parseMarkupNumber(text), std::nullopt) << text;
}

TEST(RichLines, WrapAtTheLimitAndKeepThreeLinesOfSpacing) {
  const std::vector<RichBox> boxes(7, {.size = {30, 20}});
  const auto counts = [&](RichLineOptions options) {
    std::vector<size_t> perLine;
    for (const RichLine& line : layOutRichLines(boxes, options).lines) perLine.push_back(line.count);
    return perLine;
  };
  // Three boxes take 90 of the 100, and a fourth would need 120.
  EXPECT_THAT(counts({.maxWidth = 100}), ElementsAre(3, 3, 1));
  // With gaps of 10, three boxes would need 3 * 30 + 2 * 10 = 110, so only two fit.
  EXPECT_THAT(counts({.maxWidth = 100, .charSpace = 10}), ElementsAre(2, 2, 2, 1));
  // Without a width limit there is one line of 7 * 30, but the height is 20 + 2 * 5, as for the
  // gaps between three lines. Nothing at all still keeps those 10.
  EXPECT_EQ(layOutRichLines(boxes, {.lineSpace = 5}).size, (Size{210, 30}));
  EXPECT_EQ(layOutRichLines({}, {.lineSpace = 5}).size, (Size{0, 10}));
}

TEST(RichLines, WrapBetweenAnyTwoElementsWithNoRegardForWords) {
  struct Case {
    std::vector<float> widths;  ///< A width of 0 is a line break.
    std::vector<size_t> perLine;
  };
  // The result has at least three lines, so short content ends in empty ones: seven boxes of 10
  // within 50 give 5, 2 and 0. A line break counts as an element of the line it ends, which makes
  // the last case begin with 2, and the box of 60 after it leaves an empty line behind.
  const Case cases[] = {
      {{10, 10, 10, 10, 10, 10, 10}, {5, 2, 0}},  // "一二三四五，六": the comma may open a line
      {{10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10}, {5, 5, 1}},
      {{60, 10}, {0, 1, 1}},      // wider than the limit at the start: the first line stays empty
      {{10, 60, 10}, {1, 1, 1}},  // in the middle: alone on its line
      {{10, 0, 60, 10, 10, 10}, {2, 0, 1, 3}},
  };
  for (const Case& c : cases) {
    std::vector<RichBox> boxes;
    for (const float width : c.widths) boxes.push_back({.size = {width, 10}, .isLineBreak = width == 0});
    const RichLines laid = layOutRichLines(boxes, {.maxWidth = 50});
    std::vector<size_t> perLine;
    for (const RichLine& line : laid.lines) perLine.push_back(line.count);
    EXPECT_EQ(perLine, c.perLine) << testing::PrintToString(c.widths);
  }
}

TEST(RichLines, AlignLinesInTheWidestAndElementsInTheirLine) {
  // The first line is 60 + 40 wide and 40 high, the second 20 wide and 20 high, which makes 100 x
  // 60 together. A position is the middle of a box across and the bottom of its line: the second
  // box is at 60 + 20, and the last one is centred at 50.
  const std::vector<RichBox> boxes{{{60, 40}}, {{40, 10}}, {.isLineBreak = true}, {{20, 20}}};
  const RichLines laid = layOutRichLines(boxes, {.maxWidth = 500, .align = {0.5f, 0}});
  EXPECT_EQ(laid.size, (Size{100, 60}));
  EXPECT_THAT(laid.positions, ElementsAre(IsAt(30, 20), IsAt(80, 20), IsAt(100, 20), IsAt(50, 0)));
}

class RichText : public BlankStage {
 protected:
  // The stage owns the label; the pointer stays good while the label is on it.
  RichLabel* show(std::string_view markup, RichLabelOptions options = {}) {
    auto* label = stage().add<RichLabel>(std::move(options));
    label->setPosition(100, 800);
    label->setString(markup);
    return label;
  }
};

TEST_F(RichText, StylesRunsAndWrapsBetweenCharacters) {
  const RichLabel* label =
      show("一二<div fontcolor=FF0000 outline=3,#0000ff>三</div>四<div fontcolor=#f00>五</div>",
           {.style = {.fontSize = 30}, .maxWidth = 100});
  EXPECT_EQ(label->getDisplayedText(), "一二三四五");
  // Three characters of 30 take 90 of the 100, so the fourth opens the second line.
  EXPECT_EQ(label->getLinesCount(), 2);
  const TextStyle& third = dynamic_cast<Label&>(*label->getElementWithIndex(3)).getStyle();
  // Six digits are read with or without the leading sign, as the fill and the outline show.
  EXPECT_EQ(third.color, Color::rgb(0xff0000));
  EXPECT_EQ(third.outline->color, Color::rgb(0x0000ff));
  // The fifth character asked for a colour of three digits, which is not taken, so it keeps the
  // default white.
  EXPECT_EQ(dynamic_cast<Label&>(*label->getElementWithRowCol(2, 2)).getTextColor(), kWhite);
}

TEST_F(RichText, KeepsAnEmojiSequenceInOnePiece) {
  // An emoji is a little wider than the font size: 42.5 at size 40.
  constexpr float kEmoji = 40 * 136.0F / 128;
  const RichLabel* label = show("金👨‍👩‍👧1️⃣<div fontcolor=#f00>🇨🇳👍🏽</div>",
                                {.style = {.fontSize = 40}});
  EXPECT_EQ(label->getDisplayedText(), "金👨‍👩‍👧1️⃣🇨🇳👍🏽");
  std::vector<std::string> pieces;
  std::vector<float> widths;
  // The index past the last element gives null, which ends the loop.
  for (int index = 1; const Node* element = label->getElementWithIndex(index); ++index) {
    pieces.push_back(dynamic_cast<const Label&>(*element).getString());
    widths.push_back(element->getContentSize().width);
  }
  // Each emoji here is made of several code points, such as a joined family or the two letters of
  // a flag, and would fall apart if it were split between them.
  EXPECT_THAT(pieces, ElementsAre("金", "👨‍👩‍👧", "1️⃣", "🇨🇳", "👍🏽"));
  EXPECT_THAT(widths, ElementsAre(40, kEmoji, kEmoji, kEmoji, kEmoji));
}

TEST_F(RichText, FontSizesThatNoTextNeedsAreBroughtWithinReachAndPicturesTakeTheirScale) {
  struct Case {
    std::string_view markup;
    float shown;
  };
  // Font sizes are held between 8 and 100, while the scale of a picture is used as written, even
  // at 0 or below.
  for (const Case& c : std::initializer_list<Case>{{"<div fontsize=99999>大</div>", 100},
                                                   {"<div1 fontsize=1e30>大</div1>", 100},
                                                   {"<div fontsize=0>小</div>", 8},
                                                   {"<div fontsize=-5>小</div>", 8},
                                                   {"<div fontsize=36>中</div>", 36},
                                                   {"<img src='#public_gold_2.png' scale=12 />", 12},
                                                   {"<img src='#public_gold_2.png' scale=0 />", 0},
                                                   {"<img src='#public_gold_2.png' scale=-2 />", -2}}) {
    const Node& element = *show(c.markup)->getElementWithIndex(1);
    const auto* label = dynamic_cast<const Label*>(&element);
    EXPECT_FLOAT_EQ(label ? label->getFontSize() : element.getScale(), c.shown) << c.markup;
  }
}

TEST_F(RichText, AFitKeepsTheLabelWithinItsBoxWhateverItsMarkupAsks) {
  // The size is first held to 100, which is still too high for the box of 50, so the whole label
  // is scaled down.
  RichLabel* label = show("<div1 fontsize=500>大字</div1>", {.style = {.fontSize = 22}, .fit = {360, 50}});
  const Size box = label->getBoundingBox().size();
  EXPECT_LE(box.width, 360.01F);
  EXPECT_LE(box.height, 50.01F);
  // The fit is worked out anew for each text: this one has room at its normal size, so the earlier
  // scale must not stay.
  label->setString("小字");
  EXPECT_EQ(label->getScale(), 1);
}

TEST_F(RichText, IsALayoutElementThatWrapsAtItsWidth) {
  gLayouts->build(*Element::parse(R"(<rich name="hint" fontSize="30" width="100" text="一二三四"/>)", "test"),
                  stage());
  auto* label = stage().view<RichLabel>("hint");
  // Three characters of 30 fit into the width of 100, and the fourth wraps.
  EXPECT_EQ(label->getLinesCount(), 2);
  EXPECT_THAT(label->getWorldBoundingBox().center(), IsAt(360, 640));
}

TEST_F(RichText, OnlyABareFalseTurnsAFlagOff) {
  struct Case {
    std::string_view markup;
    bool isOn;
  };
  // The word is compared without regard to case, but within quotes it no longer turns the flag
  // off. The same rule holds for text and for pictures.
  for (const Case& c :
       std::initializer_list<Case>{{"<div1 bold=TRUE>粗</div1>", true},
                                   {"<div1 bold=False>粗</div1>", false},
                                   {"<div1 bold='false'>粗</div1>", true},
                                   {"<div1 bold=\"true\">粗</div1>", true},
                                   {"<img src='#public_gold_2.png' visible=FALSE />", false},
                                   {"<img src='#public_gold_2.png' visible='false' />", true}}) {
    const Node& element = *show(c.markup)->getElementWithIndex(1);
    const auto* label = dynamic_cast<const Label*>(&element);
    EXPECT_EQ(label ? label->getStyle().isBold : element.isVisible(), c.isOn) << c.markup;
  }
}

TEST_F(RichText, WrapsBeforePunctuationLikeBeforeAnyCharacter) {
  // Five characters of 30 fill the 150 exactly, so the comma opens the second line.
  const RichLabel* label = show("一二三四五，六", {.style = {.fontSize = 30}, .maxWidth = 150});
  EXPECT_EQ(dynamic_cast<const Label&>(*label->getElementWithRowCol(1, 5)).getString(), "五");
  EXPECT_EQ(dynamic_cast<const Label&>(*label->getElementWithRowCol(2, 1)).getString(), "，");
}

TEST_F(RichText, WalksItsElementsUntilACallAnswers) {
  const RichLabel* label = show("一二三四五", {.style = {.fontSize = 30}, .maxWidth = 100});
  std::vector<int> indices;
  label->walkElements([&](Node&, int index) {
    indices.push_back(index);
    // True ends the walk, after the element that gave it has been visited.
    return index == 4;
  });
  EXPECT_THAT(indices, ElementsAre(1, 2, 3, 4));
  std::vector<std::pair<int, int>> places;
  label->walkLineElements([&](Node&, int row, int column) {
    places.emplace_back(row, column);
    return row == 2 && column == 1;
  });
  EXPECT_THAT(places, ElementsAre(std::pair(1, 1), std::pair(1, 2), std::pair(1, 3), std::pair(2, 1)));
}

TEST_F(RichText, CountsEveryLineOnceThereAreMoreThanThree) {
  // Each character is wider than the limit of 20, so the first line stays empty and the three
  // characters follow on lines of their own.
  RichLabel* label = show("一二三", {.style = {.fontSize = 30}, .maxWidth = 20});
  EXPECT_EQ(label->getLinesCount(), 4);
  EXPECT_EQ(label->getElementWithRowCol(1, 1), nullptr);
  EXPECT_EQ(label->getElementWithRowCol(2, 1), label->getElementWithIndex(1));
  label->setString("一");
  // While there are no more than three lines, only those with elements are counted, so the empty
  // ones do not show here; the four lines above included the empty first one.
  EXPECT_EQ(label->getLinesCount(), 1);
}

TEST_F(RichText, AfterARunOfSeveralLinesAnElementStepsDownByItsOwnUnscaledHeight) {
  const RichLabel* label =
      show("<div1>上\n下</div1><img src='#public_gold_2.png' scale=2 />", {.type = RichLayoutType::kDiv1});
  const Node& run = *label->getElementWithIndex(1);
  const Node& picture = *label->getElementWithIndex(2);
  ASSERT_EQ(picture.getScale(), 2);
  // The step down is the height of the picture before its scale of 2, and neither the doubled
  // height nor that of the two-line run.
  EXPECT_FLOAT_EQ(run.getPositionY() - picture.getPositionY(), picture.getContentSize().height);
}

TEST_F(RichText, BrokenMarkupStopsTheBuildAndTheNextTextWorks) {
  // A tag of an unknown name stops the build silently, while a malformed effect also reports an
  // error. In both cases the label offers no elements, not even the text before the fault.
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"a<font>b</font>", {}},
      {"a<div outline=3>b</div>", {"parser <div> property outline error"}},
      {"a<div1 shadow=1,2,3>b</div1>", {"parser <div1> property shadow error"}},
  };
  for (const auto& [markup, errors] : cases) {
    RichLabel* label = show(markup);
    EXPECT_THAT(label->getElements(), testing::IsEmpty()) << markup;
    // A malformed effect is an error of the game's, reported as any other.
    EXPECT_EQ(player.diagnostics.errors(), errors) << markup;
    // The errors are compared as a whole list, so those of this round must not reach the next one.
    player.diagnostics.clear();
    // The same text again is not built again: what was made before the fault stays as it was.
    const std::vector<NodePtr> made = label->getParts().front()->getChildren();
    label->setString(markup);
    // Compares the node pointers, so equal lists mean the very same nodes and not a rebuilt copy.
    EXPECT_EQ(label->getParts().front()->getChildren(), made) << markup;
    label->setString("ok");
    EXPECT_EQ(label->getDisplayedText(), "ok");
  }
}

TEST_F(RichText, LoadsPicturesOnlyFromTheResourcesAndTheCache) {
  // The same good picture is written inside and outside the cache folder, so a load that fails can
  // only be refused for its path.
  const std::string picture = *gFiles->read("image/home/home_deck.png");
  const std::string cached = gDownloadMgr->getImageSavePath("a.png");
  const std::string secret = gFiles->getWritablePath() + "secret.png";
  ASSERT_TRUE(createFolders(gDownloadMgr->getImageDirPath()) && replaceFile(cached, picture) &&
              replaceFile(secret, picture));

  const auto loads = [&](const std::string& src) {
    // A label whose picture was not loaded has no width.
    return show(fmt::format("<img src='{}' />", src))->getContentSize().width > 0;
  };
  EXPECT_TRUE(loads("#public_gold_small.png"));
  EXPECT_TRUE(loads("image/home/home_deck.png"));
  EXPECT_TRUE(loads(cached));
  EXPECT_FALSE(loads(secret));
  EXPECT_FALSE(loads("secret.png"));
  // Begins with the cache folder but leads out of it, so the beginning of a path alone must not
  // decide.
  EXPECT_FALSE(loads(gDownloadMgr->getImageDirPath() + "/../secret.png"));
}

TEST_F(RichText, TypesOutAndCanBeSkipped) {
  RichLabel* label = show("");
  std::vector<bool> endings;
  const auto record = [&](bool skipped) { endings.push_back(skipped); };
  bool didOtherAction = false;
  // Would run after 0.05 seconds if the typing did not stop it.
  label->runAction(sequence(delay(0.05), call([&] { didOtherAction = true; })));
  label->setShowString("一二三四五", record);
  // At 0.1 seconds the typing is under way, with the second character shown and the fifth still
  // hidden.
  player.wait(0.1);
  EXPECT_FALSE(didOtherAction) << "typing ends what the label was doing";
  EXPECT_TRUE(label->getElementWithIndex(2)->isVisible());
  EXPECT_FALSE(label->getElementWithIndex(5)->isVisible());
  player.wait(0.2);
  EXPECT_THAT(endings, ElementsAre(false));

  label->setShowString("六七八九十", record);
  label->skipAction();
  // The callback hears true for a skip and false for typing that ran to its end; the long wait
  // shows that a skipped text does not report a second time.
  player.wait(1);
  EXPECT_TRUE(label->getElementWithIndex(5)->isVisible());
  EXPECT_THAT(endings, ElementsAre(false, true));
}

TEST_F(RichText, FadesInOneElementAfterAnother) {
  RichLabel* label = show("abc");
  label->playAnimation(2);
  // At this moment the first element is complete and the second has not begun, so their fades do
  // not overlap.
  player.wait(0.8);
  EXPECT_EQ(label->getElementWithIndex(1)->getOpacity(), 255);
  EXPECT_EQ(label->getElementWithIndex(2)->getOpacity(), 0);
  player.wait(1);
  EXPECT_FALSE(label->isAnimationPlaying());
}

}  // namespace
}  // namespace sg
