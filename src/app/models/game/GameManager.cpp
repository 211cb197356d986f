#include "app/models/game/GameManager.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include <nlohmann/json.hpp>

#include "app/configs/EventConfig.h"
#include "app/models/ManagerRegistry.h"
#include "app/models/user/CloudCopy.h"
#include "app/utils/OnlineParamManager.h"
#include "app/utils/XKTime.h"

namespace sg {
namespace {

constexpr int kFirstRewardedLevel = 5;

/// The levels in a cloud copy's list, without the weakest when there are more than seats; absent when the
/// text is no list. An empty text is an empty board.
std::optional<std::vector<int>> decodeLevels(const std::string& text) {
  const Json list = text.empty() ? Json::array() : parseJson(text);
  if (!JsonView(list).isList()) return std::nullopt;

  std::vector<int> levels;
  for (const JsonView gun : JsonView(list).items()) {
    if (const int level = gun["lv"].get(0); level >= 1) levels.push_back(level);
  }
  while (levels.size() > Board::kSeatCount) levels.erase(std::ranges::min_element(levels));
  return levels;
}

}  // namespace

GameManager& ManagerRegistry::getGameManager() {
  return getManager<GameManager>();
}

GameManager::GameManager()
    : catalog_(gMgr->getConfigs("introduction"), gMgr->getConfigs("gun_base_data"),
               gMgr->getConfigs("gun_fight_data")) {
  load();
}

GameManager::~GameManager() {
  save_.flush();
}

void GameManager::initEventListener() {
  ManagerBase::initEventListener();
  regMsg(EVENT_PAUSE_TABLE_SEAT, [this] { board_.saveGunDatas(); });
}

void GameManager::load() {
  board_.load();
  prices_.load();
  freeGuns_.load();
  stages_.load();
}

void GameManager::clearLocalData() {
  save_.clear();
  load();
}

LevelRewardData GameManager::getLevelRewardData(int level) const {
  return {.amount = gParamsManager->isRdOpen() && level >= kFirstRewardedLevel ? 1 : 0, .level = level};
}

bool GameManager::checkTimeChanged() {
  XKTime::IgnoreClockChange();
  return board_.mendTamperedGuns();
}

void GameManager::didDownloadComplete(const ClientExtData& data) {
  // What the copy leaves out stays as the device has it.
  if (const auto levels = data.gunList ? decodeLevels(*data.gunList) : std::nullopt) restoreGuns(*levels);

  const Json boughts = parseJson(data.boughts);
  if (auto counts = JsonView(boughts).as<std::vector<GunBought>>()) prices_.restore(std::move(*counts));

  if (data.stageId) stages_.restore(*data.stageId);
}

void GameManager::restoreGuns(const std::vector<int>& levels) {
  std::vector<GunData> guns;
  const auto place = [this, &guns](int level) -> GunData& {
    const int seatId = static_cast<int>(guns.size()) + 1;
    return guns.emplace_back(catalog_.createGunData(level, seatId, seatId));
  };
  for (const int level : levels) place(level);

  // The copy knows no red boxes; those that the server counts follow the guns, as the board held them.
  const int formerTopLevel = board_.getTopGunLevel();
  for (int box = 0; box < redBoxes_.ownedCount_ && std::ssize(guns) < Board::kSeatCount; ++box) {
    GunData& record = place(formerTopLevel);
    record.state = GunState::kRedBox;
    record.status = RedBoxStatus::kAccepted;
  }
  board_.adopt(std::move(guns));
}

}  // namespace sg
