#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "app/models/DataBase.h"
#include "app/models/ManagerBase.h"

namespace sg {

/// A question of the login help, from a row of the table "FAQConfig".
struct LoginHelpData : DataBase<LoginHelpData> {
  /// The place in the list that this device shows, from 1; the row's own id is not kept.
  int id = 0;
  /// The row's order value. The list keeps the table's order instead.
  int seq = 0;
  std::string question;
  std::string answer;
  /// The channels that the row is meant for; absent for every channel.
  std::optional<std::vector<int>> channel;
  /// The channels that the row is hidden from.
  std::optional<std::vector<int>> unchannel;

  /// Whether a device of `channelId` shows the row.
  bool isShownOn(int channelId) const;

  static constexpr std::string_view kClassName = "LoginHelpData";
  static constexpr auto properties() {
    return std::tuple{Property{"id", &LoginHelpData::id},
                      Property{"seq", &LoginHelpData::seq},
                      Property{"question", &LoginHelpData::question},
                      Property{"answer", &LoginHelpData::answer},
                      Property{"channel", &LoginHelpData::channel},
                      Property{"unchannel", &LoginHelpData::unchannel}};
  }
};

/// Keeps the questions and answers that help a player who cannot log in: those of the table "FAQConfig" that
/// are meant for this device's channel, numbered for display.
class LoginHelpManager : public ManagerBase {
 public:
  /// Built when first asked for.
  const std::vector<LoginHelpData>& getLoginHelpDict();

  /// Builds the list again from the table.
  void initConfig() override;

 private:
  std::optional<std::vector<LoginHelpData>> localLoginHelpDict_;
};

}  // namespace sg
