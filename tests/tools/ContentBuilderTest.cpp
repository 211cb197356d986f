/*
 * Builds small source trees in a temporary folder and compares the results with values worked out
 * by hand. The fixture's tests run the whole builder, some of them several times over the same
 * folder, so that the ledger of one build decides what the next one does. The last two tests call
 * the art and sound code directly, without files.
 */
#include <algorithm>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "content/ContentBuilder.h"
#include "content/Disk.h"
#include "content/art/ArtFile.h"
#include "content/art/Atlas.h"
#include "content/sound/Score.h"
#include "content/sound/Synth.h"
#include "engine/base/FileIo.h"
#include "engine/render/PictureRows.h"
#include "support/TempDir.h"

namespace sg::tools {
namespace {

using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Starts each test with a palette, a sheet of one frame, a single picture and a layout that refers
// to both. Tests add files to these or change them before they build.
class ContentBuilder : public testing::Test {
 protected:
  void SetUp() override {
    write("art/_colors.svg", R"(<svg><let paint="#ff0000"/></svg>)");
    // `{paint}` takes its colour from the palette, which makes this sheet depend on a second file.
    write(
        "art/texture/kit/a.svg",
        R"(<svg scale="2"><frame name="a.png" size="10 8" insets="1 2 3 4"><rect box="0 0 10 8" fill="{paint}"/></frame></svg>)");
    write("art/image/b.svg", R"(<svg><frame name="b.jpg" size="4 4"/></svg>)");
    write("layouts/app/x.xml", R"(<layout><image frame="a.png"/><image file="image/b.jpg"/></layout>)");
  }

  void write(const std::string& name, std::string_view text) { dir_.write("content/" + name, text); }
  std::string built(const std::string& name) const { return readBytes(dir_ / "res" / name); }
  // All four places lie in the test's folder, and the ledger stays there between the builds of one
  // test.
  BuildReport build() const {
    return buildContent({.source = dir_ / "content",
                         .resources = dir_ / "res",
                         .served = dir_ / "static",
                         .ledger = dir_ / "ledger"});
  }

  TempDir dir_;
};

TEST_F(ContentBuilder, MakesEveryKindUnderTheNameTheGameAsksFor) {
  write("sounds/sound/all.xml", R"(<sounds><sound name="pop"><tone/></sound></sounds>)");
  write(
      "art/fonts/f.svg",
      R"(<svg><font name="f.fnt" size="20" overlap="1"><glyph char="万"><rect box="0 -9 6 9"/></glyph></font></svg>)");
  write("files/txt/terms.txt", "terms");
  write("static/ad.svg", R"(<svg width="4" height="4"><rect box="0 0 4 4" fill="{paint}"/></svg>)");
  ASSERT_THAT(build().errors, IsEmpty());

  // At scale 2 the 10 x 8 frame takes 20 x 16 pixels and its insets double. It starts at 2, 2,
  // behind the sheet's border.
  EXPECT_EQ(built("texture/kit.plist"),
            R"(<sheet scale="2"><frame name="a.png" x="2" y="2" w="20" h="16" insets="2 4 6 8"/></sheet>)");
  EXPECT_THAT(built("texture/frames.xml"), HasSubstr(R"(name="a.png" sheet="texture/kit.plist")"));
  EXPECT_THAT(built("image/b.jpg"), HasSubstr("JFIF"));
  EXPECT_THAT(built("ccs/app/x.csb"), HasSubstr("<layout>"));
  // 19975 is the code point of 万, U+4E07. The glyph rises 9 above the baseline, so its offset is
  // 20 - 9 = 11, and the overlap of 1 cuts its advance from 6 to 5.
  EXPECT_THAT(built("fonts/f.fnt"),
              HasSubstr("id=19975 x=2 y=2 width=6 height=9 xoffset=0 yoffset=11 xadvance=5"));
  EXPECT_GT(built("sound/pop.mp3").size(), 1000U);
  EXPECT_EQ(built("txt/terms.txt"), "terms");
  EXPECT_THAT(readBytes(dir_ / "static/ad.png"), HasSubstr("PNG"));
}

TEST_F(ContentBuilder, ASheetThatTrimsCutsClearEdgesOffAllButNineSlices) {
  // The second rect of ring.png is fully transparent and leaves the red beneath it, so that frame
  // has no clear middle and its line is expected to end without a hole.
  write("art/texture/trim/t.svg", R"(<svg scale="1" trim="true">
      <frame name="dot.png" size="20 10"><rect box="4 2 6 3" fill="{paint}"/></frame>
      <frame name="pane.png" size="20 10" insets="2 2 2 2"><rect box="4 2 6 3" fill="{paint}"/></frame>
      <frame name="full.png" size="6 4"><rect box="0 0 6 4" fill="{paint}"/></frame>
      <frame name="ring.png" size="20 20" hollow="true">
        <rect box="0 0 20 20" fill="{paint}"/><rect box="4 4 12 12" fill="#000" fill-opacity="0"/></frame>
      <frame name="glow.png" size="20 20" hollow="true"><rect box="0 0 20 4" fill="{paint}"/></frame></svg>)");
  ASSERT_THAT(build().errors, IsEmpty());

  const std::string sheet = built("texture/trim.plist");
  // The dot's ink and one clear pixel around it: 8 x 5 from (3, 1) of its 20 x 10.
  EXPECT_THAT(sheet, ContainsRegex(R"(name="dot.png" x="[0-9]+" y="[0-9]+" w="8" h="5" trim="3 1 20 10"/>)"));
  // Has the same ink as the dot, but its insets are measured from the full frame's edges, so it
  // keeps its 20 x 10.
  EXPECT_THAT(sheet,
              ContainsRegex(R"(name="pane.png" x="[0-9]+" y="[0-9]+" w="20" h="10" insets="2 2 2 2"/>)"));
  EXPECT_THAT(sheet, ContainsRegex(R"(name="full.png" x="[0-9]+" y="[0-9]+" w="6" h="4"/>)"));
  // A hollow frame is never trimmed; the clear box in its middle keeps a clear pixel from the ink.
  EXPECT_THAT(sheet, ContainsRegex(R"(name="ring.png" x="[0-9]+" y="[0-9]+" w="20" h="20"/>)"));
  // The ink fills rows 0 to 3 and row 4 stays clear, so the hole starts at 5. It keeps 5 from each
  // side: 20 - 2 x 5 = 10.
  EXPECT_THAT(sheet,
              ContainsRegex(R"(name="glow.png" x="[0-9]+" y="[0-9]+" w="20" h="20" hole="5 5 10 10"/>)"));
}

TEST_F(ContentBuilder, ASheetOfMorePixelsThanUnitsComesWithACopyAtOnePixelAUnit) {
  write(
      "art/texture/dense/d.svg",
      R"(<svg scale="1.5"><frame name="d.png" size="10 8"><rect box="0 0 10 8" fill="{paint}"/></frame></svg>)");
  write(
      "art/texture/plain/p.svg",
      R"(<svg scale="1"><frame name="p.png" size="10 8"><rect box="0 0 10 8" fill="{paint}"/></frame></svg>)");
  ASSERT_THAT(build().errors, IsEmpty());

  const auto sheet = PictureRows::open(dir_ / "res/texture/dense.xk");
  const auto copy = PictureRows::open(dir_ / "res/texture/dense.1x.xk");
  ASSERT_TRUE(sheet && copy);
  // 15 x 12 pixels in a border of 2 take 19 x 16, whose sides go up to whole thirds; the copy is two thirds.
  EXPECT_EQ(sheet->getSize(), (PixelSize{21, 18}));
  ASSERT_EQ(copy->getSize(), (PixelSize{14, 12}));
  std::vector<Color> pixels(14 * 12);
  ASSERT_TRUE(copy->read(pixels));
  // Row 6 of the copy covers the sheet's rows 9 to 10.5, inside the frame. Column 12 covers
  // columns 18 to 19.5: the border's last one whole and half of a clear one, so 255 x 2/3 = 170.
  const std::span row(pixels.data() + 6 * 14, 14);
  EXPECT_EQ(row[6], (Color{255, 0, 0, 255}));
  // Two thirds of the border's red and one of clear, premultiplied; then clear.
  EXPECT_EQ(row[12], (Color{170, 0, 0, 170}));
  EXPECT_EQ(row[13], (Color{0, 0, 0, 0}));

  EXPECT_TRUE(PictureRows::open(dir_ / "res/texture/kit.1x.xk")) << "at 2 pixels a unit";
  // A sheet already at one pixel a unit gets no copy.
  EXPECT_FALSE(pathExists(dir_ / "res/texture/plain.1x.xk"));
}

TEST_F(ContentBuilder, RebuildsOnlyWhatChangedAndRemovesWhatIsGone) {
  EXPECT_EQ(build().built, 4);
  // Nothing has changed since the ledger was written, so nothing is built.
  EXPECT_EQ(build().built, 0);

  const std::string redSheet = built("texture/kit.xk");
  // Only the sheet uses the palette's colour, so the single picture and the layout are left alone.
  write("art/_colors.svg", R"(<svg><let paint="#00ff00"/></svg>)");
  EXPECT_EQ(build().built, 1);
  EXPECT_NE(built("texture/kit.xk"), redSheet);

  // A result that has gone missing is made again although its source is unchanged.
  remove(dir_ / "res/image/b.jpg");
  EXPECT_EQ(build().built, 1);

  remove(dir_ / "content/layouts/app/x.xml");
  EXPECT_EQ(build().removed, 1);
  EXPECT_FALSE(exists(dir_ / "res/ccs/app/x.csb"));
}

TEST_F(ContentBuilder, AMistakeFailsEveryBuildWithItsFileAndLine) {
  // Each case is a file, the body of its root element and the message expected. One body has its
  // own raw string delimiter, because the usual closing pair occurs inside it.
  const std::array<const char*, 3> cases[] = {
      {"layouts/bad.xml", R"(<track frame="0:a.png 1:nope.png"/>)", "no frame or file is named nope.png"},
      {"layouts/bad.xml", R"(<include src="ccs/app/y"/>)", "no frame or file is named ccs/app/y.csb"},
      {"art/texture/more/bad.svg", R"(<frame name="a.png" size="2 2"/>)", "texture/kit.plist already has"},
      {"art/bad.svg", R"(<frame name="c.png" size="2 2"><cion/></frame>)", "<cion> is neither"},
      {"art/bad.svg", R"x(<frame name="c.png" size="2 2"><g fill="url(#no)"/></frame>)x",
       "nothing has the id no"},
      {"sounds/bad.xml", R"(<sound name="s"><notes>C4 H4</notes></sound>)", "\"H4\" is not a pitch"},
  };
  for (const auto& [file, body, message] : cases) {
    write(file, fmt::format("<root>\n{}</root>", body));
    // The second build must report the mistake again: a failed file may not enter the ledger as
    // done.
    for (int attempt = 0; attempt < 2; ++attempt) {
      EXPECT_THAT(build().errors, ElementsAre(HasSubstr(fmt::format("{}:2: {}", file, message))));
    }
    // Removed so that the next case meets its own mistake alone; the check allows exactly one
    // error.
    remove(dir_ / "content" / file);
  }
}

TEST(ContentArt, ShorthandsDrawAndPackedEdgesAreExtruded) {
  const auto art = ArtFile::read(Element::parse(R"(<svg><frame name="a" size="4 40" origin="center">
      <rect at="0 -20" scale="2" box="0 0 1 20" fill="#ff0000 #0000ff"/></frame></svg>)",
                                                "a.svg"),
                                 {});
  // With the origin in the centre, x runs from -2 to 2 and y from -20 to 20. The rect starts at 0,
  // -20 and doubles to 2 x 40, so it fills the right half from top to bottom, and the left half
  // stays clear.
  const Bitmap picture = art.frames.at(0).render(1);
  EXPECT_EQ(picture.at(1, 20), 0U);
  // Pixels hold alpha in the top byte, then red, green and blue: the top of the gradient is nearly
  // pure red, the bottom nearly pure blue.
  EXPECT_GT(picture.at(3, 0), 0xfff00000);
  EXPECT_GT(picture.at(3, 39) & 0xff, 0xf0U);

  const auto atlas = Atlas::pack({picture, picture});
  ASSERT_TRUE(atlas);
  for (const PixelBox& box : atlas->boxes) {
    EXPECT_EQ(atlas->bitmap.cropped(box).pixels, picture.pixels);
    // The pixel diagonally outside the box's upper right corner repeats the corner's own, so
    // sampling across the edge finds the same colour.
    EXPECT_EQ(atlas->bitmap.at(box.x + box.width, box.y - 1), picture.at(3, 0));
  }
  // A picture as wide as the largest side leaves no room for its border, so packing answers
  // nothing.
  EXPECT_FALSE(Atlas::pack({Bitmap::clear(Atlas::kLargestSide, 1)}));
}

TEST(ContentSound, NotesHaveTheirPitchAndTimeAndALoopItsLength) {
  // Each step lasts a quarter of a second: A4 sounds for two, the dot is a rest, and C#5 takes the
  // last.
  const auto samples = performScore(Element::parse(
      R"(<sound step="0.25" loop="1" volume="0.5"><notes release="0.001">A4 - | . C#5</notes></sound>)",
      "s.xml"));
  // Counts the passes from below zero to zero or above, one for each cycle. It starts one sample
  // in, because each is compared with the one before.
  const auto cyclesInQuarter = [&](int quarter) {
    int cycles = 0;
    for (int i = quarter * kSampleRate / 4 + 1; i < (quarter + 1) * kSampleRate / 4; ++i)
      cycles += samples[i - 1] < 0 && samples[i] >= 0;
    return cycles;
  };
  // Asserted before the counting, which reads samples up to the end of the full second.
  ASSERT_EQ(std::ssize(samples), kSampleRate);
  // The held second quarter of A4 has 440 / 4 = 110 cycles.
  EXPECT_NEAR(cyclesInQuarter(1), 440.0 / 4, 1);
  // The short release lets the note die away almost at once, so the rest has at most one crossing.
  EXPECT_LE(cyclesInQuarter(2), 1);
  EXPECT_NEAR(cyclesInQuarter(3), 554.0 / 4, 1);
  EXPECT_NEAR(std::ranges::max(samples), 0.5, 0.01);
}

}  // namespace
}  // namespace sg::tools
