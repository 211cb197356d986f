/*
 * Works on a layout made elsewhere: the constructor empties the price's holder, puts one rich
 * label in it and calls resetData, which may be called again for each new offer and reuses that
 * label.
 */
#include "app/views/public/UpLevelBtnNode.h"

#include "app/uikit/richlabel/RichLabel.h"
#include "app/utils/text/NumberText.h"

namespace sg {
namespace {

constexpr float kFontSize = 36;
constexpr Color kPriceColor = Color::rgb(0x6a2a06);

}  // namespace

// The layout is held by reference, so it must outlive this object.
UpLevelBtnNode::UpLevelBtnNode(Node& uiNode, std::optional<UpLevelData> data) : ui_(uiNode) {
  Node* rich = ui_.view("nodeRich");
  rich->removeAllChildren();
  label_ = rich->add<RichLabel>(RichLabelOptions{.style = {.fontSize = kFontSize, .fontColor = kPriceColor},
                                                 .align = TextAlign::kCenter,
                                                 .type = RichLayoutType::kDiv1});
  label_->setAnchorPoint({0.5f, 0.5f});
  resetData(data);
}

void UpLevelBtnNode::resetData(std::optional<UpLevelData> data) {
  const bool onSale = data && data->state == 0;
  ui_.view("nodeNormal")->setVisible(onSale);
  ui_.view("nodeFull")->setVisible(!onSale);
  // onSale implies that data holds a value; otherwise the label keeps its last text.
  if (onSale) label_->setString("<img src='#public_gold_2.png' scale=0.9 />" + getNumberStr(data->gold));
}

}  // namespace sg
