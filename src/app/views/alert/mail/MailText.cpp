#include "app/views/alert/mail/MailText.h"

#include <fmt/format.h>

#include "app/configs/RewardItem.h"
#include "app/uikit/richlabel/LabelParser.h"
#include "app/utils/TextTemplate.h"
#include "app/utils/text/Characters.h"
#include "app/utils/text/NumberText.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

namespace sg {

std::string abridgeText(std::string_view text, int maxUnits) {
  const NicknameLength length = getNicknameCharCount(text, maxUnits);
  return length.units > maxUnits ? length.prefix + "..." : length.prefix;
}

std::string abridgeMarkup(std::string_view markup, int maxUnits) {
  std::string abridged;
  for (const MarkupElement& run : parseMarkup(markup, RichLayoutType::kDiv)) {
    const std::string text = unescapeMarkup(run.content);
    std::string shown = abridgeText(text, maxUnits);
    std::erase_if(shown, [](char c) { return c == '\n' || c == '\r'; });
    const auto color = run.text("fontcolor");
    abridged += fmt::format("<div{}>{}</div>", color ? fmt::format(" fontcolor={}", *color) : "",
                            escapeMarkup(shown));
    maxUnits -= getNicknameCharCount(text, 0).units;
    if (maxUnits < 0) break;
  }
  return abridged;
}

void showAttachment(Node& node, const RewardItem& item) {
  node.view<Sprite>("imgIcon")->setSpriteFrame("#" + getItemIcon(item.id.value_or(ItemId{})));
  node.view<Label>("labCount")
      ->setString(item.id == ItemId::kAmount ? getCurrencyStr(static_cast<int64_t>(item.count))
                                             : getNumberStr(item.count));
}

}  // namespace sg
