#include <string>
#include <vector>

#include "engine/base/Utf8.h"
#include "engine/render/text/FontCache.h"
#include "engine/render/text/GlyphAtlas.h"
#include "engine/render/text/TextLayout.h"
#include "engine/scene/Label.h"
#include "support/EngineFixture.h"

namespace sg {
namespace {

TextFormat monospaced(Size box) {
  return {.advance = [](char32_t) { return 1.0F; }, .lineBox = 2, .lineHeight = 3, .box = box};
}

TEST(TextLayout, BreaksLinesWhereAReaderExpects) {
  const std::pair<const char*, const char*> cases[] = {
      {"一二三四五六七", "一二三四五|六七|"}, {"一二三四五，六", "一二三四|五，六|"},
      {"一二三四（五）", "一二三四|（五）|"}, {"获得了1.25万", "获得了|1.25万|"},
      {"one two three", "one|two|three|"},    {"abcdefghijk", "abcde|fghij|k|"},
      {"一\r\n\n二\n", "一||二||"},           {"", ""},
  };
  for (const auto& [text, expected] : cases) {
    std::string lines;
    for (const TextLine& line : layOutText(text, monospaced({5, 0})).lines)
      lines += encodeUtf8(line.text) + "|";
    EXPECT_EQ(lines, expected);
  }
}

TEST(TextLayout, AlignsLinesInTheirBox) {
  TextFormat format = monospaced({10, 9});
  format.align = TextAlign::kRight;
  format.valign = VerticalAlign::kCenter;
  const TextLayout layout = layOutText("ab\nc", format);
  EXPECT_THAT(layout.lines[0].origin, IsAt(8, 5));
  EXPECT_THAT(layout.lines[1].origin, IsAt(9, 2));
}

using LabelTest = EngineFixture;

TEST_F(LabelTest, IsMeasuredAsSoonAsItChanges) {
  const auto label = create<Label>(LabelOptions{.text = "金币", .font = "Arial", .size = 20});
  EXPECT_EQ(label->getContentSize(), (Size{40, 24}));
  label->setString("金币不足");
  EXPECT_EQ(label->getContentSize(), (Size{80, 24}));
  label->setDimensions({50, 0});
  label->setLineHeight(30);
  EXPECT_EQ(label->getContentSize(), (Size{50, 54}));
}

TEST_F(LabelTest, ShrinksToFitItsBoxAndGrowsBack) {
  const auto label = create<Label>(LabelOptions{.text = "一二三四五六", .size = 40, .dimensions = {120, 0}});
  label->setWrapEnabled(false);
  label->setShrinkToFit(true);
  EXPECT_EQ(label->getLayout().extent, (Size{120, 24}));
  label->setString("一");
  EXPECT_EQ(label->getLayout().extent, (Size{40, 48}));
}

TEST_F(LabelTest, KerningWidensEveryLetterAndItsRules) {
  auto* label = scene().add<Label>(LabelOptions{.text = "金币\n金", .size = 20});
  label->enableUnderline();
  label->setAdditionalKerning(5);
  EXPECT_EQ(label->getContentSize().width, 50);
  EXPECT_EQ(label->getLayout().lines[1].width, 25);
  EXPECT_EQ(label->measure("金"), 25);
  EXPECT_EQ(engine.countDrawCalls(), 2) << "the letters and the rules";
}

TEST_F(LabelTest, AFontSwitchedFromItsFileGoesToTheSystemsFaceForNewLabels) {
  const auto measure = [] {
    return create<Label>(LabelOptions{.text = "Wj1 abc", .size = 40})->getContentSize();
  };
  ASSERT_TRUE(gFonts->usesTrueType());
  const Size fromFile = measure();
  gFonts->setUsesTrueType(kDefaultTtfFont, false);
  EXPECT_FALSE(gFonts->usesTrueType());
  EXPECT_NE(measure(), fromFile);
  gFonts->setUsesTrueType(kDefaultTtfFont, true);
  EXPECT_EQ(measure(), fromFile);
  EXPECT_FALSE(gFonts->usesTrueType("fonts/none.ttf")) << "only a file among the resources";
}

TEST_F(LabelTest, SurvivesBrokenText) {
  auto* label = scene().add<Label>(
      LabelOptions{.text = std::string("\xe4\xb8\xff\0\xf0\x9f\x98\x80", 8), .position = {99, 99}});
  label->enableGlow(kWhite);
  EXPECT_GT(label->getContentSize().width, 0);
  EXPECT_EQ(engine.countDrawCalls(), 1);
}

TEST_F(LabelTest, AGlyphSpreadWiderThanAPageIsLeftOutAndTheRestDrawn) {
  const std::shared_ptr<Font> font = gFonts->getFont();
  GlyphAtlas atlas;
  atlas.beginFrame(1);
  const GlyphKey plain{.font = font.get(), .character = U'关', .size = 40};
  EXPECT_NE(atlas.getGlyph(plain).page, nullptr);
  GlyphKey bold = plain;
  bold.spread = 3;
  EXPECT_NE(atlas.getGlyph(bold).page, nullptr);
  // What a markup's fontsize of 10^34 makes of a bold glow.
  GlyphKey huge = plain;
  huge.spread = 1.1e34F;
  EXPECT_EQ(atlas.getGlyph(huge).page, nullptr);
  EXPECT_NE(atlas.getGlyph(plain).page, nullptr);
}

}  // namespace
}  // namespace sg
