#pragma once

#include <memory>

namespace sg {

class Node;
class Skeleton;
struct GunConfig;

/// Fills a layout's "imgSprite" and "labLevel".
void showGunPortrait(Node& layout, int level, int picId);
/// Fills its "labName" too.
void showGunPortrait(Node& layout, const GunConfig& gun);
/// Fills "labAttack", "labBlood", "labCrit" and "labBring".
void showGunFigures(Node& layout, const GunConfig& gun);

/// The figure of the gun's type holding the gun, standing on its origin; a type that this package has no
/// figure for gets the first one.
std::shared_ptr<Skeleton> newGunFigure(int type, int picId, float scale);

}  // namespace sg
