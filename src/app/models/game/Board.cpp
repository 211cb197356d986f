/*
 * Owns the guns on the seats and carries out every move on them: adding, merging, swapping,
 * recycling. Additions and removals end in `resetGunDataDict`, which mends edited levels, recounts
 * the top level and saves; moves between seats only save. The guard holds a sealed level for each
 * gun, so it must be told whenever a gun comes or goes. `load` has to run before play, because it
 * restores the id counter from which new guns are numbered.
 */
#include "app/models/game/Board.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

#include <nlohmann/json.hpp>

#include "app/models/ManagerRegistry.h"
#include "app/models/advertisement/AdManager.h"
#include "app/models/game/GameManager.h"
#include "app/models/st/STManager.h"
#include "app/models/task/TaskManager.h"
#include "app/models/user/UserManager.h"
#include "app/utils/OnlineParamManager.h"
#include "app/utils/XKTime.h"

namespace sg {
namespace {

constexpr StoreKey<int64_t> kLastGunId{"kLastGunId"};
constexpr StoreKey<int64_t> kHandShotCount{"kHandShotCount"};
constexpr StoreKey<int64_t> kRecycleCount{"kRecycleCount"};
constexpr StoreKey<int64_t> kGunsChangeTime{"petschangetp"};

constexpr int kRecyclesToLearn = 3;
constexpr int kOutgrownLevels = 15;
constexpr int kMaxGunsToGoOn = 3;

/// A red box that can never be claimed, or whose report may or may not have arrived: if it did, the next
/// login brings the box back.
bool isLostRedBox(const GunData& gun) {
  if (!gun.isRedBox()) return false;
  return gun.status <= RedBoxStatus::kRefused || (gun.status == RedBoxStatus::kReporting && gun.quality == 0);
}

}  // namespace

Board::GotGun Board::GotGun::fromJson(JsonView json) {
  return {.level = json["level"].get(0), .type = json["type"].get(1)};
}

// Writes two constant fields besides the pair that `fromJson` reads back.
Json Board::GotGun::toJson() const {
  return {{"gotFlag", 1}, {"mergeRdCount", 0}, {"type", type}, {"level", level}};
}

Board::Board(const GunCatalog& catalog, BoardSaveFile& save) : catalog_(catalog), save_(save) {
  // The save file asks for the records through this callback, so a write takes the guns as they
  // are when it is called.
  save_.setGunSource([this] { return snapshot(); });
}

void Board::load() {
  std::vector<GunData> records = save_.getValueForKey(kGunDatas);
  gotGuns_ = save_.getValueForKey(kGotGunDatas);
  lastGunId_ = save_.getValueForKey(kLastGunId);
  handShotCount_ = save_.getValueForKey(kHandShotCount);
  // Comes last, since `adopt` raises the loaded `lastGunId_` and then saves.
  adopt(std::move(records));
}

void Board::adopt(std::vector<GunData> records) {
  guns_.clear();
  guard_ = {};
  for (GunData& record : records) {
    // Done before any record is skipped, so that the id of a dropped gun isn't given out again.
    lastGunId_ = std::max(lastGunId_, record.id);
    if (record.level < 1 || isLostRedBox(record)) continue;

    if (const GunConfig& config = catalog_.nearestConfig(record.level); config.level > 0) {
      record.level = config.level;
      record.picId = config.picId;
      record.type = config.type;
    }
    if (record.status == RedBoxStatus::kReporting) record.status = RedBoxStatus::kUnreported;
    // Only guns already adopted occupy seats. Of two records on seat 3 the first keeps it and the
    // second moves to the lowest empty seat, or is dropped when there is none.
    if (!isSeatEmpty(record.seatId)) record.seatId = getEmptySeatId();
    if (record.seatId == 0) continue;

    // Sealed only after the level has been matched to the table; otherwise the next mend would
    // bring the old level back.
    guard_.seal(record);
    guns_.push_back(std::make_shared<GunData>(record));
  }
  resetGunDataDict();
}

std::vector<GunData> Board::snapshot() const {
  std::vector<GunData> records;
  // Saves the sealed level rather than the live one, so an edit in memory doesn't reach the file
  // even before a mend.
  for (const GunPtr& gun : guns_) records.emplace_back(*gun).level = guard_.sealedLevel(*gun);
  return records;
}

void Board::saveGunDatas() {
  save_.saveGuns();
  save_.setValueForKey(kExitHomeTime, XKTime::GetCurrentTime());
  save_.setValueForKey(kHandShotCount, handShotCount_);
}

GunList Board::getGunDatas(bool withoutRedBoxes) const {
  GunList guns = guns_;
  // Works on a copy of the list, but the pointers are shared: changing a gun in it changes the
  // board's.
  if (withoutRedBoxes || !gParamsManager->isRdOpen()) std::erase_if(guns, std::mem_fn(&GunData::isRedBox));
  return guns;
}

GunPtr Board::getGunDataById(int64_t id) const {
  const auto found = std::ranges::find(guns_, id, &GunData::id);
  return found == guns_.end() ? nullptr : *found;
}

GunPtr Board::getGunDataOnSeat(int seatId) const {
  const auto found = std::ranges::find(guns_, seatId, &GunData::seatId);
  return found == guns_.end() ? nullptr : *found;
}

int Board::getRedBoxCount() const {
  return static_cast<int>(std::ranges::count_if(guns_, &GunData::isRedBox));
}

int Board::getEmptySeatId() const {
  for (int seatId = 1; seatId <= kSeatCount; ++seatId) {
    if (isSeatEmpty(seatId)) return seatId;
  }
  return 0;
}

bool Board::isSeatEmpty(int seatId) const {
  return seatId >= 1 && seatId <= kSeatCount && !getGunDataOnSeat(seatId);
}

bool Board::holds(const GunPtr& gun) const {
  return std::ranges::find(guns_, gun) != guns_.end();
}

bool Board::isNeedCollectNotice() const {
  if (isCanGetGun() || save_.getValueForKey(kRecycleCount) >= kRecyclesToLearn) return false;
  // The first check has established that the board is full, so there is a minimum to read. With a
  // top level of 30, a weakest gun of 14 gives the notice and one of 15 doesn't.
  return topLevel_ - std::ranges::min(guns_, {}, &GunData::level)->level > kOutgrownLevels;
}

GunPtr Board::getGun(int level, GunState state) {
  const int seatId = getEmptySeatId();
  return seatId != 0 && catalog_.getGunConfig(level) ? add(level, seatId, state) : nullptr;
}

GunPtr Board::add(int level, int seatId, GunState state) {
  // The counter goes up before use and is saved below, so ids keep rising across sessions.
  auto gun = std::make_shared<GunData>(catalog_.createGunData(level, ++lastGunId_, seatId));
  gun->state = state;
  guns_.push_back(gun);
  save_.setValueForKey(kLastGunId, lastGunId_);
  resetGunDataDict(gun);
  return gun;
}

void Board::erase(const GunPtr& gun) {
  guard_.forget(*gun);
  std::erase(guns_, gun);
}

MergeVerdict Board::isCanMerge(const GunPtr& dragged, const GunPtr& target) const {
  if (!holds(dragged) || !holds(target) || dragged == target) return {MergeCode::kNoPair, "合成错误"};
  if (dragged->level != target->level) return {MergeCode::kLevelsDiffer, "级别不同"};
  if (!dragged->isActive() || !target->isActive()) return {MergeCode::kHatching, "孵化之中"};

  const int maxLevel = catalog_.getMaxGunLevel();
  if (dragged->level == maxLevel) return {MergeCode::kMaxLevel, "满级不合成"};
  // If the table had rows 37 and 39 but no 38, two guns of level 37 would end up below, refused
  // with the same code as guns of the top level.
  if (catalog_.getGunConfig(target->level + 1)) return {};

  // The table has a gap here, and no merge leads across it.
  const auto isMaxGun = [maxLevel](const GunPtr& gun) { return gun->isActive() && gun->level == maxLevel; };
  const bool lacksMaxGuns =
      gParamsManager->isRdOpen() && std::ranges::count_if(guns_, isMaxGun) < kMaxGunsToGoOn;
  return {MergeCode::kMaxLevel, lacksMaxGuns ? "至少拥有3只100级神兽才能合成" : "最高等级的宠物不能合成"};
}

// Takes its pointers by value, because the level and seat of `target` are still read after both
// guns have left the list.
MergeResult Board::merge(GunPtr dragged, GunPtr target) {
  // Mended before the verdict, so that neither the comparison nor the new level rests on an edited
  // number.
  mendTamperedGuns();
  if (const MergeVerdict verdict = isCanMerge(dragged, target); !verdict) {
    return {.code = verdict.code, .text = verdict.text};
  }

  gMgr->getTaskManager().increaseDailyTaskData(TaskId::kMergeGun);
  erase(dragged);
  erase(target);
  // Erasing the target has freed its seat. Dragging a level 4 gun from seat 2 onto one on seat 7
  // leaves a level 5 gun on 7 and seat 2 empty.
  const GunPtr gun = add(target->level + 1, target->seatId, GunState::kActive);
  // Must follow `add`, which sets the `newFlag` that decides on the announcement.
  setGunGotFlag(gun);
  gMgr->getAdManager().chances().checkForSuperLvup(*gun);
  return {.gun = gun};
}

void Board::exchange(const GunPtr& gun, const GunPtr& other) {
  if (!holds(gun) || !holds(other)) return;
  std::swap(gun->seatId, other->seatId);
  save_.saveGuns();
}

bool Board::changeSeat(const GunPtr& gun, int seatId) {
  // Seats outside 1 to 16 don't count as empty, so they are refused too.
  if (!holds(gun) || !isSeatEmpty(seatId)) return false;
  gun->seatId = seatId;
  save_.saveGuns();
  return true;
}

void Board::recycle(GunPtr gun) {
  if (!holds(gun)) return;
  // The price depends on the level, so edits are undone before paying.
  mendTamperedGuns();
  gMgr->getUserManager().addGold(catalog_.nearestConfig(gun->level).cPrice, true);
  removeGunData(gun);
  save_.setValueForKey(kRecycleCount, save_.getValueForKey(kRecycleCount) + 1);
}

void Board::removeGunData(GunPtr gun) {
  if (!holds(gun)) return;
  erase(gun);
  resetGunDataDict();
}

void Board::resetGunDataDict(const GunPtr& newGun) {
  const bool isOnBoard = holds(newGun);
  // Sealed before the mend, so that the level the gun has now is the one that later mends restore.
  // A null `newGun` is never on the board and skips this.
  if (isOnBoard) guard_.seal(*newGun);
  mendTamperedGuns();

  // `topLevel_` still holds the old top here, so the comparison must precede the recount. With a
  // top of 7, a new level 8 gun gets the flag; another 8 after it doesn't.
  if (isOnBoard && newGun->level > topLevel_) {
    newGun->newFlag = true;
    gMgr->getUserManager().updUserProperty({.level = newGun->level});
    // A frame later, so that the copy's save also holds what the frame does with the new gun, such as the
    // tutorial's merge.
    upload_ = gScheduler->after(0, [] { gMgr->getUserManager().cloudCopy().requestUpload(); });
  }
  // Can also fall: once the only gun of the top level is gone, the next lower one counts.
  topLevel_ = guns_.empty() ? 1 : std::ranges::max(guns_, {}, &GunData::level)->level;

  save_.saveGuns();
  save_.setValueForKey(kGunsChangeTime, XKTime::GetCurrentTime());
}

void Board::setGunGotFlag(const GunPtr& gun) {
  if (std::ranges::find(gotGuns_, gun->level, &GotGun::level) != gotGuns_.end()) return;
  gotGuns_.push_back({.level = gun->level, .type = gun->type});
  save_.setValueForKey(kGotGunDatas, gotGuns_);

  // A level can be new to the list without topping the board, such as a first 6 under a 9; it is
  // recorded without an event.
  if (!gun->newFlag) return;
  sendMsg(kEventGotNewGun, gun);
  gXKSTMgr->stLETopPetLevelUp(gun->level, gMgr->getGameManager().stages().getCurStageId(), handShotCount_);
}

}  // namespace sg
