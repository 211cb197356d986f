/*
 * Builds the small tables, publishes them to the server's folder, and starts, stops and reads the
 * game for the rules tests. The constructor only fills `tables`, so a test can change them before
 * `begin` writes them out. The data folder stays in place across a restart, so saves from the
 * earlier run are found again.
 */
#include "RulesFixture.h"

#include "engine/base/FileIo.h"

namespace sg {

RulesFixture::RulesFixture()
    : tables(parseJson(R"({
        "stage": [{"id": 1, "e_level": 1, "t_count": 2, "g_buff": 0}, {"id": 2, "e_level": 1, "t_count": 2, "g_buff": 100},
                  {"id": 3, "e_level": 1, "t_count": 2, "g_buff": 200}],
        "enemy": [{"level": 1, "blood": 1000, "attack": 30, "speed": 1500, "rw_gold": 7}],
        "dp_box": [{"rg_lv": 1, "limit": 2, "min_amount": 30, "max_amount": 30},
                   {"rg_lv": 10, "limit": 20, "min_amount": 5, "max_amount": 5}],
        "client_param": [],
        "attach_speed": [{"time": 10, "attach_fight_speed": 2, "attach_gold_speed": 50, "consume": 10},
                         {"time": 10, "attach_gold_speed": 150}, {"time": 1}, {"time": 1}, {"time": 1}],
        "practice": [{"id": 1, "tag": "atk", "max_lv": 3, "diamond": 10}, {"id": 2, "tag": "hp", "max_lv": 2},
                     {"id": 4, "tag": "moshp_per", "max_lv": 2}, {"id": 5, "tag": "inc_per", "max_lv": 2},
                     {"id": 6, "tag": "offline_per", "max_lv": 2}],
        "client_practice": [{"level": 1, "atk": 1}, {"level": 3, "atk": 9},
                            {"level": 2, "atk": 5, "hp": 120, "moshp_per": 1500, "inc_per": 500, "offline_per": 500}],
        "positions": [{"id": 30, "daily_limit": 2, "cool_time": 3}]
      })")) {
  // Rows are added in order of level, so level n sits at index n - 1, which tests rely on when
  // they erase one. The first push_back turns the missing entry into an array.
  for (int level = 1; level <= kMaxLevel; ++level) {
    // Doubles with the level: 1, 2, 4, up to 2048 for level 12. Recycling pays a quarter of the
    // base price, and purchases stop raising the price at three times the base.
    const int worth = 1 << (level - 1);
    tables["gun_base_data"].push_back({{"level", level},
                                       {"bring", 10 * worth},
                                       {"g_price", 100 * worth},
                                       {"g_add_percent", 50},
                                       {"g_price_limit", 300 * worth},
                                       {"c_price", 25 * worth},
                                       {"d_price", 10},
                                       {"d_add_percent", 25},
                                       {"rw_percent", 20},
                                       {"rw_max_time", 3600},
                                       {"drop_weights", {{"1", 1}}},
                                       {"drop_time", 2}});
    tables["gun_fight_data"].push_back({{"level", level}, {"blood", 500}, {"attack", 50}, {"speed", 800}});
  }
}

// ASSERT returns from this function alone, so a failed write marks the test as failed but the
// caller carries on.
void RulesFixture::publish(const std::string& file, const std::string& text) {
  ASSERT_TRUE(replaceFile(dataFolder.path() / "server" / file, text));
}

void RulesFixture::begin(const Player::ServerPreparation& prepare) {
  // The tables must be written before the start that loads them. As `restart` comes through here
  // too, changes made between two runs take effect.
  publish("GameConfigs.json", toJsonText(tables));
  player.start(prepare);
  showBlankStage();
}

void RulesFixture::restart(double secondsAway) {
  player.quit();
  // Time passes while the game is stopped, so it counts as absence. No preparation is passed on,
  // so the server keeps the records it has.
  player.wait(secondsAway);
  begin();
}

std::vector<int> RulesFixture::seats() {
  std::vector<int> levels;
  for (int seatId = 1; seatId <= Board::kSeatCount; ++seatId) {
    if (const GunPtr gun = board().getGunDataOnSeat(seatId)) {
      // Growing to the seat's number fills skipped seats with 0: level 3 on seat 1 and a red box
      // of level 2 on seat 4 give 3, 0, 0, -2. An empty board gives an empty list.
      levels.resize(seatId);
      levels.back() = gun->isRedBox() ? -gun->level : gun->level;
    }
  }
  return levels;
}

void RulesFixture::place(std::initializer_list<int> levels) {
  // Guns take the lowest free seats in the order given. On a full board the first refusal fails
  // the test and the rest are not tried.
  for (const int level : levels) ASSERT_TRUE(board().getGun(level));
}

}  // namespace sg
