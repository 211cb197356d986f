/*
 * Keeps a player's mail box and his feedback. sendMail copies a row of the table "mail" into the
 * box under a new id, and the handlers move that copy towards Claimed, never back. The red dot is
 * counted from the box at each fetch, so a change to a mail needs no second update.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/Utf8.h"
#include "server/game/Handlers.h"
#include "server/game/features/MailState.h"

namespace sg::server {
namespace {

constexpr int kNoSuchMail = 400;
constexpr int kAlreadyClaimed = 401;
constexpr int kNoAttachment = 402;

constexpr size_t kLongestFeedback = 500;
constexpr size_t kFeedbackKept = 10;

/// The player's latest reports, for whoever runs the server to read.
struct FeedbackState {
  static constexpr std::string_view kName = "feedback";

  std::vector<std::string> texts;

  void fields(auto field) { field("texts", texts); }
};

// A read mail still counts while its attachment waits; a claimed one doesn't.
bool wantsAttention(const Mail& mail) {
  return mail.status == Mail::Status::Unread ||
         (mail.status == Mail::Status::Read && !mail.attachment.empty());
}

Mail* findMail(Call& call) {
  auto& mails = call.state<MailState>().mails;
  const auto mail = std::ranges::find(mails, call["mail_id"].get<int64_t>(), &Mail::id);
  // Points into the stored vector, so changes made through it are kept. Adding a mail to the box
  // may invalidate it.
  return mail == mails.end() ? nullptr : &*mail;
}

Answer readMail(Call& call) {
  Mail* mail = findMail(call);
  if (!mail) return refuse(kNoSuchMail);
  // Reading a claimed mail again must not set it back to Read, or its attachment could be claimed
  // twice.
  if (mail->status == Mail::Status::Unread) mail->status = Mail::Status::Read;
  return {};
}

Answer rcMailAttachment(Call& call) {
  Mail* mail = findMail(call);
  if (!mail) return refuse(kNoSuchMail);
  if (mail->status == Mail::Status::Claimed) return refuse(kAlreadyClaimed);
  if (mail->attachment.empty()) return refuse(kNoAttachment);

  mail->status = Mail::Status::Claimed;
  call.player().receive(mail->attachment);
  return Json{{"amount", call.player().amount}, {"diamond", call.player().diamond}};
}

Answer feedback(Call& call) {
  const std::string content = call["content"].text();
  if (content.empty() || utf8Length(content) > kLongestFeedback) return refuse(code::kMalformed);

  auto& texts = call.state<FeedbackState>().texts;
  if (texts.size() >= kFeedbackKept) texts.erase(texts.begin());
  texts.push_back(content);
  return {};
}

}  // namespace

void sendMail(Call& call, Letter letter) {
  auto mail = call.findRow<Mail>("mail", "id", static_cast<int64_t>(letter));
  if (!mail) return;

  auto& mails = call.state<MailState>().mails;
  // The row's id names the letter, which may be sent twice, while findMail needs an id that is
  // unique in the box. Mails are only appended, so the last id is the highest: after 7 comes 8.
  mail->id = mails.empty() ? 1 : mails.back().id + 1;
  mail->tp = call.now();
  mails.push_back(*mail);
}

void addMail(Handlers& handlers) {
  handlers.onNewPlayer([](Call& call) { sendMail(call, Letter::Welcome); });
  handlers.onFetchData("mail", [](Call& call) {
    return Json{{"red_dot_count", std::ranges::count_if(call.state<MailState>().mails, wantsAttention)}};
  });
  handlers.on("FetchMails", [](Call& call) { return writeFields(call.state<MailState>()); });
  handlers.on("ReadMail", readMail);
  handlers.on("RcMailAttachment", rcMailAttachment);
  handlers.on("feedback", feedback);
}

}  // namespace sg::server
