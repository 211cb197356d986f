/*
 * Joins three tables into one row of numbers for each gun level and answers lookups by level. The
 * constructor does all the joining, and the lookups only read. Rows stay in table order in a
 * vector, while a sorted map from level to position serves exact, nearest and highest lookups.
 * Exact lookups give null for an unknown level, whereas `nearestConfig` and `createGunData` always
 * have numbers to give.
 */
#include "app/models/game/GunCatalog.h"

#include <iterator>
#include <utility>

namespace sg {

GunIntroduction GunIntroduction::fromJson(JsonView json) {
  return {.level = json["level"].get(0),
          .type = json["type"].get(1),
          .name = json["name"].text(),
          .description = json["description"].text(),
          .weight = json["weight"].get(0),
          .capacity = json["capacity"].get(0),
          .length = json["length"].get(0),
          .range = json["range"].get(0)};
}

// A column that the row lacks keeps its earlier value, so a second table can add to the first.
// Level, picture, type and name are not touched here.
void GunConfig::overlay(JsonView row) {
  row["profile"].readInto(profile);
  row["bring"].readInto(bring);
  row["g_price"].readInto(gPrice);
  row["g_add_percent"].readInto(gAddPercent);
  row["g_price_limit"].readInto(gPriceLimit);
  row["d_price"].readInto(dPrice);
  row["d_add_percent"].readInto(dAddPercent);
  row["c_price"].readInto(cPrice);
  row["food"].readInto(food);
  row["rw_percent"].readInto(rwPercent);
  row["rw_max_time"].readInto(rwMaxTime);
  row["drop_weights"].readInto(dropWeights);
  row["drop_time"].readInto(dropTime);
  row["speed"].readInto(speed);
  row["blood"].readInto(blood);
  row["attack"].readInto(attack);
  row["crit"].readInto(crit);
}

// The order matters: base rows look up their introduction while they are added, and fight rows
// only find levels that a base row has created.
GunCatalog::GunCatalog(JsonView introductions, JsonView baseRows, JsonView fightRows) {
  for (GunIntroduction& row : introductions.get<std::vector<GunIntroduction>>()) {
    introductions_[row.level] = std::move(row);
  }

  for (const JsonView row : baseRows.items()) {
    const int level = row["level"].get(0);
    // A position is kept instead of a pointer, because the vector may move its rows as it grows.
    positionOfLevel_[level] = configs_.size();
    GunConfig& config = configs_.emplace_back();
    config.level = level;
    config.picId = getGunPicId(level);
    config.overlay(row);
    if (const GunIntroduction* introduction = getGunIntroduction(level)) {
      config.type = introduction->type;
      config.name = introduction->name;
    }
  }

  // Applied last, so where both tables have a column the fight table's value stays. A fight row
  // for a level without a base row is dropped.
  for (const JsonView row : fightRows.items()) {
    const auto position = positionOfLevel_.find(row["level"].get(0));
    if (position != positionOfLevel_.end()) configs_[position->second].overlay(row);
  }
}

const GunConfig* GunCatalog::getGunConfig(int level) const {
  const auto position = positionOfLevel_.find(level);
  return position == positionOfLevel_.end() ? nullptr : &configs_[position->second];
}

const GunIntroduction* GunCatalog::getGunIntroduction(int level) const {
  const auto found = introductions_.find(level);
  return found == introductions_.end() ? nullptr : &found->second;
}

int GunCatalog::getMaxGunLevel() const {
  return positionOfLevel_.empty() ? 0 : positionOfLevel_.rbegin()->first;
}

// With rows for levels 1, 2 and 5, level 4 finds 5 as the first above and steps back to 2, and
// level 9 steps back from the end to 5. Level 0 has nothing before it and gets the empty row, as
// does every level when there are no rows.
const GunConfig& GunCatalog::nearestConfig(int level) const {
  const auto above = positionOfLevel_.upper_bound(level);
  return above == positionOfLevel_.begin() ? emptyConfig_ : configs_[std::prev(above)->second];
}

// The record keeps the level and picture asked for, even when its numbers come from a lower row.
// It starts with full blood.
GunData GunCatalog::createGunData(int level, int64_t id, int seatId) const {
  const GunConfig& config = nearestConfig(level);
  return {.id = id,
          .type = config.type,
          .level = level,
          .picId = getGunPicId(level),
          .speed = config.speed,
          .blood = config.blood,
          .maxBlood = config.blood,
          .seatId = seatId,
          .attack = config.attack,
          .crit = config.crit};
}

}  // namespace sg
