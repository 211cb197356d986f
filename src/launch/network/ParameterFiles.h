#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

#include "common/EventBus.h"
#include "engine/net/Http.h"
#include "launch/models/ServerInfo.h"

namespace sg::launch {

// Sent after every outcome, good or failed.
inline constexpr Event<> kResponseGameParameters{"e_response_game_parameters"};
inline constexpr Event<> kResponseCustomiseDatas{"e_response_customise_datas"};

/// Fetches the parameter server's three scrambled files, and keeps the two data sets among them up to date
/// in the online parameters. Asking for a file again drops the earlier request for it.
class ParameterFiles {
 public:
  using ServerInfoCallback = std::function<void(const std::optional<ServerInfo>&)>;

  /// `didGetCustDatas` runs when new customisation data have been saved, before they are announced.
  explicit ParameterFiles(std::function<void()> didGetCustDatas)
      : didGetCustDatas_(std::move(didGetCustDatas)) {}

  /// The callback gets nothing for a reply that failed or is of no use.
  void requestServerInfo(ServerInfoCallback callback);

  /// Starts the download of each data set that the device doesn't have in the version on offer.
  void refreshDataSets();

 private:
  /// Whether the stored file of that version holds tables; a missing or damaged one is fetched again.
  static bool isStoredGameParamsSound(int64_t version);
  void requestGameParams(int64_t version);
  void responseGameParams(const HttpResponse& response, int64_t version);
  void requestCustomiseData(int64_t version);
  void responseCustomiseData(const HttpResponse& response, int64_t version);

  std::function<void()> didGetCustDatas_;
  HttpCall serverInfoCall_;
  HttpCall gameParamsCall_;
  HttpCall custDatasCall_;
};

}  // namespace sg::launch
