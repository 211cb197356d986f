/*
 * Checks text from the glyph bitmap up to the label on the screen: outlines, line breaking,
 * alignment, measuring, the glyph atlas, the sheet of whole painted texts, and emoji. The plain
 * helpers at the top supply expected values: a slow outline to compare with, a monospaced format
 * whose results can be counted by hand, and a box around matching pixels of a captured picture.
 * Label tests run on the engine fixture and read the layout, draw calls or a capture. Several of
 * them fill the sheet first to force drawing letter by letter, then let its places go and set the
 * style again so that the label is painted whole.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Utf8.h"
#include "engine/render/Viewport.h"
#include "engine/render/text/FontCache.h"
#include "engine/render/text/GlyphAtlas.h"
#include "engine/render/text/GlyphBitmap.h"
#include "engine/render/text/TextLayout.h"
#include "engine/render/text/TextSheet.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "support/EngineFixture.h"

namespace sg {
namespace {

/// Every covered pixel stamps a round brush, the plain way.
std::vector<uint8_t> stampedOutline(const GlyphBitmap& glyph, float radius, float softness) {
  // The margin on each side. An offset beyond it is at least radius + 1 long, where even full
  // coverage adds nothing, so no brush is cut off: radius 1.5 gives a reach of 2, and strength
  // ends at distance 2.5.
  const int reach = static_cast<int>(std::ceil(radius));
  const int width = glyph.size.width + 2 * reach;
  std::vector<uint8_t> result(static_cast<size_t>(width) * (glyph.size.height + 2 * reach));
  for (int y = 0; y < glyph.size.height; ++y) {
    for (int x = 0; x < glyph.size.width; ++x) {
      const uint8_t covered = glyph.coverage[y * glyph.size.width + x];
      if (covered == 0) continue;
      for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
          const auto distance = static_cast<float>(std::hypot(dx, dy));
          if (distance >= radius + 1) continue;
          // Coverage moves the edge outwards by up to one pixel and softness sets how long the
          // fade is. With radius 1.5, softness 1 and full coverage, distance 1 gives 1.5 * 255,
          // clipped to 255, and distance 2 gives 0.5 * 255, stored as 127.
          const float strength = (radius + static_cast<float>(covered) / 255 - distance) / softness * 255;
          uint8_t& pixel = result[(y + dy + reach) * width + x + dx + reach];
          // The strongest brush wins rather than the sum, so the order of the pixels does not
          // matter. A negative strength fails this comparison and so is not cast to a byte.
          if (strength > pixel) pixel = static_cast<uint8_t>(std::min(strength, 255.0F));
        }
      }
    }
  }
  return result;
}

/// The smallest box of pixels that match, in pixels from the top left of the picture; empty when none do.
struct PixelBox {
  // The start values are inside out, so that the first match replaces all four edges. While count
  // is 0, width() and height() are negative, so callers check the count before they use them.
  int left = 1 << 20;
  int top = 1 << 20;
  int right = -1;
  int bottom = -1;
  int count = 0;

  int width() const { return right - left + 1; }
  int height() const { return bottom - top + 1; }
};

// Scans the whole picture and widens the box with each match. Left, top, right and bottom are all
// inclusive, which is why the sizes add 1.
PixelBox boxOf(const Image& picture, const std::function<bool(Color)>& matches) {
  PixelBox box;
  for (int y = 0; y < picture.size.height; ++y) {
    for (int x = 0; x < picture.size.width; ++x) {
      if (!matches(picture.at(x, y))) continue;
      box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x), std::max(box.bottom, y),
             box.count + 1};
    }
  }
  return box;
}

/// The yellow of a smiling face, which no text colour of these tests comes near.
bool isEmojiYellow(Color pixel) {
  return pixel.r > 200 && pixel.g > 140 && pixel.b < 100;
}

// Makes layouts countable by hand: a box width of 5 holds five characters, whether Chinese or
// Latin. A line is 2 high, and the next one starts 3 further down, so two lines take 3 + 2 = 5.
TextFormat monospaced(Size box) {
  return {.advance = [](char32_t) { return 1.0F; }, .lineBox = 2, .lineHeight = 3, .box = box};
}

TEST(GlyphBitmap, AnOutlineIsWhatEveryCoveredPixelReaches) {
  // A bold stroke with soft edges, a ring with a hole, one faint pixel, a block filling the whole bitmap, and
  // a speckle of coverages.
  const auto drawnBy = [](PixelSize size, auto coverageAt) {
    // The coverage starts empty and is pushed row by row, in the y * width + x order that
    // stampedOutline reads.
    GlyphBitmap glyph{size, 0, 0};
    for (int y = 0; y < size.height; ++y) {
      for (int x = 0; x < size.width; ++x) glyph.coverage.push_back(coverageAt(x, y));
    }
    return glyph;
  };
  const std::vector<GlyphBitmap> glyphs{
      drawnBy({14, 9}, [](int x, int y) -> uint8_t { return x == 0 || y == 8 ? 90
                                                            : x > 11         ? 0
                                                                             : 255; }),
      drawnBy({11, 11},
              [](int x, int y) -> uint8_t {
                // A full ring from distance 2 to 4 with a weaker rim up to 5. The hole is narrow
                // enough for brushes from opposite sides to meet in it.
                const double distance = std::hypot(x - 5, y - 5);
                return distance < 2 || distance > 5 ? 0 : distance > 4 ? 140 : 255;
              }),
      drawnBy({3, 3}, [](int x, int y) -> uint8_t { return x == 1 && y == 1 ? 40 : 0; }),
      drawnBy({6, 5}, [](int, int) -> uint8_t { return 255; }),
      // Coverages that rise and fall from pixel to pixel, as on the thin strokes of a small letter.
      drawnBy({13, 10},
              [](int x, int y) -> uint8_t {
                // A repeatable pattern: the remainder 0 is blank, 1 is full, and 2 to 6 give 74 to
                // 222. At (1, 0) it is 73 % 7 = 3, hence 111; at (0, 1) it is 151 % 7 = 4, hence
                // 148.
                const int shade = (x * 73 + y * 151 + x * y * 29) % 7;
                return shade == 0 ? 0 : shade == 1 ? 255 : static_cast<uint8_t>(shade * 37);
              }),
  };
  for (const GlyphBitmap& glyph : glyphs) {
    // Whole and fractional radii, with a softness below, at and above one pixel.
    for (const auto& [radius, softness] : {std::pair{1.5F, 1.0F}, {3.0F, 2.0F}, {2.2F, 0.5F}}) {
      const GlyphBitmap outline = glyph.spread(radius, softness);
      // Compared byte for byte, with no tolerance. The vectors must also be of one length, so the
      // margin that spread() adds has to be the rounded-up radius on each side.
      EXPECT_EQ(outline.coverage, stampedOutline(glyph, radius, softness))
          << glyph.size.width << " x " << glyph.size.height << ", radius " << radius;
    }
  }
}

TEST(TextLayout, BreaksLinesWhereAReaderExpects) {
  // Five characters fit a line, and "|" marks the end of each. A comma may not start a line, so 五
  // moves down with it; an opening bracket may not end one; a number stays whole. Spaces at a
  // break vanish, and a word longer than the line is cut every five letters. "\r\n" is one break,
  // a final newline adds an empty line, and an empty text has no lines at all.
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
  // The two lines take 5 of the 9 units of height, which leaves 2 below and 2 above. With y
  // pointing up, the lower line sits at 2 and the upper one at 2 + 3 = 5. Aligned right in a width
  // of 10, "ab" starts at 8 and "c" at 9.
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
  // Two characters of 20 fit a width of 50, so the four make two lines. The height is one line
  // step of 30 plus a last line of 24, which is 54, and the width is the one that was set, not the
  // 40 of the text.
  label->setDimensions({50, 0});
  label->setLineHeight(30);
  EXPECT_EQ(label->getContentSize(), (Size{50, 54}));
}

TEST_F(LabelTest, ShrinksToFitItsBoxAndGrowsBack) {
  const auto label = create<Label>(LabelOptions{.text = "一二三四五六", .size = 40, .dimensions = {120, 0}});
  // Without wrapping the six characters are 240 wide, twice the box, so the text is laid out at
  // half its size: 120 wide and 24 high.
  label->setWrapEnabled(false);
  label->setShrinkToFit(true);
  EXPECT_EQ(label->getLayout().extent, (Size{120, 24}));
  // The shrinking has to start from the size that was asked for, 40, not from the 20 of the text
  // before.
  label->setString("一");
  EXPECT_EQ(label->getLayout().extent, (Size{40, 48}));
}

TEST_F(LabelTest, KerningWidensEveryLetterAndItsRules) {
  auto* label = scene().add<Label>(LabelOptions{.text = "金币\n金", .size = 20});
  label->enableUnderline();
  label->setAdditionalKerning(5);
  // The kerning is added after the last letter of a line too: 2 * (20 + 5) = 50, and 25 for the
  // single letter below. measure() has to agree with the layout.
  EXPECT_EQ(label->getContentSize().width, 50);
  EXPECT_EQ(label->getLayout().lines[1].width, 25);
  EXPECT_EQ(label->measure("金"), 25);
  EXPECT_EQ(engine.countDrawCalls(), 2) << "the letters and the rules";
}

TEST_F(LabelTest, AFontSwitchedFromItsFileGoesToTheSystemsFaceForNewLabels) {
  // Makes a fresh label for each measurement, as the switch is checked for labels made after it.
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

TEST_F(LabelTest, TheSystemsFaceIsTheSimplifiedChineseOneOfItsCollection) {
  const auto face = gFonts->getSystemFont("Arial");
  // The name asked for belongs to a Latin face, yet the face that comes back must have Chinese
  // glyphs.
  ASSERT_TRUE(face->isValid());
  EXPECT_TRUE(face->familyName().ends_with(" SC")) << face->familyName();
  EXPECT_TRUE(face->hasGlyph(U'宝'));
}

TEST_F(LabelTest, SurvivesBrokenText) {
  // Two bytes of a three-byte character broken off by 0xff, which UTF-8 does not use, then a zero
  // byte and a whole emoji. The explicit length of 8 is needed, since a plain literal would end at
  // the zero.
  auto* label = scene().add<Label>(
      LabelOptions{.text = std::string("\xe4\xb8\xff\0\xf0\x9f\x98\x80", 8), .position = {99, 99}});
  label->enableGlow(kWhite);
  EXPECT_GT(label->getContentSize().width, 0);
  // The glow and the letters share one draw call.
  EXPECT_EQ(engine.countDrawCalls(), 1);
}

TEST_F(LabelTest, AGlyphSpreadWiderThanAPageIsLeftOutAndTheRestDrawn) {
  // The glyph keys below hold a bare pointer to the font, so this reference has to outlive their
  // use.
  const std::shared_ptr<Font> font = gFonts->getFont();
  GlyphAtlas atlas;
  atlas.beginFrame(1);
  const GlyphKey plain{.font = font.get(), .character = U'关', .size = 40};
  // A null page is how the atlas says that a glyph is left out.
  EXPECT_NE(atlas.getGlyph(plain).page, nullptr);
  GlyphKey bold = plain;
  bold.spread = 3;
  EXPECT_NE(atlas.getGlyph(bold).page, nullptr);
  // What a markup's fontsize of 10^34 makes of a bold glow.
  GlyphKey huge = plain;
  huge.spread = 1.1e34F;
  EXPECT_EQ(atlas.getGlyph(huge).page, nullptr);
  // And of a fontsize of 5666, whose glyphs would each take 32 MB before they were found too large.
  const GlyphKey giant{.font = font.get(), .character = U'关', .size = 5666};
  EXPECT_EQ(atlas.getGlyph(giant).page, nullptr);
  // The refusals must leave the atlas usable: a glyph that it gave before is still there.
  EXPECT_NE(atlas.getGlyph(plain).page, nullptr);
}

TEST(TextSheet, TakesTextsInTheFirstGapThatFitsUntilThePagesAreFull) {
  TextSheet sheet;
  EXPECT_FALSE(sheet.reserve({10, TextSheet::kTallestText + 1})) << "too tall";
  EXPECT_FALSE(sheet.reserve({TextSheet::kPageSide + 1, 10})) << "too wide";
  // An empty text gets no place.
  EXPECT_FALSE(sheet.reserve({0, 10}));

  TextSheet::Place left = sheet.reserve({300, 20});
  TextSheet::Place middle = sheet.reserve({300, 21});
  TextSheet::Place right = sheet.reserve({300, 24});
  ASSERT_TRUE(left && middle && right);
  EXPECT_EQ(left.getTexture(), right.getTexture());
  // The places of a shelf lie side by side, so the second one starts where the first, 300 wide,
  // ends, although their heights differ by a pixel.
  EXPECT_EQ(middle.getUv().x * TextSheet::kPageSide, 300) << "texts of about one height share a shelf";
  EXPECT_EQ(middle.getUv().y, left.getUv().y);

  // The new place is reserved before the assignment lets the old one go, so it cannot land in the
  // old gap. At 100 high it also needs another shelf. Afterwards the 300 pixels between left and
  // right are free.
  middle = sheet.reserve({200, 100});
  EXPECT_NE(middle.getUv().y, left.getUv().y);
  const TextSheet::Place between = sheet.reserve({300, 18});
  EXPECT_EQ(between.getUv().x * TextSheet::kPageSide, 300) << "the gap that the old middle left";
  EXPECT_EQ(between.getUv().y, left.getUv().y);

  // The places are kept here because each would be free again at the end of its turn, and the loop
  // would then not end.
  std::vector<TextSheet::Place> rest;
  while (auto place = sheet.reserve({TextSheet::kPageSide, 8})) rest.push_back(std::move(place));
  EXPECT_NE(rest.front().getTexture(), rest.back().getTexture()) << "a second page";
  EXPECT_FALSE(sheet.reserve({8, 8}));
  // Dropping the last strip frees a full row 8 high, which is room enough for the small text
  // refused just before.
  rest.pop_back();
  EXPECT_TRUE(sheet.reserve({8, 8})) << "a place that is let go is free again";
}

TEST_F(LabelTest, ATextPaintedWholeLooksAsItsCoatsDrawnOneByOne) {
  // While the sheet is full, texts are drawn letter by letter.
  std::vector<TextSheet::Place> taken;
  while (auto place = gFonts->sheet().reserve({TextSheet::kPageSide, 8})) taken.push_back(std::move(place));

  // The label is added while the strips hold the sheet, so its first capture has to go letter by
  // letter.
  auto* label = scene().add<Label>(LabelOptions{.text = "金币Ag", .size = 30, .position = {100, 100}});
  const TextStyle style{.color = Color::rgb(0xfff0a0),
                        .outline = TextOutline{Color::rgb(0xc02020), 3},
                        .shadow = TextShadow{Color::rgb(0x2040ff, 200), {4, -4}},
                        .glow = Color::rgb(0x40ff40, 160)};
  label->setStyle(style);
  const Image byCoats = engine.capture();

  // The number of strips that fit when the label has no place. The same filling after the second
  // capture must fit fewer, which proves that this capture went by the sheet and that the two
  // pictures come from different ways of drawing.
  const size_t places = taken.size();
  taken.clear();
  // Setting the same style again makes the label be built anew, now that the sheet has room.
  label->setStyle(style);
  Image painted = engine.capture();
  while (auto place = gFonts->sheet().reserve({TextSheet::kPageSide, 8})) taken.push_back(std::move(place));
  EXPECT_LT(taken.size(), places) << "the label holds a place of the sheet";

  // The loop below indexes both pictures with one counter, so a difference in size has to stop the
  // test here.
  ASSERT_EQ(painted.size, byCoats.size);
  int differing = 0;
  int mostApart = 0;
  for (size_t i = 0; i < painted.pixels.size(); ++i) {
    const Color a = painted.pixels[i];
    const Color b = byCoats.pixels[i];
    const int apart = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
    differing += apart > 0 ? 1 : 0;
    mostApart = std::max(mostApart, apart);
  }
  EXPECT_LE(mostApart, 2) << differing << " pixels differ";
  // Holds the picture by reference, so after the recolouring it counts in the new capture. The
  // three channel differences must add up to less than 6, which lets in pixels off by one level in
  // each channel.
  const auto countOf = [&painted](Color color) {
    return std::ranges::count_if(painted.pixels, [color](Color pixel) {
      return std::abs(pixel.r - color.r) + std::abs(pixel.g - color.g) + std::abs(pixel.b - color.b) < 6;
    });
  };
  EXPECT_GT(countOf(style.color), 100) << "the letters";
  EXPECT_GT(countOf(style.outline->color), 100) << "their outline";

  const Color recoloured = Color::rgb(0x30c0ff);
  label->setTextColor(recoloured);
  painted = engine.capture();
  EXPECT_GT(countOf(recoloured), 100) << "painted again in the new colour";
  // No pixel of the old colour may remain, neither from an old painting nor from letters drawn
  // beneath the new one.
  EXPECT_EQ(countOf(style.color), 0);
}

TEST_F(LabelTest, AnEmojiTakesTheRoomOfItsPictureInEveryMeasure) {
  // Its picture is 136 x 128 pixels on a line of 128, which becomes the font size.
  constexpr float kEmoji = 40 * 136.0F / 128;
  auto* label = scene().add<Label>(LabelOptions{.text = "😀", .size = 40});
  EXPECT_FLOAT_EQ(label->getContentSize().width, kEmoji);
  // The character takes 40 and the emoji 40 * 136 / 128 = 42.5, so the sum is 82.5.
  EXPECT_FLOAT_EQ(label->measure("金😀"), 40 + kEmoji);
  EXPECT_FLOAT_EQ(label->measure("❤️"), label->measure("❤"))
      << "the selector of the emoji's look takes no room";
  EXPECT_FLOAT_EQ(label->measure("\U0010fffd"), 40) << "what no face has is a square, as before";

  label->setString("金😀金😀");
  label->setDimensions({100, 0});
  // A character and an emoji take 82.5 of the 100 units, and the next character would make 122.5,
  // so the text breaks into two equal pairs. Centred, each starts at (100 - 82.5) / 2 = 8.75.
  ASSERT_EQ(label->getLayout().lines.size(), 2);
  EXPECT_FLOAT_EQ(label->getLayout().lines[0].width, 40 + kEmoji);
  label->setAlignment(TextAlign::kCenter);
  EXPECT_FLOAT_EQ(label->getLayout().lines[1].origin.x, (100 - 40 - kEmoji) / 2);

  label->setString("金😀金");
  label->setWrapEnabled(false);
  label->setShrinkToFit(true);
  // Unwrapped, the text is 122.5 wide and has to shrink to about 82 percent. The upper bound
  // allows for rounding, and the lower one catches a text made smaller than it needs to be.
  EXPECT_LE(label->getLayout().extent.width, 100.5F);
  EXPECT_GT(label->getLayout().extent.width, 95);
}

TEST_F(LabelTest, AnEmojiIsDrawnInItsOwnColoursAtTheSizeAndOnTheLineOfItsText) {
  const Color ink = Color::rgb(0x2040ff);
  auto* label =
      scene().add<Label>(LabelOptions{.text = "金😀金", .size = 40, .color = ink, .position = {200, 300}});
  label->enableOutline(Color::rgb(0x1d2440), 3);
  const Viewport& viewport = gDirector->getViewport();
  const Rect box = label->getWorldBoundingBox();
  // World y points up, so the top of the box is maxY(), while rows of a picture count downwards.
  const Vec2 topLeft = viewport.toPixel({box.x, box.maxY()});
  // The difference of two converted points drops the viewport's offset and leaves the bare scale.
  const float pixelsPerUnit = viewport.toPixel({1, 0}).x - viewport.toPixel({0, 0}).x;
  // The limit of 40 keeps the outline out: its colour differs from the ink by 3 + 28 + 191 = 222.
  const auto isInk = [ink](Color pixel) {
    return std::abs(pixel.r - ink.r) + std::abs(pixel.g - ink.g) + std::abs(pixel.b - ink.b) < 40;
  };

  // Run for both ways of drawing. A failed ASSERT leaves only this lambda, so the test itself goes
  // on.
  const auto check = [&](const Image& picture, const char* road) {
    SCOPED_TRACE(road);
    const PixelBox emoji = boxOf(picture, isEmojiYellow);
    const PixelBox letters = boxOf(picture, isInk);
    ASSERT_GT(emoji.count, 0) << "no colour where the emoji should be";
    // Between the two characters, in the room of its advance.
    EXPECT_GE(emoji.left, topLeft.x + 40 * pixelsPerUnit - 1);
    // The emoji's room runs from 40 to 82.5 units after the left edge, with a pixel of slack at
    // both ends.
    EXPECT_LE(emoji.right, topLeft.x + (40 + 42.5F) * pixelsPerUnit + 1);
    // About as tall as a Chinese character, and level with them.
    EXPECT_NEAR(emoji.height(), letters.height(), 0.12 * 40 * pixelsPerUnit);
    // A sum of top and bottom is twice the middle, so the limit of 4.8 units lets the middles lie
    // 2.4 units apart.
    EXPECT_NEAR(emoji.top + emoji.bottom, letters.top + letters.bottom, 0.12 * 40 * pixelsPerUnit);
    // A disc fills about 78 percent of its box, and a thin frame far less than half.
    EXPECT_GT(emoji.count, emoji.width() * emoji.height() / 2) << "a full face, not a frame";
    // The outline follows its shape: a dark ring just outside the picture, left and right of its middle.
    const int middle = (emoji.top + emoji.bottom) / 2;
    for (const int x : {emoji.left - 3, emoji.right + 3}) {
      EXPECT_THAT(picture.at(x, middle), LooksLike(Color::rgb(0x1d2440))) << x;
    }
  };

  // Letter by letter while the sheet is full, then painted whole.
  std::vector<TextSheet::Place> taken;
  while (auto place = gFonts->sheet().reserve({TextSheet::kPageSide, 8})) taken.push_back(std::move(place));
  const Image byCoats = engine.capture();
  check(byCoats, "letter by letter");
  taken.clear();
  // Freeing the places is not enough for the comparison: the label has to be built again to be
  // painted onto the sheet.
  label->enableOutline(Color::rgb(0x1d2440), 3);  // made again
  const Image painted = engine.capture();
  check(painted, "painted whole");

  int mostApart = 0;
  for (size_t i = 0; i < painted.pixels.size(); ++i) {
    const Color a = painted.pixels[i];
    const Color b = byCoats.pixels[i];
    mostApart = std::max({mostApart, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
  }
  EXPECT_LE(mostApart, 2);

  // A grey node greys its pictures, and so the emoji of its labels, but the text keeps its colours.
  label->setGray(true);
  const Image greyed = engine.capture();
  // Grey pixels have three equal channels, so none can be above 200 in red and below 100 in blue.
  EXPECT_EQ(boxOf(greyed, isEmojiYellow).count, 0);
  // The ink may change by 2 percent of its pixels, no more.
  EXPECT_NEAR(boxOf(greyed, isInk).count, boxOf(painted, isInk).count, boxOf(painted, isInk).count / 50);
}

TEST_F(LabelTest, AnEmojiSequenceIsOnePictureWithOneAdvance) {
  constexpr float kEmoji = 40 * 136.0F / 128;
  const Viewport& viewport = gDirector->getViewport();
  const float pixelsPerUnit = viewport.toPixel({1, 0}).x - viewport.toPixel({0, 0}).x;
  const struct {
    const char* text;
    const char* what;
    // How many pictures the sequence must become, and so how many advances of 42.5 it takes: 1 for
    // a joined sequence, 2 where the parts are shown side by side.
    int pictures;
  } cases[] = {
      {"👍🏽", "a thumb with a skin tone", 1},
      {"👨‍👩‍👧", "a family joined by zero-width joiners", 1},
      {"1️⃣", "a keycap", 1},
      {"🇨🇳", "a flag", 1},
      {"😀🏽", "a tone that the face has no picture with falls back to its parts", 2},
  };
  auto* label = scene().add<Label>(LabelOptions{.size = 40, .color = kWhite, .position = {360, 640}});
  for (const auto& [text, what, pictures] : cases) {
    SCOPED_TRACE(what);
    label->setString(text);
    EXPECT_FLOAT_EQ(label->getContentSize().width, pictures * kEmoji);
    EXPECT_FLOAT_EQ(label->measure(std::string("金") + text), 40 + pictures * kEmoji);

    const Image picture = engine.capture();
    // The label stands far from this corner, so the pixel there is plain background.
    const Color background = picture.at(0, 0);
    const PixelBox drawn = boxOf(picture, [background](Color pixel) {
      return std::abs(pixel.r - background.r) + std::abs(pixel.g - background.g) +
                 std::abs(pixel.b - background.b) >
             60;
    });
    ASSERT_GT(drawn.count, 0);
    // One picture's colours lie in one picture's box; two pictures' reach across two.
    EXPECT_LE(drawn.width(), pictures * kEmoji * pixelsPerUnit + 2);
    // Two pictures must span more than 1.5 advances, or 63.75 units, which a single one cannot;
    // one picture must span more than half of its own.
    EXPECT_GT(drawn.width(), (pictures - 0.5F) * kEmoji * pixelsPerUnit);
    EXPECT_GT(drawn.count, drawn.width() * drawn.height() / 4) << "a picture, not a missing glyph's frame";
  }
}

TEST_F(LabelTest, ATextFarLargerThanTheScreenShowsEachPartAsItComesIntoSight) {
  // Letters for several screens, and a face at the end.
  std::string text;
  for (int letter = 0; letter < 200; ++letter) text += "金";
  auto* label = scene().add<Label>(LabelOptions{.text = text + "😀", .size = 40, .color = kWhite});
  // With the anchor at the left edge, the x of the position is where the first letter starts, and
  // the loop can move it directly.
  label->setAnchorPoint({0, 0.5F});
  label->setPosition({0, 300});
  // Taken well above the line of text at y 300, so it shows the background that letters are told
  // from.
  const Color empty = pixelAt({20, 500});
  // Takes a new capture at each call, so the count belongs to the position set just before.
  const auto count = [this](const std::function<bool(Color)>& matches) {
    return boxOf(engine.capture(), matches).count;
  };
  const auto isLetter = [empty](Color pixel) { return pixel.r > empty.r + 100; };

  // Along to the end, a third of the screen at a time, as a dragged list goes: letters show all the way.
  const float screen = gDirector->getVisibleSize().width;
  const float end = label->getContentSize().width;
  // The text is 200 * 40 + 42.5 = 8042.5 units long and its last 42.5 are the face. The loop runs
  // while the face still starts beyond the right edge of the screen, so no yellow may show yet.
  for (float left = 0; left + end - 43 > screen; left -= screen / 3) {
    label->setPositionX(left);
    EXPECT_GT(count(isLetter), 2000) << left;
    EXPECT_EQ(count(isEmojiYellow), 0) << left;
  }
  // Puts the end of the text on the right edge of the screen, which brings the whole face into
  // sight.
  label->setPositionX(screen - end);
  EXPECT_GT(count(isEmojiYellow), 500) << "the face, once it is on the screen";
  // And back to the start at once.
  label->setPositionX(0);
  EXPECT_GT(count(isLetter), 2000);
  EXPECT_EQ(count(isEmojiYellow), 0);
}

TEST_F(LabelTest, WrappingKeepsAnEmojiSequenceWhole) {
  constexpr float kEmoji = 40 * 136.0F / 128;
  auto* label = scene().add<Label>(LabelOptions{.text = "金👨‍👩‍👧👍🏽", .size = 40});
  // The width is 103.75. The character and the family take 82.5, and the thumb would make it 125,
  // so it goes to the next line whole. A break inside a sequence would show as other widths or
  // more lines.
  label->setDimensions({40 + kEmoji * 1.5F, 0});
  std::vector<float> widths;
  for (const TextLine& line : label->getLayout().lines) widths.push_back(line.width);
  EXPECT_THAT(widths, testing::ElementsAre(40 + kEmoji, kEmoji));

  label->setString("👍🏽🇨🇳1️⃣");
  // At 63.75 wide a line holds one picture of 42.5 but not two, which would take 85. Breaks may
  // fall between sequences even though no space parts them.
  label->setDimensions({kEmoji * 1.5F, 0});
  widths.clear();
  for (const TextLine& line : label->getLayout().lines) widths.push_back(line.width);
  EXPECT_THAT(widths, testing::ElementsAre(kEmoji, kEmoji, kEmoji)) << "one picture a line";
}

}  // namespace
}  // namespace sg
