/*
 * Keeps the two downloaded data sets and answers questions about them for the channel the
 * application runs on. The customisation data is read from the launch store at construction and
 * written back on each save, so its getters can answer before a download. The game parameters are
 * held in memory, and here only their version is stored.
 */
#include "launch/utils/LaunchOnlineParamManager.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "launch/LaunchManager.h"
#include "launch/bridge/LaunchAppMiddleManager.h"
#include "launch/utils/LaunchUserDefaultManager.h"

namespace sg::launch {
namespace {

// The server path is stored beside the version, which ties the number to the server in use when it
// was saved.
void recordVersion(StoreKey<int64_t> key, int64_t version) {
  auto& store = gLaunchMgr->getUserDefaultManager();
  store.setValueForKey(key, version);
  store.setValueForKey(kSrvPath, gLaunch->LaunchSrvPath);
}

}  // namespace

LaunchOnlineParamManager::LaunchOnlineParamManager()
    : custDatas_(std::make_unique<Json>(gLaunchMgr->getUserDefaultManager().getValueForKey(kCustDatas))),
      channel_(gLaunchMgr->getAppMiddleManager().device_getChannelId()) {}

LaunchOnlineParamManager::~LaunchOnlineParamManager() = default;

bool LaunchOnlineParamManager::isWaitParameters() const {
  return paramsStatus_ != ParamStatus::kIdle || custmdStatus_ != ParamStatus::kIdle;
}

void LaunchOnlineParamManager::saveParams(int64_t version, Json params) {
  // A new object is made instead of changing the old one, so holders of the earlier set keep it
  // intact.
  gameParams_ = std::make_shared<const Json>(std::move(params));
  recordVersion(kDataVerNum, version);
}

void LaunchOnlineParamManager::saveCustDatas(int64_t version, Json datas) {
  custDatas_ = std::make_unique<Json>(std::move(datas));
  gLaunchMgr->getUserDefaultManager().setValueForKey(kCustDatas, *custDatas_);
  recordVersion(kCustVerNum, version);
}

UpdateOffer LaunchOnlineParamManager::getUpdData() const {
  return UpdateOffer::fromJson(rowOfChannel("upd_config"));
}

SdkConfig LaunchOnlineParamManager::getSdkData() const {
  return SdkConfig::fromJson(rowOfChannel("sdk_config"));
}

std::vector<OnOffRow> LaunchOnlineParamManager::getOnlineParams() const {
  return JsonView(*custDatas_)["onoff_config"].get<std::vector<OnOffRow>>();
}

// The first row whose channel list holds this channel wins: for channel 3 and rows listing [1, 2],
// [3] and [3, 4], it is the second. With no match the view is empty.
JsonView LaunchOnlineParamManager::rowOfChannel(std::string_view table) const {
  for (const JsonView row : JsonView(*custDatas_)[table].items()) {
    if (std::ranges::count(row["channels"].get<std::vector<int>>(), channel_) > 0) return row;
  }
  return {};
}

}  // namespace sg::launch
