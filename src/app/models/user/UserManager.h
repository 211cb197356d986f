#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "app/models/ManagerBase.h"
#include "app/models/user/CloudCopy.h"
#include "app/models/user/DiamondChange.h"
#include "app/models/user/SealedNumber.h"
#include "app/models/user/UserData.h"
#include "app/models/user/VuskWallet.h"
#include "app/network/Reply.h"
#include "common/store/KeyValueStore.h"
#include "engine/base/Scheduler.h"

namespace sg {

struct GoldChange {
  /// The new balance.
  double gold = 0;
  /// False for the income that trickles in.
  bool bigChange = false;
};

inline constexpr Event<GoldChange> kEventAddGold{"event_add_gold"};
inline constexpr Event<DiamondChange> kResponseChangeDiamond{"responseChangeDiamond"};
inline constexpr Event<Reply<>> kResponseGetDiamond{"responseGetDiamond"};
/// The balances have been read again from the server, after a reply that would have changed them was lost.
inline constexpr Event<> kEventBalancesRead{"event_balances_read"};
inline constexpr Event<Reply<>> kResponseAttest{"responseAttest"};
/// Its code for an account that has a number already. The player has been told.
inline constexpr int kAlreadyAttested = 521;
inline constexpr Event<Reply<>> kResponseChangeName{"responseChangeName"};

// What the user save holds beside the record.
inline constexpr StoreKey<std::vector<TrainAttrData>> kTrainAttrDatas{"kTrainAttrDatas"};
inline constexpr StoreKey<int> kChangeNameTime{"kChangeNameTime"};

/// Keeps the player's record and balances in a save of their own, one for each server path, and asks the
/// server for the changes that are the server's to make.
class UserManager : public ManagerBase {
 public:
  UserManager();
  ~UserManager() override;

  CloudCopy& cloudCopy() { return cloudCopy_; }
  VuskWallet& wallet() { return wallet_; }

  const UserData& getUserData() const { return record_; }
  double getUserGold() const { return record_.gold; }
  int64_t getUserDiamond() const { return record_.diamond; }
  int64_t getUserAmount() const { return record_.amount; }
  const std::string& getGroupTag() const { return record_.groupTag; }

  /// Adds the whole part of `amount`, which may be negative; the balance stops at 0. Without `save` the
  /// change waits for the next save of anything else.
  void addGold(double amount, bool save);
  void updUserProperty(const UserProperties& fields);
  void setOnceOpt(int value);
  /// Takes the login's word for the record. Another player's save is dropped first.
  void setUserData(const PlayerPart& player);

  /// One at a time: false, with a toast, while another change is in flight or still undecided.
  bool requestChangeDiamond(PositionId reason, double delta, DiamondDeal updData = {});
  bool isChangingDiamond() const { return isInFlight("UpdateDiamond") || unanswered_.has_value(); }
  /// The login's balance decides the change whose reply never came, if there is one.
  void settleUnansweredChange(int64_t balance);
  /// Reads the login's data again, for the balances, and for a sign-in list that the login could not read.
  void requestBalances();
  bool requestGetDiamond();
  bool requestAttest(const std::string& name, const std::string& id);
  bool requestChangeName(const std::string& name);

  template <class T>
  T getValueForKey(StoreKey<T> key) const {
    return store_.getValueForKey(key);
  }
  template <class T>
  void setValueForKey(StoreKey<T> key, const std::type_identity_t<T>& value) {
    store_.setValueForKey(key, value);
    saveUserData();
  }
  void saveUserData();
  void clearLocalData();

  /// 1 on the day of registration.
  int64_t getRegisterDay() const;
  /// 0 while the new player's red packet is on offer.
  std::optional<int> getNewRecvRdFlag() const;
  /// Seconds between the last logout and the latest login.
  int64_t getOfflineTime() const { return offlineTime_; }
  /// Which half of the players this one is in, for trying out two variants.
  bool getUserBoolABTester() const { return record_.pid % 2 == 0; }

  // These last for the run only.
  std::optional<int64_t> getEnterHomeTime() const { return enterHomeTime_; }
  void setEnterHomeTime(std::optional<int64_t> time) { enterHomeTime_ = time; }
  /// Whether the new player's red packet has been offered.
  bool getRegisterRwFlag() const { return registerRwFlag_; }
  void setRegisterRwFlag(bool flag) { registerRwFlag_ = flag; }
  const std::optional<std::string>& getPlayerIDCard() const { return idCard_; }
  /// Anything but 18 bytes leaves the player without one.
  void setPlayerIDCard(const std::string& number);
  const std::optional<AlipayData>& getAlipayData() const { return alipayData_; }
  void setAlipayData(AlipayData data) { alipayData_ = std::move(data); }

 private:
  void loadRecord();
  void adoptPlayerId(int64_t pid);
  void setGold(double gold);
  bool mendTamperedGold();

  void responseChangeDiamond(const Reply<UserProperties>& reply, PositionId reason, const DiamondDeal& deal);
  void keepUnanswered(std::optional<UnansweredDiamondChange> change);
  void responseBalances(const Reply<UserProperties>& reply);
  void responseAttest(const Reply<>& reply, const std::string& id);
  void responseChangeName(const Reply<>& reply, const std::string& name);
  void rename(const std::string& name);

  KeyValueStore store_;
  UserData record_;
  SealedNumber sealedGold_;
  CloudCopy cloudCopy_{*this};
  VuskWallet wallet_;
  std::optional<UnansweredDiamondChange> unanswered_;
  /// A request that changes the balances has lost its reply to a closed socket.
  bool isWalletUnsure_ = false;
  /// Reads of the balances in a row whose replies could not be read.
  int unreadableReads_ = 0;
  Timer rereadHandle_;

  int64_t offlineTime_ = 0;
  std::optional<int64_t> enterHomeTime_;
  bool registerRwFlag_ = false;
  std::optional<std::string> idCard_;
  std::optional<AlipayData> alipayData_;
};

}  // namespace sg
