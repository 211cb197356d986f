/*
 * Registers a builder that turns the attributes of a `rich` element into a configured RichLabel.
 */
#include "app/uikit/KitElements.h"

#include "app/uikit/richlabel/RichLabel.h"
#include "engine/widgets/layout/Attributes.h"
#include "engine/widgets/layout/Layouts.h"

namespace sg {
namespace {

/// "#1d2440 4", as a `<text>` has it.
std::optional<TextOutline> parseOutline(std::string_view text) {
  const auto words = splitWords(text);
  // Each step runs only if the one before it succeeded, so a word count other than two, a bad
  // colour or a bad width gives no outline.
  const auto color = words.size() == 2 ? Color::parse(words[0]) : std::nullopt;
  const auto width = color ? parseFloat(words[1]) : std::nullopt;
  // A width exists only when the colour was parsed, so reading `*color` here needs no test of its
  // own.
  return width ? std::optional(TextOutline{*color, *width}) : std::nullopt;
}

NodePtr createRich(Attributes& attributes) {
  using enum TextAlign;
  // Attributes that are absent fall back here: a bare element becomes white, left-aligned text of
  // size 24 without an outline.
  auto label = create<RichLabel>(RichLabelOptions{
      .style = {.fontSize = attributes.number("fontSize").value_or(24),
                .fontColor = attributes.color("color").value_or(kWhite),
                .outline = attributes.read("outline", parseOutline)},
      .lineSpace = attributes.number("lineSpace").value_or(0),
      .charSpace = attributes.number("charSpace").value_or(0),
      .align =
          attributes.choice<TextAlign>("align", {{"left", kLeft}, {"center", kCenter}, {"right", kRight}})
              .value_or(kLeft),
      .type = attributes.flag("runs").value_or(false) ? RichLayoutType::kDiv1 : RichLayoutType::kDiv});
  if (const auto fit = attributes.pair("fit")) label->setFit({fit->x, fit->y});
  label->setAnchorPoint({0.5f, 0.5f});
  label->setString(attributes.text("text").value_or(""));
  return label;
}

}  // namespace

void defineKitElements(Layouts& layouts) {
  layouts.define("rich", createRich);
}

}  // namespace sg
