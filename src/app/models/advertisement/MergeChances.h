#pragma once

namespace sg {

class AdPositions;
struct GunData;

/// Two chances that turn ordinary play into offers. Each grows with every miss, and is saved.
class MergeChances {
 public:
  explicit MergeChances(const AdPositions& positions) : positions_(positions) {}

  /// Rolls for the gun that a merge has just made. After a hit it carries the offer of a super evolution.
  bool checkForSuperLvup(GunData& gun);

  /// Counts a gun bought for gold with the buy button.
  void addEggsBuyCount();
  /// How many free guns of the buy button's level to offer: 4 by luck, 1 for every hundred bought, or 0.
  int checkForFreeGun(int level);

 private:
  const AdPositions& positions_;
};

}  // namespace sg
