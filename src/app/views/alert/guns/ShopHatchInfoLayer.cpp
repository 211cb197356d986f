/*
 * Builds the tooltip of a gun that is about to hatch, with its animated figure and a line on its
 * food. All content is set in the constructor; the owner then calls `setItemCellRect` to place it.
 */
#include "app/views/alert/guns/ShopHatchInfoLayer.h"

#include <string>

#include <fmt/format.h>

#include "app/models/ManagerRegistry.h"
#include "app/models/game/GameManager.h"
#include "app/utils/AssetNames.h"
#include "app/utils/text/NumberText.h"
#include "engine/anim/Skeleton.h"
#include "engine/widgets/ImageView.h"

namespace sg {
namespace {

constexpr float kFigureScale = 0.8F;

}  // namespace

ShopHatchInfoLayer::ShopHatchInfoLayer(const HatchInfoData& data)
    : TooltipLayer("ccs/app/alert/node_shop_info") {
  setText("labLevel", std::to_string(data.level));
  auto* picture = view<ImageView>("imgType1");
  picture->setSpriteFrame("#public_empty.png");
  auto* figure = picture->add<Skeleton>(getSpineName(data.type, data.picId), kFigureScale);
  // Middle of the bottom edge, where the figure stands.
  figure->setPosition(picture->getContentSize().width / 2, 0);
  figure->setAnimation("idle", true);

  const GunConfig* gun = gMgr->getGameManager().catalog().getGunConfig(data.level);
  // A level without a config shows a food amount of 0.
  setText("labInfo", fmt::format("提示：{}级的宠物食量为{}", data.level, getNumberStr(gun ? gun->food : 0)));
}

void ShopHatchInfoLayer::setItemCellRect(Rect cell) {
  constexpr float kGap = 20;
  // Tops are aligned if the tip fits: a cell top at 700 and a tip 400 high put its bottom at 300.
  // A cell top at 300 would give -100, so the tip then starts at the cell's bottom instead.
  const float bottomWhenHanging = cell.maxY() - getRootNode()->getContentSize().height;
  getRootNode()->setPosition(cell.maxX() + kGap, bottomWhenHanging < 0 ? cell.y : bottomWhenHanging);
}

}  // namespace sg
