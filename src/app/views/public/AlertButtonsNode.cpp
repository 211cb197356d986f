/*
 * Builds a column of alert buttons, one cell for each entry of dataSource_, from top to bottom.
 * reloadView places the cells and newButton fills each from the layout of its id, adding the
 * price, rate or count that the id calls for. The diamond price has extra state: its label, icon
 * and default colours are remembered between calls of setRichValue, and resetData drops the
 * pointers along with the old cells.
 */
#include "app/views/public/AlertButtonsNode.h"

#include <fmt/format.h>

#include "app/models/ManagerRegistry.h"
#include "app/models/user/UserManager.h"
#include "engine/anim/Actions.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/layout/Layouts.h"

namespace sg {
namespace {

constexpr Size kCellSize{400, 137};
constexpr float kCentredSpacing = 134;
constexpr float kTopSpacing = 147;
// Half of kTopSpacing, so the first cell's centre lies half a step below the node's origin.
constexpr float kTopFirstY = -73.5f;
constexpr float kPopInScale = 5;
constexpr double kPopInTime = 0.3;
constexpr float kPopInRate = 0.3f;
constexpr TextOutline kPriceOutline{{62, 80, 39, 255}, 3};
constexpr Color kShortColor{255, 91, 66};
constexpr TextOutline kShortOutline{{124, 10, 0, 255}, 2};

// Without a default branch, a compiler that checks enum switches can point out an id that has no
// case. Null is left for values outside the enum.
const char* layoutOf(AlertButtonId id) {
  using enum AlertButtonId;
  switch (id) {
    case kShare: return "ccs/app/public/node_btn_share";
    case kDiamond: return "ccs/app/public/node_btn_diamond";
    case kVideoRate: return "ccs/app/public/node_btn_vedio_rwrate";
    case kVideoAddCount: return "ccs/app/public/node_btn_vedio_addcount";
    case kDoubled: return "ccs/app/public/node_btn_yfb";
    case kCountOver: return "ccs/app/public/node_btn_countover";
    case kResearch: return "ccs/app/public/node_btn_research";
    case kNextStage: return "ccs/app/public/node_btn_nxtgk";
    case kRefight: return "ccs/app/public/node_btn_refight";
    case kVideoUpFree: return "ccs/app/public/node_btn_vedio_upfree";
    case kStageEnd: return "ccs/app/public/node_btn_gkend";
    case kUpStrength: return "ccs/app/public/node_btn_upstrength";
    case kReceive: return "ccs/app/public/node_btn_receive";
    case kOk: return "ccs/app/public/node_btn_ok";
    case kClose: return "ccs/app/public/node_btn_close";
  }
  return nullptr;
}

void showRate(Node& layout, const AlertButtonParams& params) {
  layout.view<Sprite>("spriteRate")
      ->setSpriteFrame(fmt::format("#btn_word_{}bei.png", params.rate.value_or(0)));
}

}  // namespace

// Only stores the data; no button exists until reloadView is called.
AlertButtonsNode::AlertButtonsNode(AlertButtonsOptions options)
    : align_(options.align), dataSource_(std::move(options.datas)) {}

// Adds cells without removing any, so it needs an empty node; resetData clears the old ones first.
// Centred, three buttons stand at 134, 0 and -134 and two at 67 and -67. From the top they stand
// at -73.5, -220.5 and so on.
void AlertButtonsNode::reloadView() {
  // As a float, since an unsigned size of 0 would wrap around in count - 1.
  const auto count = static_cast<float>(dataSource_.size());
  const bool fromTop = align_ == ButtonsAlign::kTopCenter;
  const float spacing = fromTop ? kTopSpacing : kCentredSpacing;
  const float firstY = fromTop ? kTopFirstY : kCentredSpacing * (count - 1) / 2;
  float y = firstY;
  for (const AlertButtonData& data : dataSource_) {
    const NodePtr cell = newButton(data);
    cell->setAnchorPoint({0.5f, 0.5f});
    cell->setPosition(0, y);
    addChild(cell);
    y -= spacing;
  }
}

void AlertButtonsNode::resetData(std::vector<AlertButtonData> datas) {
  dataSource_ = std::move(datas);
  removeAllChildren();
  // The diamond label of the old column has gone with it.
  labValue_ = nullptr;
  imgIcon_ = nullptr;
  reloadView();
}

NodePtr AlertButtonsNode::newButton(const AlertButtonData& data) {
  auto cell = create();
  cell->setContentSize(kCellSize);
  const char* layoutName = layoutOf(data.id);
  // The empty cell is still returned, so the entry keeps its place in the column.
  if (!layoutName) return cell;

  const NodePtr layout = loadLayout(layoutName);
  layout->setAnchorPoint({0.5f, 0.5f});
  layout->setPosition(kCellSize.center());
  cell->addChild(layout);

  switch (data.id) {
    case AlertButtonId::kDiamond:
      setRichValue(*layout, data.params.diamond.value_or(0));
      showRate(*layout, data.params);
      break;
    case AlertButtonId::kVideoRate: showRate(*layout, data.params); break;
    case AlertButtonId::kDoubled:
      // Starts at five times its size and shrinks to normal.
      layout->setScale(kPopInScale);
      layout->runAction(ease(scaleTo(kPopInTime, 1), easing::out(kPopInRate)));
      break;
    case AlertButtonId::kResearch:
      layout->view<Label>("labRemain")
          ->setString(
              fmt::format("剩余次数 : {}次", data.params.count ? std::to_string(*data.params.count) : ""));
      break;
    default: break;
  }

  // A missing button gives null, as does a node that isn't a Widget. Such a layout, or an entry
  // without a callback, is shown but gets no click handler.
  auto* button = dynamic_cast<Widget*>(layout->findDescendant("button"));
  if (button && data.callback) {
    // The callback and its parameters are copied, because data refers to an entry of dataSource_,
    // which resetData replaces.
    button->setClickHandler(
        [button, callback = data.callback, params = data.params] { callback(*button, params); });
  }
  return cell;
}

void AlertButtonsNode::setRichValue(Node& view, int64_t value) {
  // Each diamond layout keeps its own label; the first one seen is remembered until another comes.
  if (!labValue_ || !labValue_->isDescendantOf(view)) {
    Node* rich = view.view("nodeRich");
    imgIcon_ = rich->view("image");
    labValue_ = rich->view<Label>("label");
    imgSize_ = imgIcon_->getContentSize();
    // Read only when a new label is taken up. Reading it on each call could take the red of an
    // earlier shortage for the normal colour.
    defaultColor_ = labValue_->getTextColor();
    defaultOutline_ = kPriceOutline;
    labValue_ = convertToXKLabel(labValue_, {.outline = defaultOutline_, .bold = false});
  }

  labValue_->setString(std::to_string(value));
  // Icon and label share one x. A label 100 wide and an icon 40 wide give 30; if the label ends
  // there and the icon begins there, the pair spans -70 to 70 and is centred.
  const float x = (labValue_->getContentSize().width - imgSize_.width) / 2;
  imgIcon_->setPositionX(x);
  labValue_->setPositionX(x);

  // Owning exactly the price is enough. The comparison is made only here, so a later change in
  // diamonds shows only when the value is set again.
  const bool isShort = gMgr->getUserManager().getUserDiamond() < value;
  const TextOutline outline = isShort ? kShortOutline : *defaultOutline_;
  // Both colour and outline are set in either case, so a remembered label loses the shortage look
  // once the user can pay.
  labValue_->setTextColor(isShort ? kShortColor : defaultColor_);
  labValue_->enableOutline(outline.color, outline.width);
}

}  // namespace sg
