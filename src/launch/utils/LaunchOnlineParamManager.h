#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/Json.h"
#include "launch/models/CustDatas.h"

namespace sg::launch {

/// How the download of one data set stands. Idle also when this run did not need it.
enum class ParamStatus { kFailed = -1, kIdle = 0, kWaiting = 1 };

/// The parameter server's two data sets: the game parameters and the customisation data.
class LaunchOnlineParamManager {
 public:
  LaunchOnlineParamManager();
  ~LaunchOnlineParamManager();

  void setParamsStatus(ParamStatus status) { paramsStatus_ = status; }
  void setCustmdStatus(ParamStatus status) { custmdStatus_ = status; }
  ParamStatus getParamsStatus() const { return paramsStatus_; }
  ParamStatus getCustmdStatus() const { return custmdStatus_; }
  /// A failed download is outstanding too.
  bool isWaitParameters() const;

  /// Takes the game parameters of that version into use and records the version.
  void saveParams(int64_t version, Json params);
  void saveCustDatas(int64_t version, Json datas);

  /// The tables by name that this run downloaded; null in a run that downloaded none.
  const Json* getGameParams() const { return gameParams_.get(); }
  /// The same, shared: a later download replaces the launcher's set and leaves this one whole.
  std::shared_ptr<const Json> shareGameParams() const { return gameParams_; }
  /// This channel's rows; empty ones when it has none.
  UpdateOffer getUpdData() const;
  SdkConfig getSdkData() const;
  std::vector<OnOffRow> getOnlineParams() const;

 private:
  JsonView rowOfChannel(std::string_view table) const;

  std::shared_ptr<const Json> gameParams_;
  std::unique_ptr<const Json> custDatas_;
  int channel_;
  ParamStatus paramsStatus_ = ParamStatus::kIdle;
  ParamStatus custmdStatus_ = ParamStatus::kIdle;
};

}  // namespace sg::launch
