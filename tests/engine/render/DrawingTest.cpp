/*
 * Draws small scenes and checks the resulting pixels, draw calls and textures. The fixture writes
 * a sheet of known colours and makes one design unit one pixel, so expected positions can be
 * worked out by hand. `picture` fills a given rectangle, and `rowAt` turns a line of samples into
 * letters that are compared with a string. Other tests sample single points with `pixelAt` or
 * follow textures through loading, replacement and purging.
 */
#include <algorithm>
#include <string>

#include "engine/anim/Actions.h"
#include "engine/base/FileIo.h"
#include "engine/files/Files.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/BitmapLabel.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "support/EngineFixture.h"

namespace sg {
namespace {

using testing::ElementsAre;

constexpr Color kRed = Color::rgb(0xff0000);
constexpr Color kGreen = Color::rgb(0x00ff00);
constexpr Color kBlue = Color::rgb(0x0000ff);

/// A sheet of three frames of 30 x 30: red, green with a blue rim of 10, and one that is white in its upper
/// half and faint in its lower.
class DrawingTest : public EngineFixture {
 protected:
  DrawingTest() {
    // Window and design have the same size, so there is neither scaling nor a margin until a test
    // resizes the window.
    engine.resize({180, 320});
    gDirector->setDesignResolution({.size = {180, 320}});
    Image sheet = Image::filled({90, 30}, kRed);
    for (int y = 0; y < 30; ++y) {
      for (int x = 0; x < 30; ++x) {
        // Green where both coordinates are 10 to 19, blue in the 10 pixels around it.
        sheet.at(30 + x, y) = x / 10 == 1 && y / 10 == 1 ? kGreen : kBlue;
        // Image rows run from the top, so y below 15 is the upper half. Alpha 51 is a fifth of
        // 255.
        sheet.at(60 + x, y) = y < 15 ? kWhite : Color{255, 255, 255, 51};
      }
    }
    writePicture("texture/swatch.png", sheet);
    writeResource("texture/swatch.plist", R"(<sheet scale="1">
      <frame name="swatch1.png" x="0" y="0" w="30" h="30"/>
      <frame name="swatch2.png" x="30" y="0" w="30" h="30" insets="10 10 10 10"/>
      <frame name="swatch3.png" x="60" y="0" w="30" h="30"/></sheet>)");
    gSpriteFrames->addSpriteFrames("texture/swatch.plist");
  }

  template <class T = Sprite>
  static std::shared_ptr<T> picture(const char* source, const Rect& rect) {
    auto sprite = create<T>(source);
    sprite->setContentSize(rect.size());
    // The centre is the right place because these nodes are anchored in their middle.
    sprite->setPosition(rect.center());
    return sprite;
  }

  /// One letter for the colour at each of `count` points, 20 apart from (10, y) on; "." is black.
  std::string rowAt(int y, int count) {
    const Image image = engine.capture();
    std::string row;
    for (int i = 0; i < count; ++i) {
      // Image rows count from the top and `y` from the bottom: in the 320 rows, y = 0 is row 319.
      // The colours must match exactly, so a blended one gives "?".
      const Color color = image.at(10 + 20 * i, 319 - y);
      row += color == kRed ? 'r' : color == kGreen ? 'g' : color == kBlue ? 'b' : color == kBlack ? '.' : '?';
    }
    return row;
  }
};

TEST_F(DrawingTest, ColourAndOpacityReachTheChildren) {
  Node* parent = scene().add();
  parent->setOpacity(128);
  parent->setColor({255, 0, 255});
  Sprite* sprite = parent->addChild(picture("#swatch3.png", {0, 0, 30, 30}));
  // White times the parent's colour is (255, 0, 255), and at opacity 128 over black that leaves
  // (128, 0, 128).
  EXPECT_THAT(pixelAt({15, 25}), LooksLike({128, 0, 128}));
  parent->setCascadeEnabled(false);
  // Brings the faint half to the top. Without the parent's colour and opacity, white at alpha 51
  // over black is (51, 51, 51).
  sprite->setFlippedY(true);
  EXPECT_THAT(pixelAt({15, 25}), LooksLike({51, 51, 51}));

  // Adds to the grey below instead of covering it: red is 51 + 255, held at 255, and the other two
  // stay at 51.
  scene().addChild(picture("#swatch1.png", {0, 0, 30, 30}))->setBlendMode(BlendMode::kAdditive);
  EXPECT_THAT(pixelAt({15, 25}), LooksLike({255, 51, 51}));
}

TEST_F(DrawingTest, ATrimmedFrameKeepsItsSizeAndDrawsItsPartInPlace) {
  // The red square is the packed part of a frame of 60 x 60, 10 from its left and 20 from its top.
  writeResource("texture/trimmed.plist", R"(<sheet scale="1">
      <frame name="dot.png" x="0" y="0" w="30" h="30" trim="10 20 60 60"/></sheet>)");
  writePicture("texture/trimmed.png", Image::filled({30, 30}, kRed));
  gSpriteFrames->addSpriteFrames("texture/trimmed.plist");
  Sprite* sprite = scene().addChild(picture("#dot.png", {0, 0, 120, 120}));
  EXPECT_EQ(sprite->getSpriteFrame().size, (Size{60, 60}));

  // Drawn twice as large: red from 20 to 80 across, and from 20 to 80 up.
  EXPECT_EQ(rowAt(50, 6), ".rrr..");
  EXPECT_THAT(pixelAt({50, 85}), LooksLike(kBlack));
  EXPECT_THAT(pixelAt({50, 75}), LooksLike(kRed));
  EXPECT_THAT(pixelAt({50, 15}), LooksLike(kBlack));
  // Mirrors the whole frame, not just its packed part, so red moves from 20 to 80 across to 40 to
  // 100.
  sprite->setFlippedX(true);
  EXPECT_EQ(rowAt(50, 6), "..rrr.");
}

TEST_F(DrawingTest, AHollowFrameLeavesItsMiddleUndrawn) {
  // A red frame whose middle 10 x 10 is marked clear, though it is not, so that what is drawn shows.
  writeResource("texture/hollow.plist", R"(<sheet scale="1">
      <frame name="ring.png" x="0" y="0" w="30" h="30" hole="10 10 10 10"/></sheet>)");
  writePicture("texture/hollow.png", Image::filled({30, 30}, kRed));
  gSpriteFrames->addSpriteFrames("texture/hollow.plist");
  scene().addChild(picture("#ring.png", {0, 0, 120, 120}));
  // The frame is drawn four times as large, so the hole covers 40 to 80 both ways and swallows the
  // samples at 50 and 70. The rows at 30 and 100 pass below and above it.
  EXPECT_EQ(rowAt(60, 6), "rr..rr");
  EXPECT_EQ(rowAt(30, 6), "rrrrrr");
  EXPECT_EQ(rowAt(100, 6), "rrrrrr");
}

TEST_F(DrawingTest, ANineSliceKeepsItsCaps) {
  Node* panel = scene().addChild(picture<Scale9Sprite>("#swatch2.png", {5, 5, 130, 200}));
  // The panel spans 5 to 135 and its rims keep their 10 units, so 10 and 130 are blue and 30 to
  // 110 green. Plain stretching would widen the rims to about 43 and turn 30 blue.
  EXPECT_EQ(rowAt(100, 8), "bgggggb.");
  EXPECT_EQ(rowAt(10, 8), "bbbbbbb.");
  panel->setContentSize({10, 200});
  // Two caps of 10 do not fit into a width of 10 and have to shrink. The panel stays centred at 70
  // and covers 65 to 75, so a single sample hits it.
  EXPECT_EQ(rowAt(100, 8), "...b....");
}

TEST_F(DrawingTest, AFillBarIsCutOffUnlessItHasCaps) {
  FillBar* plain = scene().addChild(picture<FillBar>("#swatch3.png", {0, 100, 30, 100}));
  plain->setDirection(FillDirection::kTopToBottom);
  // Leaves 160 to 200 of a bar that spans 100 to 200. White at 165 shows that the picture is cut:
  // squeezed into 40 units, its faint half would begin at 180.
  plain->setPercent(40);
  // Having insets, this one is drawn at half of its 180 units with both caps whole: it covers 5 to
  // 95, with its right cap at 85 to 95.
  scene().addChild(picture<FillBar>("#swatch2.png", {5, 0, 180, 60}))->setPercent(50);
  EXPECT_THAT(pixelAt({15, 165}), LooksLike(kWhite));
  EXPECT_THAT(pixelAt({15, 155}), LooksLike(kBlack));
  EXPECT_EQ(rowAt(30, 6), "bgggb.");
}

TEST_F(DrawingTest, TheFirstGreySwitchOfANodeReachesItsWholeSubtree) {
  Sprite* parent = scene().addChild(picture("#swatch1.png", {0, 0, 20, 20}));
  Sprite* child = parent->addChild(picture("#swatch1.png", {20, 0, 20, 20}));
  child->setGray(true);
  // The parent is not grey at this point, yet its first call must still go through to the child
  // and undo the child's own switch.
  parent->setGray(false);
  EXPECT_EQ(rowAt(10, 2), "rr");
  EXPECT_FALSE(child->isGray());
}

TEST_F(DrawingTest, GreyReachesChildlessPicturesButNoLabels) {
  Sprite* parent = scene().addChild(picture("#swatch1.png", {0, 0, 20, 20}));
  parent->addChild(picture("#swatch1.png", {20, 0, 20, 20}));
  parent->add<Label>(LabelOptions{.text = "■", .size = 40, .color = kGreen, .position = {70, 10}});
  parent->setGray(true);
  // The parent has children and stays red, the childless picture turns grey and the label keeps
  // its green.
  EXPECT_EQ(rowAt(10, 4), "r?.g");
  // Red weighs about 0.299 in the grey: 255 * 0.299 is about 76.
  EXPECT_THAT(pixelAt({30, 10}), LooksLike({76, 76, 76}));
  parent->setGray(false);
  parent->setHue(HueShift{.a = 120});
  // The hue turns the parent from red to green and does not pass to the child, which is red again.
  EXPECT_EQ(rowAt(10, 4), "gr.g");
}

TEST_F(DrawingTest, RectangleClipsNestAndFollowTheirNodeInALetterboxedWindow) {
  Node* outer = scene().add();
  outer->setPosition(20, 0);
  outer->setContentSize({40, 20});
  outer->setScale(2);
  outer->setClippingEnabled(true);
  outer->add<ColorLayer>(kBlue);
  // Scaled by 2, the outer node shows 20 to 100. The inner rectangle starts at 20 + 2 * 20 = 60
  // and would reach 260, but the outer one ends it at 100.
  Node* inner = outer->add<ClippingRectangleNode>(Rect{20, 0, 100, 100})->add<ColorLayer>(kRed);
  // Drawn after the clipped branch and outside its area, so it shows that the clip ends with its
  // node.
  scene().addChild(picture("#swatch1.png", {120, 0, 20, 20}));
  EXPECT_EQ(rowAt(10, 8), ".bbrr.r.");
  EXPECT_FALSE(inner->isClippedAt({70, 10}));
  // Inside the inner rectangle, but cut off by the outer one.
  EXPECT_TRUE(inner->isClippedAt({110, 10}));

  // The design is scaled by 2 and centred between bars of 320 pixels. The clip's edge at 100 must
  // move along, to pixel 320 + 200 = 520.
  engine.resize({1000, 640});
  EXPECT_THAT(pixelAt({99, 10}), LooksLike(kRed));
  EXPECT_THAT(pixelAt({101, 10}), LooksLike(kBlack));
}

TEST_F(DrawingTest, StencilClipsNestAndInvertAndLeaveNothingBehind) {
  auto* outer = scene().add<ClippingNode>(newRectNode({20, 0, 80, 40}));
  outer->add<ColorLayer>(kBlue);
  auto* inner = outer->add<ClippingNode>(newRectNode({60, 0, 80, 40}));
  inner->add<ColorLayer>(kRed);
  // Would lose its green if the clips before it left marks in the stencil.
  scene().add<ClippingNode>(newRectNode({160, 0, 20, 40}))->add<ColorLayer>(kGreen);
  // The stencils cover 20 to 100 and 60 to 140, so red is confined to their overlap, 60 to 100.
  EXPECT_EQ(rowAt(10, 9), ".bbrr...g");
  inner->setInverted(true);
  // Red now takes what is in the outer stencil but not in the inner one, 20 to 60.
  EXPECT_EQ(rowAt(10, 9), ".rrbb...g");
  outer->setInverted(true);
  // With both inverted, nothing shows from 20 to 100. Blue is left at 110 and 130, where the inner
  // stencil keeps red out, and green covers the red at 170.
  EXPECT_EQ(rowAt(10, 9), "r....bbrg");
}

TEST_F(DrawingTest, APictureCutsAStencilWhereItIsAboveTheThreshold) {
  auto* clip = scene().add<ClippingNode>(picture("#swatch3.png", {0, 0, 20, 60}));
  clip->add<ColorLayer>(kRed);
  clip->setAlphaThreshold(0.1);
  // The picture spans 0 to 60 in height: alpha 0.2 at 10 and 1 at 50. A threshold of 0.1 lets both
  // through, one of 0.5 just the upper.
  EXPECT_EQ(rowAt(10, 2) + rowAt(50, 2), "r.r.");
  clip->setAlphaThreshold(0.5);
  EXPECT_EQ(rowAt(10, 2) + rowAt(50, 2), "..r.");
}

TEST_F(DrawingTest, ShapesHaveTheirCornersAndBorders) {
  // The eight numbers are the corner cuts, clockwise from the top edge's left end: 1 and 2 along
  // the top, 3 and 4 down the right side, 5 and 6 along the bottom, 7 and 8 up the left side. So 8
  // gives the point (0, 100 - 8).
  EXPECT_THAT(bevelledRectPoints({0, 0, 100, 100}, {1, 2, 3, 4, 5, 6, 7, 8}),
              ElementsAre(IsAt(0, 92), IsAt(1, 100), IsAt(98, 100), IsAt(100, 97), IsAt(100, 4), IsAt(95, 0),
                          IsAt(6, 0), IsAt(0, 7)));
  scene().addChild(newRoundRectNode({0, 0, 120, 120}, 50, {.fillColor = kRed}));
  scene().addChild(
      newRectNode({30, 200, 60, 60}, {.fillColor = kGreen, .borderWidth = 4, .borderColor = kBlue}));
  // At height 10 the corner circle, centred at (50, 50) with radius 50, begins at 50 - 30 = 20. So
  // 10 is outside and 30 inside, and the right side mirrors this.
  EXPECT_EQ(rowAt(10, 7), ".rrrr..");
  EXPECT_EQ(rowAt(60, 7), "rrrrrr.");
  // The samples fall on pixel 30, just inside the rectangle's left edge, and on 90, just outside
  // its right one. Both are blue because the border lies across the edge.
  EXPECT_EQ(rowAt(230, 7), ".bggb..");
}

TEST_F(DrawingTest, AFadePassesThroughBlack) {
  scene().add<ColorLayer>(kRed);
  const auto next = create<Scene>();
  next->add<ColorLayer>(kBlue);
  gDirector->replaceScene(next, Fade{20 * kFrameTime});
  // Starts the fade, so that the steps below count from its beginning: frame 5 shows the old scene
  // at half strength, 10 black, 15 the new one at half and 20 the new one in full.
  step();
  for (const Color expected : {Color{128, 0, 0}, kBlack, Color{0, 0, 128}, kBlue}) {
    step(5);
    EXPECT_THAT(pixelAt({50, 50}), LooksLike(expected));
  }
}

TEST_F(DrawingTest, SpritesOfOneSheetTakeOneCallAndSoDoLabels) {
  for (int i = 0; i < 200; ++i)
    scene().add<Sprite>(i % 2 ? "#swatch1.png" : "#swatch2.png", Vec2{i % 20 * 9, i});
  EXPECT_EQ(engine.countDrawCalls(), 1);
  // The labels differ in text and come in sizes 10, 11 and 12, yet together they may add one call.
  for (int i = 0; i < 50; ++i) {
    scene().add<Label>(LabelOptions{.text = "金币" + std::to_string(i),
                                    .size = static_cast<float>(10 + i % 3),
                                    .position = {90, i * 6},
                                    .outline = TextOutline{}});
  }
  EXPECT_EQ(engine.countDrawCalls(), 2);
}

TEST_F(DrawingTest, InterleavedCellsShareCallsWithoutChangingWhatCoversWhat) {
  for (int seat = 0; seat < 16; ++seat) {
    Node* cell = scene().add();
    cell->setPosition(Vec2{seat % 4, seat / 4} * 40.0F);
    // Cells are 40 apart and their pictures 38 wide, so neighbours do not overlap and like parts
    // of different cells can be drawn together. Within a cell the order must hold: green covers
    // the first picture, and red covers green.
    cell->addChild(picture("#swatch2.png", {0, 0, 38, 38}));
    cell->addChild(newRectNode({0, 0, 38, 20}, {.fillColor = kGreen}));
    cell->addChild(picture("#swatch1.png", {0, 0, 20, 20}));
    cell->add<Label>(LabelOptions{.text = "8", .size = 8, .position = {19, 19}});
  }
  // One call for each of the four layers, instead of four for each of the sixteen cells.
  EXPECT_EQ(engine.countDrawCalls(), 4);
  // The row crosses the top seats, 10 above their lower edge. In each, 10 across falls on the red
  // square and 30 on the green one; the digit around 19 lies between.
  EXPECT_EQ(rowAt(130, 8), "rgrgrgrg");
}

TEST_F(DrawingTest, ALiveSpriteKeepsItsPictureWhenItsSheetIsUnloaded) {
  Sprite* sprite = scene().addChild(picture("#swatch1.png", {0, 0, 20, 20}));
  // Weak, so that the test does not keep the texture alive by itself.
  const std::weak_ptr texture = sprite->getSpriteFrame().texture;
  // Removes the names, while the sprite's own frame still holds the texture. It is freed once the
  // sprite is gone and a frame has passed.
  gSpriteFrames->removeSpriteFrames("texture/swatch.plist");
  EXPECT_EQ(gSpriteFrames->getSpriteFrame("swatch1.png"), nullptr);
  EXPECT_EQ(rowAt(10, 1), "r");
  sprite->removeFromParent();
  step();
  EXPECT_TRUE(texture.expired());
}

TEST_F(DrawingTest, ASheetLoadsOnDemandAndPrefersItsPackedTexture) {
  // Tells which sheet holds the frame. Nothing here adds that sheet by hand; asking for
  // "#late.png" has to load it.
  writeResource("more/texture/frames.xml",
                R"(<frames><frame name="late.png" sheet="texture/late.plist"/></frames>)");
  gFiles->addSearchPath((folder / "more").string());
  writeResource("texture/late.plist",
                R"(<sheet scale="2"><frame name="late.png" x="0" y="0" w="60" h="60"/></sheet>)");
  writePicture("texture/late.png", Image::filled({60, 60}, kRed));
  // Differs from the PNG in colour alone, so green in the row shows which file was read.
  writePicture("texture/late.xk", Image::filled({60, 60}, kGreen));
  // The sheet's scale of 2 makes 60 pixels 30 units.
  EXPECT_EQ(scene().add<Sprite>("#late.png", Vec2{10, 10})->getContentSize(), (Size{30, 30}));
  EXPECT_EQ(rowAt(10, 2), "g.");
}

TEST_F(DrawingTest, ASheetReadsItsCopyInAWindowOfFewerPixelsAUnitAndItselfInOneOfMore) {
  writeResource("texture/dense.plist",
                R"(<sheet scale="2"><frame name="dense.png" x="0" y="0" w="60" h="60"/></sheet>)");
  writePicture("texture/dense.xk", Image::filled({60, 60}, kGreen));
  writePicture("texture/dense.1x.xk", Image::filled({30, 30}, kBlue));
  ASSERT_TRUE(gSpriteFrames->addSpriteFrames("texture/dense.plist"));
  const auto sprite = scene().add<Sprite>("#dense.png", Vec2{15, 15});
  // Held to watch the same texture object while its pixels are exchanged.
  const TexturePtr texture = gTextures->addImage("texture/dense.xk");
  EXPECT_EQ(sprite->getContentSize(), (Size{30, 30}));

  // Each change of window hands the other file's pixels over, at its size.
  const std::pair<PixelSize, Color> windows[] = {{{180, 320}, kBlue},
                                                 {{360, 640}, kGreen},
                                                 {{252, 448}, kBlue},
                                                 {{270, 480}, kGreen},
                                                 {{180, 320}, kBlue}};
  // The windows give 1, 2, 1.4, 1.5 and 1 pixels a unit. The copy serves at 1.4 and the full file
  // at 1.5, so the change lies between these two.
  for (const auto& [window, color] : windows) {
    engine.resize(window);
    EXPECT_EQ(pixelAt({15, 15}), color) << window.width;
    EXPECT_EQ(texture->getStoredSize().width, color == kBlue ? 30 : 60);
  }
  EXPECT_EQ(texture->getSize().width, 60) << "what the frames are measured against";
}

TEST_F(DrawingTest, ACopyThatIsNoSmallerOrAPictureThatIsNotPackedIsLeftAlone) {
  writePicture("texture/even.xk", Image::filled({30, 30}, kGreen));
  // As large as the file it stands beside, so it is not taken. "plain.png" does have a smaller
  // copy, but as a PNG it is not looked up for one.
  writePicture("texture/even.1x.xk", Image::filled({30, 30}, kBlue));
  writePicture("plain.png", Image::filled({30, 30}, kGreen));
  writePicture("plain.1x.xk", Image::filled({20, 20}, kBlue));
  for (const char* file : {"texture/even.xk", "plain.png"}) {
    scene().add<Sprite>(file, Vec2{15, 15});
    EXPECT_EQ(pixelAt({15, 15}), kGreen) << file;
  }
}

TEST_F(DrawingTest, AMissingOrDamagedPictureGivesAnEmptySprite) {
  writeResource("junk.png", "no picture");
  const auto cut = writePicture("cut.png", Image::filled({20, 20}, kRed));
  // Keeps little more than a PNG's signature and header chunk, 33 bytes together, so the file is
  // recognised but has no whole picture.
  writeResource("cut.png", readFile(cut)->substr(0, 40));
  for (const char* source : {"#nothing.png", "nothing.png", "junk.png", "cut.png"}) {
    scene().addChild(picture(source, {0, 0, 20, 20}));
  }
  EXPECT_EQ(rowAt(10, 1), ".");
  EXPECT_EQ(diagnostics.missing().size(), 4);
  // The four reports are expected and must not stay on record.
  diagnostics.clear();
}

TEST_F(DrawingTest, TexturesLoadInALaterFrameAndUnusedOnesArePurged) {
  writePicture("photo.png", Image::filled({4, 2}, kRed));
  TexturePtr loaded;
  const Timer loading = gTextures->addImageAsync("photo.png", [&](TexturePtr texture) { loaded = texture; });
  EXPECT_FALSE(loaded);
  step();
  // `loaded` still holds the texture, so it stays in the cache and the next line gets the same
  // object, not a second load.
  gTextures->removeUnusedTextures();
  EXPECT_EQ(gTextures->addImage("photo.png"), loaded);
  loaded.reset();
  gTextures->removeUnusedTextures();
  EXPECT_EQ(gTextures->size(), 1) << "only the sheet's is left";
}

TEST_F(DrawingTest, AFrameAnimationShowsItsFramesInTurn) {
  auto* sprite = scene().add<Sprite>();
  sprite->runAction(animate(
      gSpriteFrames->addAnimationCache({.name = "swatch", .length = 3, .time = 0.5, .isReversed = true})));
  step();
  // Reversed, the frames run from 3 to 1 at 0.5 seconds each. The repeated last name shows that
  // the sprite stays on the final frame once the animation is over.
  for (const char* expected : {"#swatch3.png", "#swatch2.png", "#swatch1.png", "#swatch1.png"}) {
    EXPECT_EQ(sprite->getSpriteFrame().source, expected);
    wait(0.5);
  }
}

TEST_F(DrawingTest, AMaskedSpriteShowsTheMaskInTheMainPicturesShape) {
  Image shape = Image::filled({40, 20}, kRed);
  // Clears columns 20 to 39 of a row, which leaves the left half of the shape.
  for (int y = 0; y < 20; ++y) std::fill_n(&shape.at(20, y), 20, Color{0, 0, 0, 0});
  writePicture("shape.png", shape);
  writePicture("mask.png", Image::filled({60, 60}, kBlue));
  scene().addChild(newMaskedSprite("shape.png", "mask.png"))->setPosition(20, 10);
  // The sprite spans 0 to 40. Its left half shows the mask's blue instead of red, its right half
  // is clear, and the larger mask does not spill over to 50.
  EXPECT_EQ(rowAt(10, 3), "b..");
}

TEST_F(DrawingTest, ABitmapLabelIsMadeOfItsFontsPictures) {
  writeResource("texture/digits.fnt",
                "common lineHeight=30 base=30\npage id=0 file=\"swatch.png\"\n"
                "char id=49 x=0 y=0 width=20 height=20 xoffset=0 yoffset=10 xadvance=20\n"
                "char id=50 x=30 y=0 width=20 height=8 xoffset=0 yoffset=16 xadvance=40\n");
  auto* label = scene().add<BitmapLabel>(BitmapLabelOptions{.text = "12?1", .font = "texture/digits.fnt"});
  label->setAnchorPoint({0, 0});
  // "1" advances by 20 and "2" by 40, while "?" is not in the font and takes no room: 20 + 40 + 20
  // = 80.
  EXPECT_EQ(label->getContentSize(), (Size{80, 30}));
  // The "2" is 8 high and starts 16 below the top of 30, so it covers heights 6 to 14 and the row
  // at 10 meets it. Its wide advance leaves the gap at 50.
  EXPECT_EQ(rowAt(10, 5), "rb.r.");
}

TEST_F(DrawingTest, ALabelHasItsOutlineAndShadowAtAnyScreenScale) {
  auto* label = scene().add<Label>(LabelOptions{
      .text = "■", .size = 50, .color = kRed, .position = {50, 50}, .outline = TextOutline{kBlue, 6}});
  // Puts the shadow 60 to the right, so the glyph's centre at 50 shows up in green at 110.
  label->enableShadow(kGreen, {60, 0});
  for (const int scale : {1, 3}) {
    // Samples are given in design units, so the same points must show the same colours at 1 and at
    // 3 pixels a unit.
    engine.resize({180 * scale, 320 * scale});
    EXPECT_THAT(pixelAt({50, 50}), LooksLike(kRed));
    EXPECT_THAT(pixelAt({27, 50}), LooksLike(kBlue));
    EXPECT_THAT(pixelAt({20, 50}), LooksLike(kBlack));
    EXPECT_THAT(pixelAt({110, 50}), LooksLike(kGreen));
  }
}

}  // namespace
}  // namespace sg
