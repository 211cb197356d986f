#include "app/views/alert/guns/ShopHatchInfoLayer.h"

#include <fmt/format.h>

#include "app/models/game/GunCatalog.h"
#include "app/utils/text/NumberText.h"
#include "app/views/alert/guns/GunPortrait.h"

namespace sg {

ShopHatchInfoLayer::ShopHatchInfoLayer(const GunConfig& gun) : TooltipLayer("ccs/app/alert/node_shop_info") {
  showGunPortrait(*this, gun);
  setText("labInfo", fmt::format("提示：{}级的宠物食量为{}", gun.level, getNumberStr(gun.food)));
}

void ShopHatchInfoLayer::setItemCellRect(Rect cell) {
  constexpr float kGap = 20;
  const float bottomWhenHanging = cell.maxY() - getRootNode()->getContentSize().height;
  getRootNode()->setPosition(cell.maxX() + kGap, bottomWhenHanging < 0 ? cell.y : bottomWhenHanging);
}

}  // namespace sg
