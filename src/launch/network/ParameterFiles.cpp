#include "launch/network/ParameterFiles.h"

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "common/Scrambling.h"
#include "common/Settings.h"
#include "engine/base/FileIo.h"
#include "engine/files/Files.h"
#include "engine/net/Network.h"
#include "launch/LaunchManager.h"
#include "launch/utils/LaunchLog.h"
#include "launch/utils/LaunchMsgManager.h"
#include "launch/utils/LaunchOnlineParamManager.h"
#include "launch/utils/LaunchUserDefaultManager.h"

namespace sg::launch {
namespace {

Json descramble(std::string_view bytes) {
  return parseJson(decodeByteData(bytes, gLaunchMgr->getSettings().descrambleKey));
}

std::string gameParamsPath(int64_t version) {
  return fmt::format("{}GameConfigs/GameConfigs{}.json", gFiles->getWritablePath(), version);
}

std::optional<ServerInfo> readServerInfo(const HttpResponse& response) {
  if (!response.isSuccess()) {
    // A status of 0 is a request that never got a whole reply.
    const int readyState = response.status == 0 ? 1 : 4;
    printConsole(
        fmt::format("Error: LaunchMain:onRequestFinished statusCode {} {}", response.status, readyState));
    return std::nullopt;
  }
  auto info = ServerInfo::read(descramble(response.body));
  if (!info) printConsole("Error: LaunchMain:tryCatch");
  return info;
}

}  // namespace

void ParameterFiles::requestServerInfo(ServerInfoCallback callback) {
  serverInfoCall_ = gNetwork->get(
      gLaunch->LaunchParamHttpUrl() + "/info.json",
      [callback = std::move(callback)](const HttpResponse& response) { callback(readServerInfo(response)); });
}

void ParameterFiles::refreshDataSets() {
  const auto& store = gLaunchMgr->getUserDefaultManager();
  const auto& params = gLaunchMgr->getOnlineParamManager();
  const bool isOtherServer = store.getValueForKey(kSrvPath) != gLaunch->LaunchSrvPath;
  const auto isDue = [&](ParamStatus status, StoreKey<int64_t> stored, int64_t offered) {
    return isOtherServer || status != ParamStatus::kIdle || store.getValueForKey(stored) < offered;
  };

  const int64_t dataVersion = gLaunch->LaunchDataVerNum;
  if (isDue(params.getParamsStatus(), kDataVerNum, dataVersion) || !isStoredGameParamsSound(dataVersion)) {
    requestGameParams(dataVersion);
  }
  const int64_t custVersion = gLaunch->LaunchCustVerNum;
  if (isDue(params.getCustmdStatus(), kCustVerNum, custVersion)) requestCustomiseData(custVersion);
}

bool ParameterFiles::isStoredGameParamsSound(int64_t version) {
  // Only looked at: the application reads the stored file itself when this run downloads nothing.
  return descramble(readFile(gameParamsPath(version)).value_or("")).is_object();
}

void ParameterFiles::requestGameParams(int64_t version) {
  gLaunchMgr->getOnlineParamManager().setParamsStatus(ParamStatus::kWaiting);
  gameParamsCall_ =
      gNetwork->get(fmt::format("{}/data/GameConfigs{}.json", gLaunch->LaunchParamHttpUrl(), version),
                    [this, version](const HttpResponse& response) { responseGameParams(response, version); });
}

void ParameterFiles::responseGameParams(const HttpResponse& response, int64_t version) {
  auto& params = gLaunchMgr->getOnlineParamManager();
  if (!response.isOk() || !replaceFile(gameParamsPath(version), response.body)) {
    print_launch("Request GameConfigs Error: status {}", response.status);
    params.setParamsStatus(ParamStatus::kFailed);
    sendLaunchMsg(kResponseGameParameters);
    return;
  }
  // Tables that don't parse are not taken into use: the download stays outstanding and the stored version is
  // not raised, so a retry or the next start fetches them again.
  Json tables = descramble(response.body);
  if (!tables.is_object()) {
    print_launch("Request GameConfigs Error: the tables do not parse");
    return;
  }
  params.setParamsStatus(ParamStatus::kIdle);
  params.saveParams(version, std::move(tables));
  sendLaunchMsg(kResponseGameParameters);
}

void ParameterFiles::requestCustomiseData(int64_t version) {
  gLaunchMgr->getOnlineParamManager().setCustmdStatus(ParamStatus::kWaiting);
  custDatasCall_ = gNetwork->send(
      {.url = fmt::format("{}/data/CustDatas{}.json", gLaunch->LaunchParamHttpUrl(), version),
       .headers = {{"Content-type", "application/x-www-form-urlencoded"}}},
      [this, version](const HttpResponse& response) { responseCustomiseData(response, version); });
}

void ParameterFiles::responseCustomiseData(const HttpResponse& response, int64_t version) {
  auto& params = gLaunchMgr->getOnlineParamManager();
  if (!response.isSuccess()) {
    print_launch("Request CustData Error: status {}", response.status);
    params.setCustmdStatus(ParamStatus::kFailed);
    sendLaunchMsg(kResponseCustomiseDatas);
    return;
  }
  // Data that don't parse leave the download outstanding, unannounced, and the stored copy as it was.
  Json datas = descramble(response.body);
  if (!datas.is_object()) {
    print_launch("Request CustData Error: the data do not parse");
    return;
  }
  params.setCustmdStatus(ParamStatus::kIdle);
  params.saveCustDatas(version, std::move(datas));
  didGetCustDatas_();
  sendLaunchMsg(kResponseCustomiseDatas);
}

}  // namespace sg::launch
