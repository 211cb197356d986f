#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/network/Reply.h"
#include "app/network/Requester.h"
#include "engine/base/Json.h"

namespace sg {

class UserManager;

/// One trained attribute as the user save keeps it.
struct TrainAttrData {
  int id = 0;
  int curLv = 1;
  int state = 0;

  static TrainAttrData fromJson(JsonView json);
  Json toJson() const;
};

/// The copy as it comes down. Its lists are JSON texts, empty when there is none.
struct ClientExtData {
  std::optional<double> gold;
  std::optional<int> stageId;
  /// Absent leaves the board as it is; an empty text is an empty board.
  std::optional<std::string> gunList;
  std::string train;
  std::string boughts;

  static ClientExtData fromJson(JsonView json);
};

inline constexpr Event<Reply<>> kResponseUpload{"responseUpload"};
inline constexpr Event<Reply<ClientExtData>> kResponseDownload{"responseDownload"};

/// The server's copy of the board, the gold and the training, from which a device that is behind catches up.
class CloudCopy : public Requester {
 public:
  explicit CloudCopy(UserManager& user) : user_(user) {}

  /// Refused while a restore is due: this device's board would replace a better one.
  bool requestUpload();
  /// Makes a restore due until it has succeeded.
  bool requestDownload();
  /// A login has found that this device is not behind.
  void cancelRestore() { isRestoreDue_ = false; }

 private:
  Json uploadForm() const;
  void responseUpload(const Reply<>& reply);
  void responseDownload(const Reply<ClientExtData>& reply);
  void restoreTraining(const std::string& text);

  UserManager& user_;
  bool isRestoreDue_ = false;
};

}  // namespace sg
