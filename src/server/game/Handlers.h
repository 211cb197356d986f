#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Json.h"
#include "server/game/Answer.h"
#include "server/game/Call.h"

namespace sg::server {

/// The table from message name to handler, which each feature fills in for itself.
class Handlers {
 public:
  using Handler = std::function<Answer(Call&)>;
  using PartWriter = std::function<Json(Call&)>;
  using Hook = std::function<void(Call&)>;

  void on(const std::string& message, Handler handler);
  /// Adds a part of this name to the reply of "FetchData".
  void onFetchData(const std::string& part, PartWriter writer);
  /// Runs once for each player, as the account is made.
  void onNewPlayer(Hook hook) { newPlayerHooks_.push_back(std::move(hook)); }

  Answer answer(std::string_view message, Call& call) const;
  /// The names of the messages that have a handler.
  std::vector<std::string> messages() const;
  void welcome(Call& call) const;

 private:
  std::map<std::string, Handler, std::less<>> handlers_;
  std::map<std::string, PartWriter> partWriters_;
  std::vector<Hook> newPlayerHooks_;
};

inline constexpr std::string_view kFetchData = "FetchData";

/// The handlers of every feature.
Handlers allFeatures();

}  // namespace sg::server
