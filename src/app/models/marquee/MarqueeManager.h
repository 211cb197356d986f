#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "app/models/ManagerBase.h"
#include "app/network/Reply.h"
#include "engine/base/Json.h"
#include "engine/base/Scheduler.h"

namespace sg {

struct MarqueeInfo {
  /// Announcements, in markup.
  std::vector<std::string> sys;
  /// Other players' cash-outs, each "name|level|yuan".
  std::vector<std::string> cashout;

  static MarqueeInfo fromJson(JsonView json);
};

inline constexpr Event<Reply<MarqueeInfo>> kResponseMarqueeInfo{"responseMarqueeInfo"};
inline constexpr Event<std::vector<std::string>> kEventSetMarqueeInfo{"onSetMarqueeInfo"};

/// Fetches the lines of the announcement strip, queues them and hands them out a few at a time.
class MarqueeManager : public ManagerBase {
 public:
  void init() override;

  /// False when a request is pending, or none could be sent.
  bool requestMarqueeInfo();
  bool hasRequested() const { return hasRequested_; }
  bool isRequestPending() const { return isRequestPending_; }

  /// Takes up to three lines, announcements first, as one piece of markup.
  std::optional<std::string> getMessage();
  size_t getMessageCount() const;
  // The queues: cash-outs, announcements, and the lines that only hold the polling back.
  const std::deque<std::string>& getContentArr() const { return contentArr_; }
  const std::deque<std::string>& getSysContentArr() const { return sysContentArr_; }
  const std::deque<std::string>& getClientContentArr() const { return clientContentArr_; }

  /// Queues cash-out records; those with fewer than three fields are dropped.
  void addInfo(const std::vector<std::string>& records);
  void addSysInfo(const std::vector<std::string>& lines);
  /// These lines are never shown: they hold the polling back, a minute each.
  void addClientInfo(const std::vector<std::string>& lines);
  void addRealItemMergeInfo() { addClientInfo({"客户端消息"}); }
  /// Queues cash-out records as if the server had sent them.
  void updateMarqueeInfo(std::vector<std::string> records);

  /// The `format` of that row of "MarqueeRealConfig".
  static std::optional<std::string> getClientMarqueeInfoById(int id);

 private:
  void responseMarqueeInfo(const Reply<MarqueeInfo>& reply);
  void dropClientLine();

  std::deque<std::string> sysContentArr_;
  std::deque<std::string> contentArr_;
  std::deque<std::string> clientContentArr_;
  bool isRequestPending_ = false;
  bool hasRequested_ = false;
  Timer handleMarquee_;
  Timer handleClientMarquee_;
};

}  // namespace sg
