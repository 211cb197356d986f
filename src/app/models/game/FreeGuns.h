#pragma once

#include <vector>

#include "common/store/StoreKey.h"
#include "engine/base/Json.h"

namespace sg {

class BoardSaveFile;

/// The guns that were won or paid for and wait, level by level, to be put on the board.
class FreeGuns {
 public:
  explicit FreeGuns(BoardSaveFile& save) : save_(save) {}

  void gotFreeGun(int level, int count);
  int getFreeGunCount(int level) const;
  /// Takes one, after the caller has placed it, and answers how many are left.
  int useFreeEgg(int level);
  /// The number on the gun shop's red point: the levels with free guns, and its video.
  int getGunShopUnReadNum() const;

 private:
  friend class GameManager;

  struct Stock {
    int level = 0;
    int count = 0;

    static Stock fromJson(JsonView json);
    Json toJson() const;
  };

  static constexpr StoreKey<std::vector<Stock>> kFreeGunDatas{"kFreeGunDatas"};

  void load();
  void setCount(int level, int count);

  BoardSaveFile& save_;
  std::vector<Stock> stocks_;
};

}  // namespace sg
