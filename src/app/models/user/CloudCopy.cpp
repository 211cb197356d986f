/*
 * Sends the gold, level, stage, board, purchases and training to the server, and writes a
 * downloaded copy over the local state. One flag ties the two directions together: asking for a
 * download raises it, and uploads are refused until a download succeeds or the restore is
 * cancelled. Both replies are passed on as events, failures included.
 */
#include "app/models/user/CloudCopy.h"

#include <nlohmann/json.hpp>

#include "app/models/ManagerRegistry.h"
#include "app/models/game/GameManager.h"
#include "app/models/user/UserManager.h"
#include "app/utils/XKTime.h"
#include "common/store/GameState.h"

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
          .gunList = json["gun_list"].as<std::string>(),
          .train = json["train"].text(),
          .boughts = json["boughts"].text()};
}

bool CloudCopy::requestUpload() {
  if (isRestoreDue_) return false;
  // A login that finds the server's level above the saved board's restores the copy and ends the tutorial,
  // so the copy never goes ahead of the saves.
  GameState::flushAll();
  return request("SyncClientExtData", {{"json_data", toJsonText(uploadForm())}}, &CloudCopy::responseUpload);
}

Json CloudCopy::uploadForm() const {
  GameManager& game = gMgr->getGameManager();
  Json form{{"gold", user_.getUserGold()},
            {"level", user_.getUserData().level},
            {"stage_id", game.stages().getMaxStageId()}};
  for (const GunPtr& gun : game.board().getGunDatas(/*withoutRedBoxes=*/true))
    form["gun_list"].push_back({{"lv", gun->level}});
  if (const auto boughts = game.prices().getGunBoughtDatas(); !boughts.empty())
    form["boughts"] = toJsonText(toJson(boughts));

  // Json starts as null, which counts as empty and turns into an array at the first push_back, so
  // a player without training sends no "train" key.
  Json train;
  for (const TrainAttrData& attribute : user_.getValueForKey(kTrainAttrDatas)) {
    train.push_back({{"id", attribute.id}, {"lv", attribute.curLv}});
  }
  if (!train.empty()) form["train"] = toJsonText(train);
  return form;
}

void CloudCopy::responseUpload(const Reply<>& reply) {
  // Only a success moves the stored time, while listeners hear of every outcome.
  if (reply.ok()) user_.setValueForKey(kUploadSuccessTp, XKTime::GetCurrentTime());
  sendMsg(kResponseUpload, reply);
}

bool CloudCopy::requestDownload() {
  // Raised before the request goes out, so a failed download still blocks uploads.
  isRestoreDue_ = true;
  return request<ClientExtData>("FetchClientExtData", {}, &CloudCopy::responseDownload);
}

void CloudCopy::responseDownload(const Reply<ClientExtData>& reply) {
  if (reply.ok()) {
    isRestoreDue_ = false;
    user_.updUserProperty({.gold = reply.data->gold});
    restoreTraining(reply.data->train);
    GameManager& game = gMgr->getGameManager();
    game.didDownloadComplete(*reply.data);
    // A copy that falls short of its level would otherwise be restored at every login, over whatever was
    // played since.
    user_.updUserProperty({.level = game.board().getTopGunLevel()});
  }
  sendMsg(kResponseDownload, reply);
}

void CloudCopy::restoreTraining(const std::string& text) {
  const Json list = parseJson(text);
  // Text that isn't a list leaves the saved training as it is.
  if (!JsonView(list).isList()) return;

  std::vector<TrainAttrData> attributes;
  for (const JsonView entry : JsonView(list).items()) {
    // The copy names the level "lv", where the save has "cur_lv". The state isn't uploaded, so a
    // restored attribute starts again with state 0.
    attributes.push_back({.id = entry["id"].get(0), .curLv = entry["lv"].get(1)});
  }
  user_.setValueForKey(kTrainAttrDatas, attributes);
}

}  // namespace sg
