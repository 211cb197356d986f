#pragma once

namespace sg {

class Node;
struct GunConfig;

/// Fills a layout's "imgSprite" and "labLevel".
void showGunPortrait(Node& layout, int level, int picId);
/// Fills its "labName" too.
void showGunPortrait(Node& layout, const GunConfig& gun);
/// Fills "labAttack", "labBlood", "labCrit" and "labBring".
void showGunFigures(Node& layout, const GunConfig& gun);

}  // namespace sg
