/*
 * Keeps the player's mail list and derives the unread count from it. A pull replaces the list and
 * stamps its time; while that stamp is fresh, getMailDatas answers from memory, otherwise it
 * starts a pull and the caller waits for the response event. Reading and claiming go to the server
 * by mail id, and a successful claim updates the shared record in place. A claim whose reply was
 * dropped sets a flag, which the next successful reconnection turns into a new pull.
 */
#include "app/models/mail/MailManager.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "app/models/ManagerRegistry.h"
#include "app/models/login/LoginManager.h"
#include "app/models/user/UserManager.h"
#include "app/network/NetEvents.h"
#include "app/utils/AppBase.h"
#include "app/utils/UserDefaults.h"
#include "app/utils/XKTime.h"
#include "app/utils/bridge/AppMiddleManager.h"

namespace sg {
namespace {

constexpr int64_t kHoldTime = 300;

}  // namespace

struct MailManager::MailList {
  std::vector<MailData> mails;

  /// Nothing without the list: an inbox is empty only when the reply says so.
  static std::optional<MailList> fromJson(JsonView json) {
    // An unreadable list has to fail the whole reply, since responsePullMails would take an empty
    // one as an order to drop every held mail.
    auto mails = json["mails"].as<std::vector<MailData>>();
    return mails ? std::optional(MailList{std::move(*mails)}) : std::nullopt;
  }
};

bool MailData::wantsAttention() const {
  return status == MailStatus::kUnread || (status == MailStatus::kRead && !attachment.empty());
}

MailData MailData::fromJson(JsonView json) {
  return {.id = json["id"].get<int64_t>(),
          .kind = json["t"].get<MailKind>(),
          .status = json["status"].get<MailStatus>(),
          .title = json["title"].text(),
          .content = json["content"].text(),
          .tp = json["tp"].get<int64_t>(),
          .attachment = json["attachment"].get<std::vector<RewardItem>>()};
}

MailManager& ManagerRegistry::getMailManager() {
  return getManager<MailManager>();
}

void MailManager::initEventListener() {
  ManagerBase::initEventListener();
  regMsg(kEventRequestDropped, [this](const DroppedRequest& request) {
    if (request.name == "RcMailAttachment") isClaimUnsure_ = true;
  });
  // The server may have paid the claim: the list says so, and the user manager reads the balances.
  regMsg(kResponseReconnect, [this](const Reply<>& reply) {
    // The order of the tests matters: a failed reconnection stops before the exchange, so the flag
    // survives until one succeeds.
    if (reply.ok() && std::exchange(isClaimUnsure_, false) && !isPulling()) requestPullMails();
  });
}

void MailManager::setMailUnreadNum(int count) {
  mailUnreadNum_ = count;
  // The count includes the mails of a list from before this login.
  mailDatas_.clear();
  // Without a time the list no longer counts as held, so the next getMailDatas pulls instead of
  // showing an empty box.
  requestMailTime_.reset();
}

int MailManager::getMailUnreadNum() const {
  // The two parts do not overlap: a server count of 3 stands alone while the list is empty, and a
  // pull sets it to 0 before the listed mails are counted.
  return mailUnreadNum_ + static_cast<int>(std::ranges::count_if(mailDatas_, &MailData::wantsAttention));
}

bool MailManager::isHeld() const {
  return requestMailTime_ && XKTime::GetCurrentTime() - *requestMailTime_ <= kHoldTime;
}

std::optional<std::vector<MailPtr>> MailManager::getMailDatas() {
  if (!isHeld()) {
    if (!isPulling()) requestPullMails();
    return std::nullopt;
  }
  // False sorts before true and the time is negated, so unclaimed mails with tp 100 and 200 and a
  // claimed one with 300 come out as 200, 100, 300. Sorting on each call picks up claims made
  // since the last one.
  std::ranges::stable_sort(mailDatas_, {}, [](const MailPtr& mail) {
    return std::pair(mail->status == MailStatus::kClaimed, -mail->tp);
  });
  return mailDatas_;
}

bool MailManager::requestPullMails() {
  return request<MailList>("FetchMails", {}, &MailManager::responsePullMails);
}

void MailManager::responsePullMails(const Reply<MailList>& reply) {
  if (reply.ok()) {
    mailUnreadNum_ = 0;
    // A mail that is still listed keeps its record, which an open letter shares.
    std::vector<MailPtr> held = std::exchange(mailDatas_, {});
    for (const MailData& mail : reply.data->mails) {
      const auto kept = std::ranges::find(held, mail.id, [](const MailPtr& record) { return record->id; });
      // The pointer is reused but the contents are overwritten by the next line, so holders of the
      // record see the new status.
      mailDatas_.push_back(kept == held.end() ? std::make_shared<MailData>(mail) : *kept);
      *mailDatas_.back() = mail;
    }
    requestMailTime_ = XKTime::GetCurrentTime();
  }
  // Sent after a failure too; the old list, count and time then stay as they were.
  sendMsg(kResponsePullMails, {reply.code});
}

bool MailManager::requestReadMail(int64_t mailId) {
  // Reading prolongs the hold, but only of an existing list: a time set without one would make an
  // empty box look fetched.
  if (requestMailTime_) requestMailTime_ = XKTime::GetCurrentTime();
  return request("ReadMail", {{"mail_id", mailId}}, [](const Reply<>&) {});
}

bool MailManager::requestRCMailAttachment(int64_t mailId) {
  // The id travels with the handler, which needs it to find the mail in a list that may have
  // changed meanwhile.
  return request<UserProperties>("RcMailAttachment", {{"mail_id", mailId}},
                                 &MailManager::responseRCMailAttachment, mailId);
}

void MailManager::responseRCMailAttachment(const Reply<UserProperties>& reply, int64_t mailId) {
  Reply<MailReward> result{reply.code};
  if (reply.ok()) {
    result.data.emplace();
    if (const auto mail = std::ranges::find(mailDatas_, mailId, &MailData::id); mail != mailDatas_.end()) {
      (*mail)->status = MailStatus::kClaimed;
      result.data->items = (*mail)->attachment;
    }
    gMgr->getUserManager().updUserProperty({.amount = reply.data->amount, .diamond = reply.data->diamond});
  }
  sendMsg(kResponseRCMailAttachment, result);
}

bool MailManager::requestFeedback(const std::string& content) {
  const Json data{{"pid", getValue(kPid)},
                  {"content", content},
                  {"device", gAppMiddleMgr->device_getDeviceName()},
                  {"sysVer", gAppMiddleMgr->device_getDeviceInfo()},
                  {"channel", gAppMiddleMgr->device_getChannelId()},
                  {"apn", gAppMiddleMgr->device_getApnType()},
                  {"operator", gAppMiddleMgr->device_getOperator()},
                  {"version", gAppMiddleMgr->getVersion()}};
  return request<NoPayload>("feedback", data, &MailManager::responseFeedback);
}

void MailManager::responseFeedback(const Reply<>& reply) {
  if (reply.ok()) {
    app->addToast("问题反馈提交成功");
  } else {
    toastRefusal("问题反馈失败(code={})", reply.code);
  }
  sendMsg(kResponseFeedback, reply);
}

}  // namespace sg
