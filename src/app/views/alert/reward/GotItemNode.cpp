/*
 * Builds the cells that show a received reward: one for items with an amount, one for guns with a
 * level. Each loads its own layout, anchors it at the centre and fills it in the constructor, so a
 * cell is complete once made and does not follow later changes to the item.
 */
#include "app/views/alert/reward/GotItemNode.h"

#include <fmt/format.h>

#include "app/models/ManagerRegistry.h"
#include "app/models/game/GameManager.h"
#include "app/uikit/effects/SmallEffects.h"
#include "app/utils/AssetNames.h"
#include "app/utils/text/NumberText.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/layout/Layouts.h"

namespace sg {
namespace {

bool hasAnimatedPicture(ItemId id) {
  using enum ItemId;
  return id == kGold || id == kDiamond || id == kPhoneFragment || id == kRedFragment;
}

}  // namespace

GotItemNode::GotItemNode(const RewardItem& item, std::optional<Color> color) {
  addChild(loadLayout("ccs/app/public/node_got_item"))->setAnchorPoint({0.5f, 0.5f});
  const ItemId id = item.id.value_or(ItemId{});
  // A missing rate compares as not greater than 0, so it becomes 1 just like a zero or negative
  // one, which also keeps the division below from dividing by zero.
  const double rate = item.rate > 0 ? *item.rate : 1;

  auto* labValue = view<Label>("labValue");
  // Money is shown whole, other items before their multiplier: a count of 200 at rate 2 reads as
  // 100, with the rate shown beside it.
  labValue->setString(id == ItemId::kAmount ? getCurrencyStr(static_cast<int64_t>(item.count))
                                            : getNumberStr(item.count / rate));
  if (color) labValue->setTextColor(*color);
  view("labRate")->setVisible(rate != 1);
  if (rate != 1) showRwRateAction(view<Label>("labRate"), rate);

  if (hasAnimatedPicture(id)) {
    addAndPlayCsbNodeAnim(view("nodeAnim"), {0, 0},
                          fmt::format("ccs/app/vfxs/node_item_{}", static_cast<int>(id)),
                          {.startFrame = 1, .loop = true});
    // The animation takes the place of the still picture, which would otherwise show as well.
    view("imgItem")->removeFromParent();
  } else {
    view<Sprite>("imgItem")->setSpriteFrame("#" + getItemIcon(id));
  }
}

GotEggNode::GotEggNode(const RewardItem& item) {
  addChild(loadLayout("ccs/app/public/node_got_egg"))->setAnchorPoint({0.5f, 0.5f});
  // A gun without a level is drawn as level 1.
  const int level = item.level.value_or(1);
  const int picId = gMgr->getGameManager().catalog().getGunPicId(level);
  view<Sprite>("imgSprite")->setSpriteFrame("#" + getGunName(picId));
  view<Label>("labLevel")->setString(std::to_string(level));
  // The mark appears for a count of exactly 4; other counts are not shown in the cell.
  view("sprite4bei")->setVisible(item.count == 4);
}

}  // namespace sg
