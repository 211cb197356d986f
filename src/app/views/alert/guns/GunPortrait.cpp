/*
 * Writes a gun's picture, name, level and figures into named nodes of a layout that the caller has
 * loaded. The functions keep no state, so popups and cells with very different layouts can share
 * them as long as the node names match.
 */
#include "app/views/alert/guns/GunPortrait.h"

#include <string>

#include "app/models/game/GunCatalog.h"
#include "app/utils/AssetNames.h"
#include "app/utils/text/NumberText.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/ImageView.h"

namespace sg {

void showGunPortrait(Node& layout, int level, int picId) {
  layout.view<Sprite>("imgSprite")->setSpriteFrame("#" + getGunName(picId));
  layout.view<Label>("labLevel")->setString(std::to_string(level));
}

void showGunPortrait(Node& layout, const GunConfig& gun) {
  showGunPortrait(layout, gun.level, gun.picId);
  layout.view<Label>("labName")->setString(gun.name);
}

void layGunPicture(Node& layout, std::string_view name, int picId) {
  auto* holder = layout.view<ImageView>(name);
  holder->setSpriteFrame("#public_empty.png");
  const Size box = holder->getContentSize();
  // Each call adds a new picture and removes none, so it suits a holder that is filled once.
  auto* picture = holder->add<ImageView>("#" + getGunName(picId));
  picture->setFit(box);
  picture->setPosition(box.width / 2, box.height / 2);
}

void showGunFigures(Node& layout, const GunConfig& gun) {
  layout.view<Label>("labAttack")->setString(getNumberStr(gun.attack));
  layout.view<Label>("labBlood")->setString(getNumberStr(gun.blood));
  // `crit` counts tenths of a percent: 125 shows as 12.5%. Dividing by 10.0 keeps the fraction.
  layout.view<Label>("labCrit")->setString(getShortestStr(gun.crit / 10.0) + "%");
  layout.view<Label>("labBring")->setString(getNumberStr(gun.bring) + "/秒");
}

}  // namespace sg
