/*
 * Keeps the player's record in memory and mirrors it to a store on disk. The gold is counted here
 * and survives a login, while the diamonds and the amount are taken from the server's replies. A
 * diamond change is written to disk before its request goes out, and is settled either by its own
 * reply or by a balance that is read later. Both ways clear the stored change first, then do the
 * purchase's work and send the same event, so listeners need not know which one it was.
 */
#include "app/models/user/UserManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <nlohmann/json.hpp>

#include "app/configs/EventConfig.h"
#include "app/models/ManagerRegistry.h"
#include "app/models/game/GameManager.h"
#include "app/models/game/GameSpeedManager.h"
#include "app/models/login/LoginManager.h"
#include "app/models/sign/SignManager.h"
#include "app/models/st/STManager.h"
#include "app/models/user/TrainManager.h"
#include "app/network/NetEvents.h"
#include "app/network/SocketClient.h"
#include "app/utils/AppBase.h"
#include "app/utils/LaunchSeam.h"
#include "app/utils/Log.h"
#include "app/utils/UserDefaults.h"
#include "app/utils/XKTime.h"
#include "launch/configs/LaunchGameStateConfig.h"
#include "launch/configs/LaunchGlobals.h"

namespace sg {
namespace {

constexpr StoreKey<UserData> kUserData{"kUserData"};
constexpr StoreKey<UnansweredDiamondChange> kUnansweredDiamond{"kUnansweredDiamond"};

/// The login's data, read again for the balances of its player.
constexpr std::string_view kBalancesMessage = "FetchData";
/// A read of the balances whose reply could not be read is made again so often, so far apart.
constexpr int kUnreadableRereads = 3;
constexpr double kRereadDelay = 2;

constexpr size_t kIdCardLength = 18;
// The day of registration counts as day 1, so the offer covers days 1 and 2.
constexpr int kNewPlayerDays = 2;

// Refusals of "ChangeName" that have a toast of their own; other codes are shown as numbers.
constexpr int kSameName = 105;
constexpr int kTooManyRenames = 106;
constexpr int kNameTaken = 110;

// An absent value removes the key, so that a former player's phone or registration time does not
// stay behind.
template <class T>
void setOrRemoveValue(StoreKey<T> key, const std::optional<T>& value) {
  if (value) {
    setValue(key, *value);
  } else {
    gUserDefaultMgr->removeValueForKey(key);
  }
}

/// Whether a request of this name may change the diamonds or the money when the server takes it.
bool changesWallet(std::string_view name) {
  return name == "UpdateDiamond" || name == "AddAirAmount" || name.starts_with("Rc") ||
         name.ends_with("Withdraw");
}

// Runs from the reply and from settleUnansweredChange, which may happen in a later run of the
// game, so all it needs must be in the stored deal. A reason without a branch, or a deal that
// lacks its field, does nothing here.
void deliverPurchase(PositionId reason, const DiamondDeal& deal) {
  const bool paysGold = reason == kDiamondExgGold || reason == kDiamondAddOfflineRw;
  if (paysGold && deal.gold) {
    gMgr->getUserManager().addGold(*deal.gold, true);
  } else if (reason == kDiamondBuyEgg && deal.level) {
    gMgr->getGameManager().prices().didGunByDiamond(*deal.level);
  } else if (reason == kDiamondTrainAct && deal.trainId) {
    gMgr->getTrainManager().setTrainDatasWithUpgrade(*deal.trainId);
  } else if (reason == kDiamondFightSeed) {
    app->addToast("开始发动收益加速");
    gMgr->getSpeedCtrlManager().startAttachSpeedAction();
  }
}

}  // namespace

UserManager& ManagerRegistry::getUserManager() {
  return getManager<UserManager>();
}

UserManager::UserManager() : store_(stateFile("gp_ud" + gLaunch->LaunchSrvPath + ".data")) {
  loadRecord();
  // The game may be ended in the background without notice.
  regMsg(EVENT_PAUSE_TABLE_SEAT, [this] {
    saveUserData();
    store_.flush();
  });
  // A reply lost with its socket is made up for by the balances once connected again, and an unreadable
  // one at once.
  regMsg(kEventRequestDropped, [this](const DroppedRequest& request) {
    // Other requests leave the balances alone, so the loss of their replies needs no new read.
    if (!changesWallet(request.name)) return;
    isWalletUnsure_ = true;
    if (gSocketClient->isOpen()) requestBalances();
  });
  // The stored change is tested besides the flag, because one loaded from disk after a restart
  // comes with the flag still false.
  regMsg(kResponseReconnect, [this](const Reply<>& reply) {
    if (reply.ok() && (isWalletUnsure_ || unanswered_)) requestBalances();
  });
}

UserManager::~UserManager() {
  // Income that no save has taken along yet.
  store_.setValueForKey(kUserData, record_);
}

// Also runs after the store has been cleared, so it resets what belonged to the former player. The
// gold must be sealed again here, or the next check would take the loaded balance for tampering.
void UserManager::loadRecord() {
  record_ = store_.getValueForKey(kUserData);
  unanswered_ = store_.findValueForKey(kUnansweredDiamond);
  sealedGold_.seal(record_.gold);
  offlineTime_ = 0;
}

void UserManager::saveUserData() {
  // Mended first, so that a changed balance is not what gets written.
  mendTamperedGold();
  store_.setValueForKey(kUserData, record_);
}

// Drops the whole store, an unanswered diamond change included, and then reloads the empty state.
void UserManager::clearLocalData() {
  store_.clear();
  loadRecord();
}

void UserManager::setUserData(const PlayerPart& player) {
  // Comes before the record is rebuilt, since it may clear the gold and the onceOpt that are
  // carried over below.
  if (player.pid != getValue(kPid)) adoptPlayerId(player.pid);
  setOrRemoveValue(kPhone, player.phone);
  setOrRemoveValue(kRegisterTime, player.regTp);

  // The new record is built in full from the old one before it is assigned. The gold keeps its
  // value, so its seal still fits.
  record_ = {.pid = player.pid,
             .name = player.name,
             .headId = player.headId,
             .level = player.level,
             .gold = record_.gold,
             .diamond = player.diamond,
             .amount = player.amount,
             .groupTag = player.groupTag,
             .onceOpt = record_.onceOpt,
             .regTp = player.regTp,
             .logoutTp = player.logoutTp,
             .loginDay = player.loginDayTotal,
             .signTotal = player.signTotal,
             .adTotal = player.adTotal,
             .rdTotal = player.addAmountTotal,
             .newRdGotFlag = player.newAmountFlag};
  setPlayerIDCard(player.idCard);
  isWalletUnsure_ = false;
  // A logout at 1000 and a clock at 4600 give 3600 seconds. A clock behind the logout gives 0, and
  // a player without a logout time keeps the value from before.
  if (player.logoutTp > 0) offlineTime_ = std::max<int64_t>(XKTime::GetCurrentTime() - player.logoutTp, 0);
  saveUserData();
}

void UserManager::adoptPlayerId(int64_t pid) {
  setValue(kPid, pid);
  AppToLaunch::setValueForKey(launch::kLuanchUid, pid);
  LoginManager::clearUserCache();
  // The user defaults may have been lost, or last used on another server path, while this save is the
  // player's.
  if (record_.pid != pid) clearLocalData();
}

// A call that finds the gold tampered with only restores it: its own amount is not added and no
// event is sent. The same goes for an amount that is not finite or would make the sum so. Rounding
// is downwards, so 10 gold and -2.5 make 7, and 2 gold and -2.5 make 0.
void UserManager::addGold(double amount, bool save) {
  if (mendTamperedGold() || !std::isfinite(record_.gold + amount)) return;
  setGold(std::max(record_.gold + std::floor(amount), 0.0));
  if (save) saveUserData();
  sendMsg(kEventAddGold, {.gold = record_.gold, .bigChange = save});
}

// The record and the seal must change together: gold written to the record alone is undone by the
// next check.
void UserManager::setGold(double gold) {
  record_.gold = gold;
  sealedGold_.seal(gold);
}

/// Undoes a change of the gold that did not come through this class, and answers whether there was one.
bool UserManager::mendTamperedGold() {
  if (record_.gold == sealedGold_.value()) return false;
  record_.gold = sealedGold_.value();
  gXKSTMgr->stLETamperGuard("gold");
  return true;
}

// Fields that are absent keep their values. The whole record is compared at the end, so a reply
// that changes nothing causes no save.
void UserManager::updUserProperty(const UserProperties& fields) {
  const UserData before = record_;
  // Goes through setGold to renew the seal as well.
  if (fields.gold) setGold(*fields.gold);
  if (fields.amount) record_.amount = *fields.amount;
  if (fields.diamond) record_.diamond = *fields.diamond;
  if (fields.signTotal) record_.signTotal = *fields.signTotal;
  if (fields.adTotal) record_.adTotal = *fields.adTotal;
  if (fields.level) record_.level = *fields.level;
  if (fields.rdTotal) record_.rdTotal = fields.rdTotal;
  if (record_ != before) saveUserData();
}

void UserManager::setOnceOpt(int value) {
  if (std::exchange(record_.onceOpt, value) != value) saveUserData();
}

int64_t UserManager::getRegisterDay() const {
  // Without a registration time both ends of the span are now, which makes it day 1.
  const int64_t now = XKTime::GetCurrentTime();
  return XKTime::getDeltaDay(now, record_.regTp.value_or(now)) + 1;
}

std::optional<int> UserManager::getNewRecvRdFlag() const {
  // From day 3 on the answer is 1, whatever the record says, which closes the offer.
  if (getRegisterDay() <= kNewPlayerDays) return record_.newRdGotFlag;
  print_manager("注册超过2天了");
  return 1;
}

void UserManager::setPlayerIDCard(const std::string& number) {
  idCard_ = number.size() == kIdCardLength ? std::optional(number) : std::nullopt;
}

bool UserManager::requestChangeDiamond(PositionId reason, double delta, DiamondDeal updData) {
  if (isChangingDiamond()) {
    app->addToast("网络异常，请稍后重试");
    // A change that is still undecided waits for the balance; a refused read may have left it so.
    if (unanswered_ && !isInFlight("UpdateDiamond")) requestBalances();
    return false;
  }
  // Built before updData is moved into the request below.
  const Json data{{"event", std::to_string(static_cast<int>(reason))},
                  {"add_val", delta},
                  {"upd_data", updData.toJson()}};
  // The balance before the change is stored with it, for the case that only a later balance can
  // tell whether the server made it.
  keepUnanswered(
      UnansweredDiamondChange{.reason = reason, .delta = delta, .before = record_.diamond, .deal = updData});
  const bool isSent = request<UserProperties>("UpdateDiamond", data, &UserManager::responseChangeDiamond,
                                              reason, std::move(updData));
  // Nothing went out, so nothing is undecided; if it were kept, isChangingDiamond would block the
  // next change.
  if (!isSent) keepUnanswered(std::nullopt);
  return isSent;
}

void UserManager::responseChangeDiamond(const Reply<UserProperties>& reply, PositionId reason,
                                        const DiamondDeal& deal) {
  // Forgotten before the work is done, so that a later read of the balance cannot deliver the same
  // purchase again.
  keepUnanswered(std::nullopt);
  if (reply.ok()) {
    updUserProperty({.diamond = reply.data->diamond});
    deliverPurchase(reason, deal);
  } else {
    toastRefusal("钻石变化处理错误(code={})", reply.code);
  }
  sendMsg(kResponseChangeDiamond, {.code = reply.code, .positionId = reason, .updData = deal});
}

/// On disk before the request goes out: the game may be killed before its reply is handled.
void UserManager::keepUnanswered(std::optional<UnansweredDiamondChange> change) {
  // Removal is flushed like storing: otherwise a game killed soon after would load a settled
  // change again.
  unanswered_ = std::move(change);
  if (unanswered_) {
    store_.setValueForKey(kUnansweredDiamond, *unanswered_);
  } else if (!store_.removeValueForKey(kUnansweredDiamond)) {
    return;
  }
  store_.flush();
}

void UserManager::requestBalances() {
  // A dropped request, a reconnect and a refused change can all ask at nearly the same time; one
  // read serves them.
  if (isInFlight(kBalancesMessage)) return;
  request<Json>(kBalancesMessage, {}, [this](const Reply<Json>& reply) {
    if (reply.ok()) gMgr->getSignManager().retakeSignData(JsonView(*reply.data)["sign"]);
    // Only the player's part is passed on. A failed reply has no data to read, so just its code
    // goes along.
    responseBalances({.code = reply.code,
                      .data = reply.ok()
                                  ? std::optional(UserProperties::fromJson(JsonView(*reply.data)["player"]))
                                  : std::nullopt});
  });
}

void UserManager::responseBalances(const Reply<UserProperties>& reply) {
  // Three unreadable replies in a row each schedule another read and the fourth does not. Other
  // failures are not counted, and only a successful read resets the count.
  if (!reply.ok()) {
    // An unreadable reply, such as one with a balance below zero, says nothing of the wallet.
    if (reply.code == NetCode::MISSHAPEN && ++unreadableReads_ <= kUnreadableRereads)
      rereadHandle_ = gScheduler->after(kRereadDelay, [this] { requestBalances(); });
    return;
  }
  unreadableReads_ = 0;
  isWalletUnsure_ = false;
  // Gold is left out, since its balance is kept on this side. The update precedes the settling, so
  // that listeners told of the change already find the new balance. Without a diamond balance in
  // the reply the change stays undecided.
  updUserProperty({.amount = reply.data->amount, .diamond = reply.data->diamond});
  if (reply.data->diamond) settleUnansweredChange(*reply.data->diamond);
  sendMsg(kEventBalancesRead);
}

/// The change's work is done only when the server has made it, as if its reply had come.
void UserManager::settleUnansweredChange(int64_t balance) {
  if (!unanswered_) return;
  // Copied, because the next line empties the member.
  const UnansweredDiamondChange change = *unanswered_;
  keepUnanswered(std::nullopt);
  const bool isTaken = change.isTakenBy(balance);
  print_manager("the diamond change of reason {} whose reply was lost was {}",
                static_cast<int>(change.reason), isTaken ? "made" : "not made");
  if (isTaken) deliverPurchase(change.reason, change.deal);
  sendMsg(kResponseChangeDiamond, {.code = isTaken ? NetCode::OK : NetCode::NOT_TAKEN,
                                   .positionId = change.reason,
                                   .updData = change.deal});
}

bool UserManager::requestGetDiamond() {
  return request("FetchDiamondData", {}, [](const Reply<>& reply) { sendMsg(kResponseGetDiamond, reply); });
}

bool UserManager::requestAttest(const std::string& name, const std::string& id) {
  // The number travels with the callback, since the reply carries no payload.
  return request("AuthId", {{"name", name}, {"id", id}}, &UserManager::responseAttest, id);
}

void UserManager::responseAttest(const Reply<>& reply, const std::string& id) {
  // An account attested earlier also keeps the number just entered, for this run.
  if (reply.ok() || reply.code == kAlreadyAttested) setPlayerIDCard(id);
  if (reply.code == kAlreadyAttested) app->addToast("已经进行过实名认证");
  sendMsg(kResponseAttest, reply);
}

bool UserManager::requestChangeName(const std::string& name) {
  return request("ChangeName", {{"name", name}}, &UserManager::responseChangeName, name);
}

// The local name changes only once the server has accepted the new one.
void UserManager::responseChangeName(const Reply<>& reply, const std::string& name) {
  switch (reply.code) {
    case NetCode::OK: rename(name); break;
    case kSameName: app->addToast("昵称没有变化"); break;
    case kTooManyRenames: app->addToast("昵称修改次数超过限制"); break;
    case kNameTaken: app->addToast("该昵称已经存在"); break;
    default: toastRefusal("昵称修改失败(code={})", reply.code);
  }
  sendMsg(kResponseChangeName, reply);
}

void UserManager::rename(const std::string& name) {
  // An unchanged name is neither reported nor counted as a rename.
  if (name == record_.name) return;
  // Reported while the record still holds the old name.
  gXKSTMgr->stLEChangeNickName(record_.name, name);
  record_.name = name;
  // setValueForKey also saves the record, and with it the new name, so this has to come after the
  // assignment.
  setValueForKey(kChangeNameTime, getValueForKey(kChangeNameTime) + 1);
}

}  // namespace sg
