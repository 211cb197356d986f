#include "app/views/alert/mail/MailText.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include <fmt/format.h>

#include "app/configs/RewardItem.h"
#include "app/uikit/richlabel/LabelParser.h"
#include "app/utils/TextTemplate.h"
#include "app/utils/text/Characters.h"
#include "app/utils/text/NumberText.h"
#include "engine/base/Utf8.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

namespace sg {
namespace {

/// A picture takes about as much room as a wide character.
constexpr int kPictureUnits = 2;

/// Something that markup shows: a character of a run (an escaped one or an emoji of several whole), or a
/// picture.
struct ShownPiece {
  /// In the markup as it is read.
  size_t at;
  size_t length;
  int units;
  bool isLineBreak = false;
};

bool isTextTag(std::string_view name) {
  return name == "div" || name == "div1";
}

/// In the order of the markup. Where a closing tag did not match, a run can take in text that an earlier
/// one showed already; that text counts once.
std::vector<ShownPiece> shownPieces(const std::vector<MarkupElement>& elements) {
  std::vector<ShownPiece> pieces;
  const auto add = [&pieces](ShownPiece piece) {
    if (pieces.empty() || piece.at >= pieces.back().at + pieces.back().length) pieces.push_back(piece);
  };
  for (const MarkupElement& element : elements) {
    if (element.labelname == "img" && element.text("src")) {
      add({.at = element.at, .length = element.length, .units = kPictureUnits});
    }
    if (!isTextTag(element.labelname)) continue;
    for (size_t at = 0; at < element.content.size();) {
      const std::string_view rest = std::string_view(element.content).substr(at);
      const size_t entity = markupEntityLength(rest);
      const std::string_view character = entity > 0 ? rest.substr(0, entity) : utf8FirstCluster(rest);
      add({.at = element.at + at,
           .length = character.size(),
           .units = entity > 0 ? 1 : getNicknameCharCount(character, 0).units,
           .isLineBreak = character == "\n" || character == "\r"});
      at += character.size();
    }
  }
  return pieces;
}

}  // namespace

std::string abridgeText(std::string_view text, int maxUnits) {
  const NicknameLength length = getNicknameCharCount(text, maxUnits);
  return length.units > maxUnits ? length.prefix + "..." : length.prefix;
}

std::string abridgeMarkup(std::string_view markup, int maxUnits) {
  if (markup.empty()) return {};
  const std::string text = wrapMarkup(markup, RichLayoutType::kDiv);
  const std::vector<MarkupElement> elements = parseMarkup(text, RichLayoutType::kDiv);
  const std::vector<ShownPiece> pieces = shownPieces(elements);

  // The cut follows the last piece that fits, or stands before the first when none does. Line breaks count,
  // but when nothing else is left over, nothing is cut.
  int units = 0;
  const auto over = std::ranges::find_if(pieces, [&units, maxUnits](const ShownPiece& piece) {
    units += piece.units;
    return units > maxUnits;
  });
  const bool isCut =
      std::any_of(over, pieces.end(), [](const ShownPiece& piece) { return !piece.isLineBreak; });
  const size_t cut = !isCut                   ? text.size()
                     : over == pieces.begin() ? over->at
                                              : std::prev(over)->at + std::prev(over)->length;

  // Line breaks go from the text of the runs; within a tag one parts two attributes.
  std::string abridged;
  size_t from = 0;
  for (const MarkupElement& run : elements) {
    if (!isTextTag(run.labelname)) continue;
    const size_t start = std::max(run.at, from);
    const size_t end = std::min(run.at + run.length, cut);
    if (start >= end) continue;
    abridged.append(text, from, start - from);
    std::string shown = text.substr(start, end - start);
    std::erase_if(shown, [](char c) { return c == '\n' || c == '\r'; });
    abridged += shown;
    from = end;
  }
  abridged.append(text, from, cut - from);
  if (!isCut) return abridged;

  const std::vector<std::string> open = openMarkupTags(std::string_view(text).substr(0, cut));
  abridged += !open.empty() && isTextTag(open.back()) ? "..." : "<div>...</div>";
  std::for_each(open.rbegin(), open.rend(),
                [&abridged](const std::string& tag) { abridged += fmt::format("</{}>", tag); });
  return abridged;
}

void showAttachment(Node& node, const RewardItem& item) {
  node.view<Sprite>("imgIcon")->setSpriteFrame("#" + getItemIcon(item.id.value_or(ItemId{})));
  node.view<Label>("labCount")
      ->setString(item.id == ItemId::kAmount ? getCurrencyStr(static_cast<int64_t>(item.count))
                                             : getNumberStr(item.count));
}

}  // namespace sg
