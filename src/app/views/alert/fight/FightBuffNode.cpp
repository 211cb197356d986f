/*
 * Lays out the icons of bought buffs in a grid of buttons. The constructor filters the buffs down
 * to their ids, and the grid then asks `createBuffCell` for its cells by position. The ids must
 * therefore be in place before the grid loads, and keep their order afterwards.
 */
#include "app/views/alert/fight/FightBuffNode.h"

#include <fmt/format.h>

#include "app/controllers/ControllerBase.h"
#include "app/uikit/GridViewLayer.h"
#include "app/uikit/buttons/ButtonHelper.h"
#include "app/utils/AppBase.h"
#include "engine/scene/Sprite.h"

namespace sg {
namespace {

constexpr int kColumns = 3;
constexpr Size kCellSpacing{20, 20};
constexpr float kMargin = 2;
constexpr float kPressedScale = 0.95F;

}  // namespace

FightBuffNode::FightBuffNode(const std::vector<TrialBuff>& buffs) {
  // The sheet goes in before the grid loads, since the cells take their icon frames by name.
  if (ControllerBase* controller = app->getController()) controller->addPlist("texture/buff_icon.plist");
  for (const TrialBuff& buff : buffs) {
    if (buff.boughtCount > 0) buffIds_.push_back(buff.id);
  }
  // Without a bought buff the node keeps its default size and `grid_` stays null.
  if (buffIds_.empty()) return;

  setContentSize(kViewSize);
  grid_ = add<GridViewLayer>(GridViewOptions{
      .viewSize = kViewSize,
      .column = kColumns,
      .cellSize = kCellSize,
      .cellPaddingSize = kCellSpacing,
      .viewPadding = {.left = kMargin, .top = kMargin, .right = kMargin, .bottom = kMargin},
      .isFillTopDown = true,
      .isFillLeftRight = true,
      .gridCellAtIndex = [this](int index) { return createBuffCell(index); },
  });
  grid_->setCellNumber(static_cast<int>(buffIds_.size()));
  grid_->reloadView();
}

NodePtr FightBuffNode::createBuffCell(int index) {
  // The grid counts its cells from 1, so cell 1 shows `buffIds_[0]`.
  const int buffId = buffIds_[index - 1];
  auto cell = ButtonHelper::createScaleButton(create<Sprite>(fmt::format("#buff_icon_{}.png", buffId)),
                                              kPressedScale);
  cell->setName("btnBuff");
  cell->setTag(buffId);
  cell->setClickedListener([this, buffId] { buffOnClicked(buffId); });
  return cell;
}

}  // namespace sg
