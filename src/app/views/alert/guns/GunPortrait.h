#pragma once

#include <string_view>

namespace sg {

class Node;
struct GunConfig;

/// Fills a layout's "imgSprite" and "labLevel".
void showGunPortrait(Node& layout, int level, int picId);
/// Fills its "labName" too.
void showGunPortrait(Node& layout, const GunConfig& gun);
/// Clears the layout's picture of that name to "public_empty.png" and lays the gun's picture over its middle,
/// as big as the cleared picture's box allows in proportion.
void layGunPicture(Node& layout, std::string_view name, int picId);
/// Fills "labAttack", "labBlood", "labCrit" and "labBring".
void showGunFigures(Node& layout, const GunConfig& gun);

}  // namespace sg
