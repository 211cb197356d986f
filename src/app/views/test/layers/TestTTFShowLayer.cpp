/*
 * Lets a tester type or tick text settings and see the result on a label in a preview panel. The
 * handlers write into `style_`, a reference to the style behind `gTestTextStyle`, and the label is
 * then built or restyled from it. `applyFields` reads the typed fields and changes the present
 * label in place where it can, while `createNewTTFLabel` replaces the label for changes that can't
 * be made that way. Three panels take turns: the input panel, the output panel and the colour
 * list. The fields must be swapped for edit boxes and filled before anything reads them.
 */
#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include <fmt/format.h>

#include "app/controllers/ControllerBase.h"
#include "app/models/alert/NormalAlertConfig.h"
#include "app/uikit/richlabel/RichLabel.h"
#include "app/utils/AppBase.h"
#include "app/utils/EditBoxHelper.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/test/TestPages.h"
#include "app/views/test/TestTextStyle.h"
#include "engine/base/Strings.h"
#include "engine/files/Files.h"
#include "engine/render/text/FontCache.h"
#include "engine/scene/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/layout/Layouts.h"

namespace sg {
namespace {

constexpr const char* kSampleText = "胡牌后可继续打牌胡牌，可换张胡牌";
constexpr float kStartMaxWidth = 760;
constexpr float kPressedGrowth = 0.05F;
/// The fields of the layout that become plain typing boxes.
constexpr const char* kTextFields[] = {
    "txtInput",   "txtSize",    "txtMaxWidth", "txtMaxHeight", "txtLineHeight", "txtKerning", "txtOffsetX",
    "txtOffsetY", "txtMBWidth", "txtFTColor",  "txtSDColor",   "txtMBColor",    "txtBGColor", "txtGLColor"};
constexpr float kRichFontSize = 23;
constexpr float kRichLineSpace = 5;
constexpr float kRichMaxWidth = 498;
constexpr Color kRichTextColor{64, 24, 0};

// `name` is shown in the list and becomes part of the entry's node name; `text` is what a click
// types into the colour field.
struct NamedColor {
  const char* name;
  const char* text;
};

constexpr std::array<NamedColor, 7> kColors{{{"白色", "#FFFFFF"},
                                             {"黑色", "#000000"},
                                             {"红色", "#FF0000"},
                                             {"蓝色", "#0000FF"},
                                             {"绿色", "#008000"},
                                             {"黄色", "#FFFF00"},
                                             {"青色", "#90EE90"}}};

const char* alignmentText(TextAlign align) {
  switch (align) {
    case TextAlign::kLeft: return "左对齐";
    case TextAlign::kCenter: return "居中";
    case TextAlign::kRight: return "右对齐";
  }
  // Reached only by a value that no case names.
  return "";
}

// Steps left, centre, right and back to left, so three presses restore the first alignment.
TextAlign nextAlignment(TextAlign align) {
  switch (align) {
    case TextAlign::kLeft: return TextAlign::kCenter;
    case TextAlign::kCenter: return TextAlign::kRight;
    case TextAlign::kRight: return TextAlign::kLeft;
  }
  return TextAlign::kLeft;
}

/// A backslash stands for a line break, which a one-line field can't hold.
std::string withLineBreaks(std::string text) {
  std::ranges::replace(text, '\\', '\n');
  return text;
}

std::string upperCase(std::string text) {
  // The lambda takes an unsigned char because `std::toupper` is undefined for negative values,
  // which the bytes of Chinese text can be in a signed char. "#90ee90" becomes "#90EE90".
  std::ranges::transform(text, text.begin(),
                         [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

std::string numberText(float number) {
  // Gives the shortest text that still identifies the float: 760 becomes "760" and 0.5 becomes
  // "0.5", without trailing zeros.
  return fmt::format("{}", number);
}

/// Shows a text in any font, colour, shadow, outline, glow and alignment, plain or as rich text.
class TestTTFShowLayer : public TestLayerBase {
 public:
  using TestLayerBase::TestLayerBase;

 private:
  void initLayout() override {
    // Under the title and the close button, which its background would cover.
    root_ = getRootNode()->addChild(loadLayout("ccs/app/test/layer_test_ttfshow"), -1);
    // Comes before every use of `field`, which looks these names up as edit boxes. The colour
    // buttons also keep pointers to the new boxes.
    for (const char* name : kTextFields) EditBoxHelper::replaceTextField(root_->findViewByName(name));
    // The style is shared and not reset here, so only the alignment starts afresh on each opening;
    // the other settings keep the values they had.
    style_.align = TextAlign::kLeft;
    input_ = root_->view<EditBox>("txtInput");
    input_->setText(kSampleText);
    fillFields();
    wireButtons();
    wireBoxes();
    buildColorList();
    // Built before `applyFields`, which only updates a label that exists unless the font size has
    // changed.
    createNewTTFLabel();
    applyFields();
  }

  EditBox* field(std::string_view name) { return root_->view<EditBox>(name); }
  CheckBox* box(std::string_view name) { return root_->view<CheckBox>(name); }
  Node* panel(std::string_view name) { return root_->view<Node>(name); }

  // Copies the current values into the boxes. `applyFields` reads the same boxes back, so a value
  // left out here would be replaced by whatever number the layout's own text holds.
  void fillFields() {
    field("txtSize")->setText(numberText(style_.fontSize));
    field("txtMaxWidth")->setText(numberText(maxWidth_));
    field("txtMaxHeight")->setText(numberText(maxHeight_));
    field("txtLineHeight")->setText(numberText(style_.lineHeight));
    field("txtKerning")->setText(numberText(style_.kerning));
    field("txtOffsetX")->setText(numberText(style_.shadowOffset.x));
    field("txtOffsetY")->setText(numberText(style_.shadowOffset.y));
    field("txtMBWidth")->setText(numberText(style_.outlineWidth));
    field("txtFTColor")->setText(style_.textColor);
    field("txtSDColor")->setText(style_.shadowColor);
    field("txtMBColor")->setText(style_.outlineColor);
    field("txtBGColor")->setText(style_.backgroundColor);
    field("txtGLColor")->setText(style_.glowColor);
    root_->view<Label>("txtAlign")->setString(alignmentText(style_.align));
  }

  void wireButtons() {
    const auto onPress = [this](std::string_view name, std::function<void()> action) {
      root_->view<Widget>(name)->setClickHandler(std::move(action), {.scaleDelta = kPressedGrowth});
    };
    // One loop wires five pairs by name: "FT" joins btnFTColor to txtFTColor. The field is looked
    // up once, at wiring time, and the handler keeps the pointer.
    for (const char* name : {"FT", "SD", "MB", "BG", "GL"}) {
      onPress(fmt::format("btn{}Color", name), [this, target = field(fmt::format("txt{}Color", name))] {
        // Remembered because the colour list is shared by all five buttons and its entries need to
        // know which field to fill.
        colorTarget_ = target;
        panel("Panel_Color")->setVisible(true);
      });
    }
    onPress("imgAlign", [this] {
      style_.align = nextAlignment(style_.align);
      root_->view<Label>("txtAlign")->setString(alignmentText(style_.align));
      // The alignment is handed over only when a label is created, so a new one is needed.
      // `applyFields` then takes in the typed values and returns to the output panel.
      createNewTTFLabel();
      applyFields();
    });
    // The alert receives the alignment as the words shown on the page, such as "居中", so changing
    // the texts in `alignmentText` also changes what is passed here.
    onPress("btnAlert", [this] {
      app->getController()->getAlertRootLayer()->addAlertLayer(
          {.title = "通用弹窗",
           .msg = withLineBreaks(input_->getText()),
           .alignment = root_->view<Label>("txtAlign")->getString(),
           .needCloseBtn = true,
           .enableBack = false,
           .enableOutside = true});
    });
    // A press on the output opens the input panel for editing; a press on the background below
    // applies the fields and switches back.
    root_->view<Widget>("Panel_Output")
        ->setClickHandler(
            [this] {
              panel("Panel_Input")->setVisible(true);
              panel("Panel_Output")->setVisible(false);
              panel("Panel_Color")->setVisible(false);
            },
            {.scaleDelta = 0});
    root_->view<Widget>("Panel_Bg")
        ->setClickHandler([this] { applyFields(); }, {.scaleDelta = 0, .sound = ""});
  }

  void wireBoxes() {
    const auto onBox = [this](std::string_view name, bool isSelected, std::function<void(bool)> change) {
      CheckBox* check = box(name);
      // Set before the handler is attached, so showing the opening state can't start a rebuild.
      check->setSelected(isSelected);
      check->setChangeHandler([this, change = std::move(change)](bool selected) {
        // Runs before the rebuild so that the new label sees the changed flag. The rebuild reads
        // the text box directly, but numbers and colours typed since the last `applyFields` wait
        // for the next one.
        change(selected);
        panel("Panel_Input")->setVisible(false);
        panel("Panel_Output")->setVisible(true);
        panel("Panel_Color")->setVisible(false);
        createNewTTFLabel();
      });
    };
    // `isOn` refers to a flag inside `style_`, not to a local, so the handler may keep the
    // reference after this lambda has returned. The panel's name is copied into a string that the
    // handler owns.
    const auto effect = [this, &onBox](std::string_view name, bool& isOn, std::string_view settings) {
      panel(settings)->setVisible(isOn);
      onBox(name, isOn, [this, &isOn, settings = std::string(settings)](bool selected) {
        isOn = selected;
        panel(settings)->setVisible(selected);
      });
    };
    effect("boxShadow", style_.hasShadow, "Panel_SDShow");
    effect("boxOutline", style_.hasOutline, "Panel_MBShow");
    effect("boxGlow", style_.hasGlow, "Panel_GLShow");
    onBox("boxBold", style_.isBold, [this](bool selected) { style_.isBold = selected; });
    onBox("boxItalics", style_.isItalic, [this](bool selected) { style_.isItalic = selected; });
    // An underline and a strike through exclude each other.
    onBox("boxUnderline", style_.isUnderlined, [this](bool selected) {
      style_.isUnderlined = selected;
      // Only ticking clears the other box. Unticking leaves it alone, so both can be off.
      if (selected) {
        style_.isStruckThrough = false;
        box("boxStrikethrough")->setSelected(false);
      }
    });
    onBox("boxStrikethrough", style_.isStruckThrough, [this](bool selected) {
      style_.isStruckThrough = selected;
      if (selected) {
        style_.isUnderlined = false;
        box("boxUnderline")->setSelected(false);
      }
    });
    onBox("boxRichText", style_.isRichText, [this](bool selected) { style_.isRichText = selected; });
    // This switch lives in `gFonts` under the font file, not in `style_`.
    onBox("boxOnOff", gFonts->usesTrueType(style_.fontFile), [this](bool selected) {
      if (gFiles->exists(style_.fontFile)) gFonts->setUsesTrueType(style_.fontFile, selected);
      // The box is set from the real state, not from the click: if the font file doesn't exist,
      // nothing was switched and the tick goes back to what `gFonts` reports.
      box("boxOnOff")->setSelected(gFonts->usesTrueType(style_.fontFile));
    });
  }

  // Clones the template button once for each colour. The handlers keep only a pointer to the
  // colour's text, which is a string literal and so lives as long as the program.
  void buildColorList() {
    auto* list = root_->view<ListView>("lstColor");
    const Node* templ = root_->view<Node>("btnTmpColor");
    for (const NamedColor& color : kColors) {
      NodePtr entry = templ->clone();
      entry->setVisible(true);
      entry->setName(fmt::format("btnColor_{}", color.name));
      entry->view<Label>("labColorName")->setString(color.name);
      entry->view<Panel>("pnlSwatch")->setBackgroundColor(readStyleColor(color.text, false));
      static_cast<Widget*>(entry.get())
          ->setClickHandler(
              [this, text = color.text] {
                // Filling the field isn't enough: `applyFields` has to read it back before the
                // label changes colour.
                if (colorTarget_) colorTarget_->setText(text);
                panel("Panel_Color")->setVisible(false);
                applyFields();
              },
              {.scaleDelta = kPressedGrowth});
      list->pushBackItem(entry);
    }
  }

  std::string shownText() const { return withLineBreaks(input_->getText()); }

  // Replaces the label with one built from `style_` and the text box. Afterwards `label_` points
  // to the new node, and `plainLabel_` does too unless rich text is on.
  void createNewTTFLabel() {
    const std::string text = shownText();
    if (label_) label_->removeFromParent();
    // Neither pointer owns the node, so both are cleared once it has left its parent.
    label_ = nullptr;
    plainLabel_ = nullptr;
    Node* output = panel("Panel_BGColor");
    const Vec2 centre = output->getContentSize().center();
    // Rich text takes only the text and the alignment from the page; its size, colour and width
    // are the constants above. `plainLabel_` stays null, which makes `applyStyle` pass it over.
    if (style_.isRichText) {
      auto rich = create<RichLabel>(
          RichLabelOptions{.style = {.fontSize = kRichFontSize, .fontColor = kRichTextColor},
                           .maxWidth = kRichMaxWidth,
                           .lineSpace = kRichLineSpace,
                           .align = style_.align});
      rich->setString(text);
      rich->setName("richLabel");
      label_ = output->addChild(rich);
      placeRichLabel();
      return;
    }
    auto label = create<Label>(LabelOptions{.text = text,
                                            .font = style_.fontFile,
                                            .size = style_.fontSize,
                                            .align = style_.align,
                                            .valign = VerticalAlign::kCenter,
                                            .dimensions = {maxWidth_, maxHeight_},
                                            .position = centre});
    label->setName("ttfLabel");
    // These effects are only ever switched on here. Unticking a box works because its handler
    // builds a fresh label without the effect.
    if (style_.isBold) label->enableBold();
    if (style_.isItalic) label->enableItalics();
    if (style_.isUnderlined) {
      label->enableUnderline();
    } else if (style_.isStruckThrough) {
      label->enableStrikethrough();
    }
    plainLabel_ = output->addChild(label);
    label_ = plainLabel_;
    applyStyle();
  }

  /// The rich label hangs from its top left corner: it is centred by its size.
  void placeRichLabel() {
    const Size panelSize = panel("Panel_BGColor")->getContentSize();
    const Size size = label_->getContentSize();
    // With a panel of 600 by 200 and a label 40 high, x is (600 - 498) / 2 = 51 and y is (200 +
    // 40) / 2 = 120, so the text spans 120 down to 80 around the middle, 100. The x uses the
    // widest allowed line, not the label's width, so short texts keep the same left edge.
    label_->setPosition((panelSize.width - kRichMaxWidth) / 2, (panelSize.height + size.height) / 2);
  }

  // Restyles the existing plain label without rebuilding it. A colour that can't be read is
  // skipped, which leaves that part of the label as it was.
  void applyStyle() {
    if (!plainLabel_) return;
    Label& label = *plainLabel_;
    if (const auto color = readStyleColor(style_.textColor, false)) label.setTextColor(*color);
    const auto shadowColor = readStyleColor(style_.shadowColor, true);
    if (style_.hasShadow && shadowColor) label.enableShadow(*shadowColor, style_.shadowOffset);
    // The system's face has none of these.
    if (!gFonts->usesTrueType(style_.fontFile)) return;
    const auto outlineColor = readStyleColor(style_.outlineColor, true);
    if (style_.hasOutline && outlineColor) label.enableOutline(*outlineColor, style_.outlineWidth);
    const auto glowColor = readStyleColor(style_.glowColor, true);
    if (style_.hasGlow && glowColor) label.enableGlow(*glowColor);
    label.setLineHeight(style_.lineHeight);
    label.setAdditionalKerning(style_.kerning);
  }

  /// A field that holds no number leaves the value as it was.
  float numberIn(std::string_view name, float current) {
    // Only the value falls back; the box keeps the text that couldn't be read.
    return static_cast<float>(parseNumber(field(name)->getText()).value_or(current));
  }

  // Writes the upper-case form back into the box. The text isn't checked here, so a bad colour is
  // stored in `style_` too and is skipped when it is used.
  std::string colorIn(std::string_view name) {
    EditBox* input = field(name);
    std::string text = upperCase(input->getText());
    input->setText(text);
    return text;
  }

  // Takes every field into `style_`, then does the least work that shows it: new text and
  // dimensions are set on the present label, and only a new font size builds another.
  void applyFields() {
    panel("Panel_Output")->setVisible(true);
    panel("Panel_Input")->setVisible(false);
    panel("Panel_Color")->setVisible(false);

    style_.shadowOffset = {numberIn("txtOffsetX", style_.shadowOffset.x),
                           numberIn("txtOffsetY", style_.shadowOffset.y)};
    style_.outlineWidth = numberIn("txtMBWidth", style_.outlineWidth);
    style_.lineHeight = numberIn("txtLineHeight", style_.lineHeight);
    style_.kerning = numberIn("txtKerning", style_.kerning);
    style_.textColor = colorIn("txtFTColor");
    style_.shadowColor = colorIn("txtSDColor");
    style_.outlineColor = colorIn("txtMBColor");
    style_.backgroundColor = colorIn("txtBGColor");
    style_.glowColor = colorIn("txtGLColor");
    root_->view<Panel>("Panel_BGColor")->setBackgroundColor(readStyleColor(style_.backgroundColor, false));

    const std::string text = shownText();
    if (plainLabel_ && plainLabel_->getString() != text) plainLabel_->setString(text);
    // The cast gives null for a plain label and for no label at all, so this branch runs only for
    // rich text.
    if (auto* rich = dynamic_cast<RichLabel*>(label_); rich && rich->getString() != text) {
      rich->setString(text);
      // New text can change the height, and the position is worked out from it.
      placeRichLabel();
    }

    const float maxWidth = numberIn("txtMaxWidth", maxWidth_);
    const float maxHeight = numberIn("txtMaxHeight", maxHeight_);
    if (maxWidth != maxWidth_ || maxHeight != maxHeight_) {
      maxWidth_ = maxWidth;
      maxHeight_ = maxHeight;
      if (plainLabel_) plainLabel_->setDimensions({maxWidth_, maxHeight_});
    }

    const float fontSize = numberIn("txtSize", style_.fontSize);
    // The size is fixed when a label is created. Typing 36 over 30 therefore rebuilds, and the
    // rebuild applies the style itself; an unchanged or unreadable size compares equal and only
    // restyles.
    if (fontSize != style_.fontSize) {
      style_.fontSize = fontSize;
      createNewTTFLabel();
    } else {
      applyStyle();
    }
  }

  // Bound when the page is constructed, so `gTestTextStyle` must be set by then. Edits reach the
  // shared object at once.
  TestTextStyle& style_ = *gTestTextStyle;
  // The two limits belong to this page, unlike `style_`, and start afresh with each new one.
  float maxWidth_ = kStartMaxWidth;
  float maxHeight_ = 0;
  Node* root_ = nullptr;
  EditBox* input_ = nullptr;
  /// Which field the colour list fills.
  EditBox* colorTarget_ = nullptr;
  /// The plain label or the rich one.
  Node* label_ = nullptr;
  // The same node as `label_` while plain text is shown, and null while rich text is.
  Label* plainLabel_ = nullptr;
};

}  // namespace

std::shared_ptr<TestLayerBase> createTestTTFShowLayer(const TestEntry& entry) {
  return create<TestTTFShowLayer>(entry);
}

}  // namespace sg
