#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/configs/RewardItem.h"
#include "app/models/ManagerBase.h"
#include "app/network/Reply.h"

namespace sg {

struct UserProperties;

enum class MailKind {
  /// Listed without its title, text and date.
  kBare = 0,
  kLetter = 1,
  /// Has no feedback button.
  kNotice = 2,
};

enum class MailStatus { kUnread = 0, kRead = 1, kClaimed = 2 };

struct MailData {
  int64_t id = 0;
  MailKind kind = MailKind::kBare;
  MailStatus status = MailStatus::kUnread;
  std::string title;
  /// Rich-text markup.
  std::string content;
  int64_t tp = 0;
  std::vector<RewardItem> attachment;

  /// Unread, or with an attachment still to claim.
  bool wantsAttention() const;

  static MailData fromJson(JsonView json);
};

/// The manager, the list and the detail share the one record.
using MailPtr = std::shared_ptr<MailData>;

struct MailReward {
  /// Empty when the mail has left the list meanwhile.
  std::vector<RewardItem> items;
};

inline constexpr Event<Reply<>> kResponsePullMails{"responsePullMails"};
inline constexpr Event<Reply<MailReward>> kResponseRCMailAttachment{"responseRCMailAttachment"};
inline constexpr Event<Reply<>> kResponseFeedback{"responseFeedback"};

/// The player's mail box. A fetched list is held for five minutes.
class MailManager : public ManagerBase {
 public:
  /// The server's count, which serves until the list has been fetched.
  void setMailUnreadNum(int count);
  /// The count behind the mail button's red point.
  int getMailUnreadNum() const;

  /// Newest first, with the claimed ones last. When no list is held it asks for one, and answers nothing.
  std::optional<std::vector<MailPtr>> getMailDatas();

  bool isPulling() const { return isInFlight("FetchMails"); }

  bool requestPullMails();
  bool requestReadMail(int64_t mailId);
  bool requestRCMailAttachment(int64_t mailId);
  bool requestFeedback(const std::string& content);

 protected:
  void initEventListener() override;

 private:
  struct MailList;

  bool isHeld() const;

  void responsePullMails(const Reply<MailList>& reply);
  void responseRCMailAttachment(const Reply<UserProperties>& reply, int64_t mailId);
  void responseFeedback(const Reply<>& reply);

  int mailUnreadNum_ = 0;
  std::vector<MailPtr> mailDatas_;
  /// When the list arrived, or a mail of it was last read; absent while there is no list.
  std::optional<int64_t> requestMailTime_;
  /// A claim has lost its reply to a closed socket, so the list may not be the server's any more.
  bool isClaimUnsure_ = false;
};

}  // namespace sg
