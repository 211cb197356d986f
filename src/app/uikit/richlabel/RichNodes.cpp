#include "app/uikit/richlabel/RichNodes.h"

#include <algorithm>
#include <filesystem>

#include "app/network/DownloadManager.h"
#include "app/utils/Log.h"
#include "app/utils/TextTemplate.h"
#include "app/utils/Utils.h"
#include "engine/base/Diagnostics.h"
#include "engine/base/Strings.h"
#include "engine/files/Files.h"
#include "engine/render/text/FontCache.h"
#include "engine/scene/Sprite.h"

namespace sg {
namespace {

// Markup comes from the server: a size beyond these shows nothing more, and would cost a glyph megabytes of
// memory.
constexpr float kSmallestFontSize = 8;
constexpr float kLargestFontSize = 100;

/// The rich label speaks for its pieces, so that its text reads as one.
class RichPiece : public Label {
 public:
  using Label::Label;
  std::string getDisplayedText() const override { return {}; }
};

/// Markup may come from a server, so it may name only files of the resource folders and the picture cache.
bool isResourceFile(std::string_view name) {
  const auto found = gFiles->fullPath(name);
  if (!found) return false;
  std::error_code error;
  const std::string file = std::filesystem::canonical(*found, error);
  const auto holdsFile = [&](const std::string& folder) {
    const std::filesystem::path root = std::filesystem::canonical(folder, error);
    return !error && file.starts_with((root / "").string());
  };
  const auto isResourceFolder = [&](const std::string& folder) {
    return folder != gFiles->getWritablePath() && folder != gFiles->getPackagePath() && holdsFile(folder);
  };
  return std::ranges::any_of(gFiles->getSearchPaths(), isResourceFolder) ||
         holdsFile(gDownloadMgr->getImageDirPath());
}

std::optional<TextShadow> parseShadow(std::string_view text) {
  const std::vector<std::string> fields = split(text, ",");
  if (fields.size() != 4) return std::nullopt;
  return TextShadow{
      .color = convertColor(fields[3]).value_or(kWhite),
      .offset = {parseMarkupNumber(fields[0]).value_or(0), parseMarkupNumber(fields[1]).value_or(0)}};
}

std::optional<TextOutline> parseOutline(std::string_view text) {
  const std::vector<std::string> fields = split(text, ",");
  if (fields.size() != 2) return std::nullopt;
  return TextOutline{.color = convertColor(fields[1]).value_or(kWhite),
                     .width = parseMarkupNumber(fields[0]).value_or(0)};
}

/// Overwrites `effect` when the element has the attribute; false when that is malformed, which is reported as
/// an error of the game's. The label's caller goes on, with the label's text unbuilt.
template <class Effect>
bool readEffect(const MarkupElement& element, std::string_view key,
                std::optional<Effect> (*parse)(std::string_view), std::optional<Effect>& effect) {
  const auto text = element.text(key);
  if (!text) return true;
  effect = parse(*text);
  if (!effect)
    gDiagnostics->reportError(fmt::format("parser <{}> property {} error", element.labelname, key));
  return effect.has_value();
}

std::optional<std::vector<NodePtr>> buildText(const MarkupElement& element, const RichTextStyle& defaults) {
  const bool isRun = element.labelname == "div1";
  TextStyle style{.color = convertColor(element.text("fontcolor").value_or("")).value_or(defaults.fontColor),
                  .outline = defaults.outline,
                  .shadow = defaults.shadow,
                  .isBold = isRun && element.flag("bold").value_or(false)};
  if (!readEffect(element, "shadow", parseShadow, style.shadow)) return std::nullopt;
  if (!readEffect(element, "outline", parseOutline, style.outline)) return std::nullopt;
  if (const auto glow = element.text("glow")) style.glow = convertColor(*glow).value_or(kWhite);

  LabelOptions options{.font = defaults.fontName,
                       .size = std::clamp(element.number("fontsize").value_or(defaults.fontSize),
                                          kSmallestFontSize, kLargestFontSize)};
  if (const auto font = element.text("fontname"); font && isResourceFile(*font)) options.font = *font;

  const std::string content = unescapeMarkup(element.content);
  std::vector<NodePtr> nodes;
  if (content.empty()) return nodes;
  // A piece for each character, and one for each sequence drawn as one picture.
  for (const std::string_view piece : isRun ? std::vector<std::string_view>{content}
                                            : gFonts->getFont(options.font)->splitPictures(content)) {
    options.text = piece;
    const auto label = create<RichPiece>(options);
    label->setStyle(style);
    if (piece == "\n") label->setScaleY(0);
    nodes.push_back(label);
  }
  return nodes;
}

std::vector<NodePtr> buildImage(const MarkupElement& element) {
  const auto src = element.text("src");
  if (!src) return {};
  const bool isAllowed = src->starts_with('#') || isResourceFile(*src);
  if (!isAllowed) printInfo("RichLabel# {} is not one of the game's pictures", *src);
  const auto sprite = create<Sprite>(isAllowed ? *src : std::string_view());
  sprite->setScale(element.number("scale").value_or(1));
  sprite->setRotation(element.number("rotate").value_or(0));
  sprite->setVisible(element.flag("visible").value_or(true));
  return {sprite};
}

}  // namespace

std::optional<std::vector<NodePtr>> buildRichNodes(const MarkupElement& element,
                                                   const RichTextStyle& defaults) {
  if (element.labelname == "div" || element.labelname == "div1") return buildText(element, defaults);
  if (element.labelname == "img") return buildImage(element);
  printInfo("RichLabel# not support label {}", element.labelname);
  return std::nullopt;
}

}  // namespace sg
