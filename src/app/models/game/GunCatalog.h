#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "app/models/game/GunData.h"
#include "engine/base/Json.h"

namespace sg {

/// A row of "introduction": what the information views tell about a gun.
struct GunIntroduction {
  int level = 0;
  int type = 1;
  std::string name;
  std::string description;
  /// In grams, rounds, millimetres and metres.
  int weight = 0;
  int capacity = 0;
  int length = 0;
  int range = 0;

  static GunIntroduction fromJson(JsonView json);
};

/// All the numbers of one gun level.
struct GunConfig {
  int level = 0;
  int picId = 0;
  int type = 1;
  std::string name;
  /// The text of the new-gun popup.
  std::string profile;

  /// Gold per second.
  double bring = 0;
  /// The first price in gold, its rise with each purchase, and its cap (0 for none).
  double gPrice = 0;
  double gAddPercent = 0;
  double gPriceLimit = 0;
  /// The same in diamonds.
  double dPrice = 0;
  double dAddPercent = 0;
  /// What recycling pays.
  double cPrice = 0;
  /// Only the tooltip of a hatching gun tells of it.
  double food = 0;

  // These four count while this is the top level.
  double rwPercent = 0;
  int64_t rwMaxTime = 0;
  std::map<int, int> dropWeights;
  int dropTime = 0;

  /// Milliseconds between shots.
  int speed = 0;
  double blood = 0;
  double attack = 0;
  /// Per mille.
  int crit = 0;

  /// Takes over the columns that `row` has.
  void overlay(JsonView row);
};

/// The gun levels, joined from the tables "introduction", "gun_base_data" and "gun_fight_data".
class GunCatalog {
 public:
  GunCatalog(JsonView introductions, JsonView baseRows, JsonView fightRows);

  /// Null for a level without a row.
  const GunConfig* getGunConfig(int level) const;
  const GunIntroduction* getGunIntroduction(int level) const;
  /// In table order.
  const std::vector<GunConfig>& getGunConfigs() const { return configs_; }
  int getGunPicId(int level) const { return level; }
  int getMaxGunLevel() const;

  /// The row of that level or else of the nearest below it, as a save made under other tables needs. Below
  /// the first row it is an empty one.
  const GunConfig& nearestConfig(int level) const;
  GunData createGunData(int level, int64_t id, int seatId = 0) const;

 private:
  std::vector<GunConfig> configs_;
  std::map<int, size_t> positionOfLevel_;
  std::map<int, GunIntroduction> introductions_;
  GunConfig emptyConfig_;
};

}  // namespace sg
