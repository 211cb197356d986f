#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Json.h"

namespace sg {

class Board;
class BoardSaveFile;
class FreeGuns;
class GunCatalog;

/// A level and its price in gold.
struct GunOffer {
  int level = 1;
  double price = 0;
  /// Whether the price stands at its cap.
  bool isMax = false;

  static GunOffer fromJson(JsonView json);
  Json toJson() const;
};

/// How often a level was bought for gold and for diamonds.
struct GunBought {
  int level = 0;
  int gCount = 0;
  int dCount = 0;

  static GunBought fromJson(JsonView json);
  Json toJson() const;
};

enum class Currency { kGold, kDiamond };

/// What guns cost. Each purchase of a level raises that level's price.
class Prices {
 public:
  Prices(const GunCatalog& catalog, const Board& board, FreeGuns& freeGuns, BoardSaveFile& save);

  GunOffer getGoldPrice(int level) const;
  int64_t getDiamondPrice(int level) const;
  bool isCanBuyByGold(int level) const;
  bool isCanBuyByDiamond(int level) const;

  /// What the buy button offers: the level that gives the most for its gold, some way below the top level.
  /// Once the top level is the last and all those prices are capped, the levels take turns.
  GunOffer getBestBuyData();

  /// Pays for a gun that the caller has placed already.
  void buyGunByGold(int level, bool fromBuyButton);
  /// The server has taken the diamonds: the gun waits as a free one.
  void didGunByDiamond(int level);
  void addEggBought(int level, Currency currency);

  /// Null for a level that was never bought.
  const GunBought* getGunBoughtData(int level) const;
  /// Those of the levels that still matter, for the cloud copy.
  std::vector<GunBought> getGunBoughtDatas() const;

 private:
  friend class GameManager;

  void load();
  void restore(std::vector<GunBought> boughts);
  void setBestBuyIndex(int index);

  const GunCatalog& catalog_;
  const Board& board_;
  FreeGuns& freeGuns_;
  BoardSaveFile& save_;
  std::vector<GunBought> boughts_;
  std::vector<GunOffer> rotation_;
  /// The position in `rotation_`, from 1.
  int bestBuyIndex_ = 1;
};

}  // namespace sg
