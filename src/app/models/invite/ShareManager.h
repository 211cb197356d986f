#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/configs/RewardItem.h"
#include "app/models/ManagerBase.h"
#include "app/models/invite/InviteData.h"
#include "app/network/Reply.h"
#include "common/store/StoreKey.h"

namespace sg {

struct InviteReward {
  /// The new red-packet balance.
  std::optional<int64_t> amount;
  std::vector<RewardItem> items;

  static InviteReward fromJson(JsonView json);
};

inline constexpr Event<Reply<>> kResponseGetInviteData{"responseGetInviteData"};
inline constexpr Event<Reply<>> kResponseGetInviteTaskData{"responseGetInviteTaskData"};
inline constexpr Event<Reply<>> kResponseSetParentCode{"responseSetParentCode"};
inline constexpr Event<Reply<InviteReward>> kResponseRecInviteAchieve{"responseRecInviteAchieve"};
inline constexpr Event<Reply<>> kResponseGetFriends{"responseGetFriends"};
/// Good when the link was handed to the share sheet.
inline constexpr Event<Reply<>> kResponseShareLink{"responseShareLink"};

/// A value of the day.
inline constexpr StoreKey<bool> kShareAlertOpened{"kShareAlertOpened"};

/// The invitation programme: the player's code and inviter, the rewards for invitees who get far, and the
/// list of those invitees.
class ShareManager : public ManagerBase {
 public:
  /// Each of these two fetches goes out at most once a minute.
  void requestGetInviteData();
  void requestGetInviteTaskData();
  bool requestSetParentCode(const std::string& inviteCode);
  bool requestRecInviteAchieve(int level, int childTotal);
  /// Asks for the page that begins at `idx`. The first page starts the list anew.
  bool requestGetFriends(int idx = 1);
  static void requestShareLink(const std::string& inviteCode);

  const std::optional<InviteInfoData>& getInviteInfoData() const { return info_; }
  /// The tiers, from the fewest invitees up.
  const std::vector<InviteTaskData>& getInviteTaskDatas() const { return tiers_; }
  const std::optional<FriendDatas>& getFriendDatas() const { return friends_; }
  std::optional<int64_t> getLastGetFriendsTime() const { return firstPageTime_; }

  /// The number of claimable tasks.
  int getInviteAchieveAwardNum() const;
  int getInviteUnreadNum() const;
  /// The count behind the invite button's red point.
  int getShareUnreadNum() const;

  /// How many invitees had reached `level` when the server last said. It also asks again, for a later call.
  int getMatchTotalData(int level);
  /// The same number as the first task of that level knows it.
  int checkFinishTaskTotal(int level) const;

 private:
  struct FriendPage;
  using ReportHandler = void (ShareManager::*)(const Reply<InviteTotals>&);

  void initConfig() override;

  void fetch(std::string_view message, std::optional<int64_t>& lastSent, ReportHandler handler);
  void takeInfo(const InviteReport& report);
  void takeTotals(const Reply<InviteTotals>& reply);
  void markClaimed(LevelTotal claim);

  void responseGetInviteData(const Reply<InviteTotals>& reply);
  void responseGetInviteTaskData(const Reply<InviteTotals>& reply);
  void responseSetParentCode(const Reply<InviteReport>& reply);
  void responseRecInviteAchieve(const Reply<InviteReward>& reply, LevelTotal claim);
  void responseGetFriends(const Reply<FriendPage>& reply);

  std::vector<InviteTaskData> tiers_;
  std::vector<LevelTotal> totalList_;
  std::optional<InviteInfoData> info_;
  std::optional<FriendDatas> friends_;
  // When each fetch last went out.
  std::optional<int64_t> inviteDataTime_;
  std::optional<int64_t> taskDataTime_;
  std::optional<int64_t> firstPageTime_;
};

}  // namespace sg
