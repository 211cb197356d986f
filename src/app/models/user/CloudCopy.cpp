#include "app/models/user/CloudCopy.h"

#include <nlohmann/json.hpp>

#include "app/models/user/UserManager.h"
#include "app/utils/XKTime.h"

namespace sg {
namespace {

constexpr StoreKey<int64_t> kUploadSuccessTp{"uploadsuccesstp"};

}  // namespace

TrainAttrData TrainAttrData::fromJson(JsonView json) {
  return {.id = json["id"].get(0), .curLv = json["cur_lv"].get(1), .state = json["state"].get(0)};
}

Json TrainAttrData::toJson() const {
  return {{"id", id}, {"cur_lv", curLv}, {"state", state}};
}

ClientExtData ClientExtData::fromJson(JsonView json) {
  return {.gold = json["gold"].as<double>(),
          .stageId = json["stage_id"].as<int>(),
          .gunList = json["gun_list"].text(),
          .train = json["train"].text(),
          .boughts = json["boughts"].text()};
}

bool CloudCopy::requestUpload() {
  if (isRestoreDue_) return false;
  return request("SyncClientExtData", {{"json_data", toJsonText(uploadForm())}}, &CloudCopy::responseUpload);
}

Json CloudCopy::uploadForm() const {
  Json form{{"gold", user_.getUserGold()}, {"level", user_.getUserData().level}, {"stage_id", 1}};
  // TODO(#6): from the game manager, stage_id = getMaxStageId(); gun_list = an array of {lv}, one for each of
  // getGunDatas() that is no red box; boughts = the JSON text of getGunBoughtDatas(). An empty one is left
  // out.

  Json train;
  for (const TrainAttrData& attribute : user_.getValueForKey(kTrainAttrDatas)) {
    train.push_back({{"id", attribute.id}, {"lv", attribute.curLv}});
  }
  if (!train.empty()) form["train"] = toJsonText(train);
  return form;
}

void CloudCopy::responseUpload(const Reply<>& reply) {
  if (reply.ok()) user_.setValueForKey(kUploadSuccessTp, XKTime::GetCurrentTime());
  sendMsg(kResponseUpload, reply);
}

bool CloudCopy::requestDownload() {
  isRestoreDue_ = true;
  return request<ClientExtData>("FetchClientExtData", {}, &CloudCopy::responseDownload);
}

void CloudCopy::responseDownload(const Reply<ClientExtData>& reply) {
  if (reply.ok()) {
    isRestoreDue_ = false;
    user_.updUserProperty({.gold = reply.data->gold});
    restoreTraining(reply.data->train);
    // TODO(#6): didDownloadComplete(*reply.data) of the game manager.
  }
  sendMsg(kResponseDownload, reply);
}

void CloudCopy::restoreTraining(const std::string& text) {
  const Json list = parseJson(text);
  if (!JsonView(list).isList()) return;

  std::vector<TrainAttrData> attributes;
  for (const JsonView entry : JsonView(list).items()) {
    attributes.push_back({.id = entry["id"].get(0), .curLv = entry["lv"].get(1)});
  }
  user_.setValueForKey(kTrainAttrDatas, attributes);
  // TODO(#6): initData() of the training manager.
}

}  // namespace sg
