/*
 * Drives the text style page through its boxes, fields and lists, and compares the style of the
 * label on the page with what was chosen. The fixture opens and closes the page, finds its label
 * and refills its fields. The style and the true type switch belong to the running game and
 * outlast a page, while the text and the alignment belong to the page; the tests close and reopen
 * it to tell the two apart.
 */
#include <string>

#include "app/controllers/ControllerBase.h"
#include "app/uikit/richlabel/RichLabel.h"
#include "app/utils/AppBase.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/test/TestPages.h"
#include "engine/input/Touch.h"
#include "engine/render/text/FontCache.h"
#include "engine/scene/Label.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/EditBox.h"
#include "support/Journey.h"
#include "support/Veteran.h"

namespace sg {
namespace {

/// The debug page that draws a text in any style.
class TextStyleLab : public Journey {
 protected:
  // Starts a game only when none is running. A second call within a test therefore reopens the
  // page in the same game, with the style that the earlier page left.
  void openPage() {
    if (!player.isRunning()) {
      player.isRelease = false;
      player.startPlaying(asVeteran());
    }
    app->getController()->getAlertRootLayer()->pushAlertLayer(
        createTestPage({.name = "文字样式", .viewName = "app.views.test.layers.TestTTFShowLayer"}));
    player.until("TestTTFShowLayer");
  }

  void closePage() {
    player.press("btnTestClose");
    player.untilGone("TestTTFShowLayer");
  }

  // Finds the label anew on each call, so that no reference is kept to the label of a closed page.
  // A missing node or one of another class throws, which ends the test there.
  Label& label() const {
    auto* label = dynamic_cast<Label*>(screen::find("ttfLabel"));
    if (!label) throw std::runtime_error("no plain label");
    return *label;
  }

  // The name must be that of a check box on the open page.
  bool isTicked(const std::string& box) const {
    return static_cast<CheckBox*>(screen::find(box))->isSelected();
  }

  /// Replaces what a field holds, and takes the fields in with a tap beside them.
  void setField(const std::string& field, const std::string& text) {
    player.tap(field);
    // The caret goes to the end first, since backspace deletes what stands before it. Forty
    // strokes empty a field of up to forty characters; strokes beyond its start change nothing.
    player.key(Key::kEnd);
    for (int i = 0; i < 40; ++i) player.key(Key::kBackspace);
    player.type(text);
    player.tap("700,60");
    player.wait(0.5);
  }
};

TEST_F(TextStyleLab, TheLabelTakesTheStyleAndTheBoxesChangeIt) {
  openPage();
  player.snapshot("debug-text-style");
  EXPECT_EQ(label().getString(), "胡牌后可继续打牌胡牌，可换张胡牌");
  EXPECT_EQ(label().getDimensions(), (Size{760, 0}));
  EXPECT_EQ(static_cast<EditBox*>(screen::find("txtMaxWidth"))->getText(), "760");
  TextStyle style = label().getStyle();
  EXPECT_EQ(style.color, Color::rgb(0xfdee87));
  // The shadow and the outline are optional, so their presence is asserted before the lines below
  // reach into them.
  ASSERT_TRUE(style.shadow);
  EXPECT_EQ(style.shadow->color, Color::rgb(0x000000, 77));
  EXPECT_EQ(style.shadow->offset, (Vec2{-5, 2}));
  ASSERT_TRUE(style.outline);
  EXPECT_EQ(style.outline->color, Color::rgb(0x531311));
  EXPECT_FALSE(style.glow);
  EXPECT_EQ(player.textOf("txtAlign"), "左对齐");

  // Underline and strike through exclude each other.
  player.press("boxUnderline");
  EXPECT_TRUE(label().getStyle().isUnderlined);
  player.press("boxStrikethrough");
  EXPECT_FALSE(isTicked("boxUnderline"));
  EXPECT_TRUE(label().getStyle().isStruckThrough);
  EXPECT_FALSE(label().getStyle().isUnderlined);
  // The exclusion is checked from the other side too: ticking underline again clears the strike.
  player.press("boxUnderline");
  EXPECT_FALSE(isTicked("boxStrikethrough"));

  // A pick from the colour list fills the field it was opened for.
  player.press("btnFTColor");
  player.until("Panel_Color");
  player.snapshot("debug-text-style-colours");
  player.press("btnColor_红色");
  player.untilGone("Panel_Color");
  // A pick from the list writes six digits, whereas the glow field below keeps the eight that are
  // typed into it.
  EXPECT_EQ(player.textOf("txtFTColor"), "#FF0000");
  EXPECT_EQ(label().getTextColor(), Color::rgb(0xff0000));

  player.press("boxGlow");
  EXPECT_EQ(label().getStyle().glow, kWhite);
  // The last two digits are the opacity: ff is opaque, so the glow equals plain 0x00ff00.
  setField("txtGLColor", "#00ff00ff");
  EXPECT_EQ(player.textOf("txtGLColor"), "#00FF00FF") << "written back in upper case";
  EXPECT_EQ(label().getStyle().glow, Color::rgb(0x00ff00));

  setField("txtKerning", "4");
  EXPECT_EQ(label().getAdditionalKerning(), 4);
  setField("txtSize", "40");
  EXPECT_EQ(label().getFontSize(), 40);

  // Each press moves on by one, and the third returns to the alignment that the page opened with.
  for (const char* alignment : {"居中", "右对齐", "左对齐"}) {
    player.press("imgAlign");
    EXPECT_EQ(player.textOf("txtAlign"), alignment);
  }
}

TEST_F(TextStyleLab, WithoutTheTrueTypeFileOnlyTheShadowShows) {
  openPage();
  // A kerning other than 0 is set first, so that its fall to 0 without the true type file can be
  // seen.
  setField("txtKerning", "6");
  ASSERT_TRUE(label().getStyle().outline);
  player.press("boxOnOff");
  EXPECT_FALSE(gFonts->usesTrueType());
  EXPECT_FALSE(isTicked("boxOnOff"));
  EXPECT_FALSE(label().getStyle().outline);
  EXPECT_EQ(label().getAdditionalKerning(), 0);
  EXPECT_TRUE(label().getStyle().shadow);

  // Until the game ends, the labels that it builds follow the switch: so does the next page.
  closePage();
  openPage();
  EXPECT_FALSE(isTicked("boxOnOff"));
  // The kerning of 6 comes back on a page that was built while the switch was off: the setting was
  // kept and merely not applied.
  player.press("boxOnOff");
  EXPECT_TRUE(gFonts->usesTrueType());
  EXPECT_EQ(label().getAdditionalKerning(), 6);
  player.restart();
  EXPECT_TRUE(gFonts->usesTrueType());
}

TEST_F(TextStyleLab, TheStyleOutlivesThePageButTheTextAndAlignmentStartAgain) {
  openPage();
  // One change of each sort: the strike is part of the style and survives the reopening below,
  // while the alignment goes back to the left.
  player.press("boxStrikethrough");
  player.press("imgAlign");
  player.press("Panel_Output");
  player.until("txtInput");
  player.snapshot("debug-text-style-input");
  // The literal holds a single backslash, which the page turns into a line break in the label.
  setField("txtInput", "一\\二");
  EXPECT_EQ(label().getString(), "一\n二");

  player.press("btnAlert");
  player.until("NormalAlertLayer");
  EXPECT_EQ(player.textOf("NormalAlertLayer/labTitle"), "通用弹窗");
  EXPECT_TRUE(player.reads("一\n二")) << "the text alone, under the title";
  player.snapshot("debug-text-style-alert");
  player.back();
  EXPECT_TRUE(player.sees("NormalAlertLayer")) << "the back key leaves it open";
  player.press("NormalAlertLayer/btnClose");
  player.untilGone("NormalAlertLayer");

  closePage();
  openPage();
  EXPECT_TRUE(isTicked("boxStrikethrough"));
  EXPECT_TRUE(label().getStyle().isStruckThrough);
  EXPECT_EQ(player.textOf("txtAlign"), "左对齐");
  EXPECT_EQ(label().getString(), "胡牌后可继续打牌胡牌，可换张胡牌");

  player.press("boxRichText");
  // The rich label has a name of its own, so label(), which looks for ttfLabel, does not find it.
  const auto* rich = dynamic_cast<RichLabel*>(screen::find("richLabel"));
  ASSERT_NE(rich, nullptr);
  EXPECT_EQ(rich->getDisplayedText(), "胡牌后可继续打牌胡牌，可换张胡牌");
  player.snapshot("debug-text-style-rich");
  player.press("boxRichText");
}

}  // namespace
}  // namespace sg
