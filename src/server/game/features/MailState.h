#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "server/store/Player.h"

namespace sg::server {

class Call;

struct Mail {
  enum class Status { Unread = 0, Read = 1, Claimed = 2 };

  int64_t id = 0;
  int kind = 1;
  Status status = Status::Unread;
  std::string title;
  std::string content;
  int64_t tp = 0;
  std::vector<Reward> attachment;

  void fields(auto field) {
    field("id", id);
    field("t", kind);
    field("status", status);
    field("title", title);
    field("content", content);
    field("tp", tp);
    field("attachment", attachment);
  }
};

/// The player's mails, oldest first.
struct MailState {
  static constexpr std::string_view kName = "mail";

  std::vector<Mail> mails;

  void fields(auto field) { field("mails", mails); }
};

/// The rows of the table "mail".
enum class Letter { Welcome = 1, PhonePrize = 2, RedPacketPrize = 3 };

/// Puts a letter into the caller's mail box.
void sendMail(Call& call, Letter letter);

}  // namespace sg::server
