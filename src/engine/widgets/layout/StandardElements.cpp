/*
 * Supplies the built-in element tags, each with a factory that reads the attributes of its own and
 * returns a new node. Layouts::build() calls the factories and afterwards applies name, scale,
 * placement, children and switches, so none of that is done here. A factory must ask for every
 * attribute it accepts, or the reader reports it as unknown. Absent or unreadable values fall back
 * to a default given here or to what the node was made with.
 */
#include "engine/widgets/layout/StandardElements.h"

#include <algorithm>

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/Skeleton.h"
#include "engine/scene/BitmapLabel.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/layout/Attributes.h"
#include "engine/widgets/layout/Layouts.h"

namespace sg {
namespace {

// For texts and inputs. A button's title keeps the size its label was made with unless `fontSize`
// is given.
constexpr float kDefaultFontSize = 28;

Size sizeOf(Vec2 pair) {
  return {pair.x, pair.y};
}

/// A colour followed by numbers: "#1d2440 4".
struct Effect {
  Color color;
  std::vector<float> numbers;
};

std::optional<Effect> readEffect(Attributes& attributes, std::string_view name, size_t numberCount) {
  return attributes.read(name, [numberCount](std::string_view text) -> std::optional<Effect> {
    const auto words = splitWords(text);
    // The number of words must match exactly, so callers can index `numbers` up to numberCount
    // without a check. With a count of 1, "#1d2440 4" gives the colour and {4}, while "#1d2440"
    // alone is refused and reported as a whole.
    const auto color = words.size() == numberCount + 1 ? Color::parse(words[0]) : std::nullopt;
    if (!color) return std::nullopt;
    Effect effect{*color};
    for (size_t i = 1; i < words.size(); ++i) {
      const auto number = parseFloat(words[i]);
      if (!number) return std::nullopt;
      effect.numbers.push_back(*number);
    }
    return effect;
  });
}

/// A text that keeps to one side of its parent is aligned to that side.
TextAlign readTextAlign(Attributes& attributes) {
  // Only the presence of the edges counts here; readPlacement() reads their lengths later. With
  // left="10" alone the text is left-aligned, and with both edges or neither it is centred.
  const bool keepsLeft = attributes.text("left").has_value();
  const bool keepsRight = attributes.text("right").has_value();
  const TextAlign natural = keepsLeft == keepsRight ? TextAlign::kCenter
                            : keepsLeft             ? TextAlign::kLeft
                                                    : TextAlign::kRight;
  return attributes
      .choice<TextAlign>(
          "align", {{"left", TextAlign::kLeft}, {"center", TextAlign::kCenter}, {"right", TextAlign::kRight}})
      .value_or(natural);
}

void readTextLook(Label& label, Attributes& attributes) {
  if (const auto size = attributes.number("fontSize")) label.setFontSize(*size);
  if (const auto color = attributes.color("color")) label.setTextColor(*color);
  if (const auto height = attributes.number("lineHeight")) label.setLineHeight(*height);
  if (attributes.flag("bold") == true) label.enableBold();
  if (const auto outline = readEffect(attributes, "outline", 1)) {
    label.enableOutline(outline->color, outline->numbers[0]);
  }
  if (const auto shadow = readEffect(attributes, "shadow", 2)) {
    label.enableShadow(shadow->color, {shadow->numbers[0], shadow->numbers[1]});
  }
  // Set in any case, unlike the rest of the look, because the alignment also follows from the
  // edges when `align` is absent.
  label.setAlignment(readTextAlign(attributes), VerticalAlign::kCenter);
}

NodePtr makeText(Attributes& attributes) {
  const std::string content = attributes.text("text").value_or("");
  if (const auto font = attributes.text("bitmapFont")) {
    // Returns before the font attributes are read, so `fontSize` or `outline` on a bitmap text is
    // reported as unknown.
    return create<BitmapLabel>(BitmapLabelOptions{content, *font, readTextAlign(attributes)});
  }
  auto text = create<Text>(LabelOptions{.size = kDefaultFontSize});
  readTextLook(*text, attributes);
  text->setString(content);
  if (const auto fit = attributes.pair("fit")) {
    // pair() gives one number for both sides, but for a text a single number limits only the
    // width. The words are counted to tell the cases apart: fit="200" becomes {200, 0} and
    // fit="200 50" becomes {200, 50}.
    text->setFit({fit->x, attributes.words("fit").size() == 2 ? fit->y : 0});
  }
  return text;
}

NodePtr makeImage(Attributes& attributes) {
  // `file` wins over `frame`. The frame is read either way, as the argument of value_or() is
  // evaluated first, so giving both causes no complaint.
  auto image = create<ImageView>(attributes.text("file").value_or(attributes.frame("frame")));
  if (const auto fit = attributes.pair("fit")) image->setFit(sizeOf(*fit));
  // Comparing with true treats an absent flag like a false one, so these switches are off by
  // default.
  image->setFlippedX(attributes.flag("flipX") == true);
  image->setFlippedY(attributes.flag("flipY") == true);
  if (attributes.flag("additive") == true) image->setBlendMode(BlendMode::kAdditive);
  return image;
}

NodePtr makeBar(Attributes& attributes) {
  using enum FillDirection;
  const auto direction = attributes.choice<FillDirection>(
      "direction",
      {{"right", kLeftToRight}, {"left", kRightToLeft}, {"up", kBottomToTop}, {"down", kTopToBottom}});
  // The word names the direction in which the bar grows, so "right" fills from left to right. A
  // bar without `percent` is full.
  auto bar = create<FillBar>(attributes.frame("frame"), direction.value_or(kLeftToRight));
  bar->setPercent(attributes.number("percent").value_or(100));
  return bar;
}

NodePtr asPanel(std::shared_ptr<Panel> panel, Attributes& attributes) {
  // The part that all panel-like elements share. An absent `background` is passed on as none
  // rather than as some default colour.
  panel->setBackground(attributes.frame("frame"));
  panel->setBackgroundColor(attributes.color("background"));
  return panel;
}

NodePtr makePanel(Attributes& attributes) {
  auto panel = create<Panel>();
  asPanel(panel, attributes);
  // Has to follow asPanel(), which sets the background to measure. A written size still counts,
  // since the placement is applied after the factory has returned.
  panel->sizeToBackground();
  return panel;
}

Vec2 readPadding(Attributes& attributes) {
  return attributes.pair("padding").value_or(Vec2{0, 0});
}

Alignment readAlignment(Attributes& attributes, std::string_view name) {
  using enum Alignment;
  return attributes
      .choice<Alignment>(name, {{"start", kStart}, {"center", kCenter}, {"end", kEnd}, {"spread", kSpread}})
      .value_or(kCenter);
}

NodePtr makeStack(Attributes& attributes, Axis axis) {
  // `gap` is a single number here, as a stack has one direction, while `padding` takes two numbers
  // or one for both.
  const StackOptions options{.axis = axis,
                             .gap = attributes.number("gap").value_or(0),
                             .padding = readPadding(attributes),
                             .align = readAlignment(attributes, "align"),
                             .justify = readAlignment(attributes, "justify")};
  return asPanel(create<Stack>(options), attributes);
}

NodePtr makeGrid(Attributes& attributes) {
  const GridOptions options{
      .columns = std::max(static_cast<int>(attributes.number("columns").value_or(1)), 1),
      .gap = attributes.pair("gap").value_or(Vec2{0, 0}),
      .padding = readPadding(attributes)};
  return asPanel(create<Grid>(options), attributes);
}

NodePtr makeScroll(Attributes& attributes) {
  const auto axis = attributes.choice<Axis>(
      "direction", {{"vertical", Axis::kVertical}, {"horizontal", Axis::kHorizontal}});
  auto list = create<ListView>(ListOptions{.axis = axis.value_or(Axis::kVertical),
                                           .gap = attributes.number("gap").value_or(0),
                                           .padding = readPadding(attributes)});
  // Comparing with false turns the default around: an absent flag is not false, so bouncing and
  // the scroll bar are on unless they are switched off.
  list->setBounceEnabled(attributes.flag("bounce") != false);
  list->setScrollBarEnabled(attributes.flag("scrollBar") != false);
  return asPanel(std::move(list), attributes);
}

NodePtr makeButton(Attributes& attributes) {
  auto button = create<Button>(ButtonFrames{attributes.frame("frame"), attributes.frame("pressedFrame"),
                                            attributes.frame("disabledFrame")});
  // The title is read from the button's own attributes, including its edges. A button with `left`
  // and no `right` thus gets a left-aligned title unless `align` says otherwise.
  readTextLook(*button->getTitleLabel(), attributes);
  button->setTitleText(attributes.text("text").value_or(""));
  button->setIcon(attributes.frame("iconFrame"));
  button->setTitleOffset(attributes.number("textY").value_or(0));
  return button;
}

NodePtr makeCheckBox(Attributes& attributes) {
  auto box = create<CheckBox>(attributes.frame("frame"), attributes.frame("markFrame"));
  box->setSelected(attributes.flag("selected") == true);
  return box;
}

NodePtr makeInput(Attributes& attributes) {
  using enum InputMode;
  EditBoxOptions options{.bg = attributes.frame("frame"),
                         .text = attributes.text("text").value_or(""),
                         .fontSize = attributes.number("fontSize").value_or(kDefaultFontSize),
                         .fontName = attributes.text("font").value_or(""),
                         .placeHolder = attributes.text("placeholder").value_or(""),
                         .maxLength = static_cast<size_t>(attributes.number("maxLength").value_or(0)),
                         .isPassword = attributes.flag("password") == true};
  // Read after the options are made, so that their own colours can serve as the fallback.
  options.textColor = attributes.color("color").value_or(options.textColor);
  options.placeHolderFontColor = attributes.color("placeholderColor").value_or(options.placeHolderFontColor);
  options.inputMode =
      attributes
          .choice<InputMode>("mode", {{"line", kSingleLine}, {"lines", kMultiLine}, {"digits", kDigits}})
          .value_or(kSingleLine);
  return create<EditBox>(std::move(options));
}

NodePtr makeSkeleton(Attributes& attributes) {
  auto skeleton = create<Skeleton>(attributes.text("src").value_or(""));
  // `play` names an animation here, whereas on a timeline it is "loop" or "once"; looping has a
  // flag of its own.
  skeleton->setAnimation(attributes.text("play").value_or(""), attributes.flag("loop") == true);
  return skeleton;
}

}  // namespace

void defineStandardElements(Layouts& layouts) {
  for (const char* tag : {"node", "bone"}) layouts.define(tag, [](Attributes&) { return create<Node>(); });
  layouts.define("image", makeImage);
  layouts.define("text", makeText);
  layouts.define("bar", makeBar);
  layouts.define("panel", makePanel);
  // Rows and columns differ only in the axis and accept the same attributes.
  layouts.define("row", [](Attributes& attributes) { return makeStack(attributes, Axis::kHorizontal); });
  layouts.define("column", [](Attributes& attributes) { return makeStack(attributes, Axis::kVertical); });
  layouts.define("grid", makeGrid);
  layouts.define("scroll", makeScroll);
  layouts.define("button", makeButton);
  layouts.define("checkbox", makeCheckBox);
  layouts.define("input", makeInput);
  layouts.define("skeleton", makeSkeleton);
  layouts.define("particles", [](Attributes& attributes) {
    return create<ParticleSystem>(attributes.text("src").value_or(""));
  });
  // Uses gLayouts only when an include is built, so it need not be set while the tags are being
  // defined. The loaded root is then treated like any other factory's node: the include's own
  // look, placement and children are added to it.
  layouts.define("include",
                 [](Attributes& attributes) { return loadLayout(attributes.text("src").value_or("")); });
}

}  // namespace sg
