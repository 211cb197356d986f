/*
 * Reads the rows of the customisation data from JSON into plain structs, one fromJson for each
 * struct. Lists of structs, such as an offer's awards, are requested by their element type instead
 * of being looped over here. Texts that may be left out pass through unlessEmpty, so callers test
 * for presence and not for emptiness.
 */
#include "launch/models/CustDatas.h"

#include <nlohmann/json.hpp>

namespace sg::launch {
namespace {

// Makes an empty text count the same as an absent one.
std::optional<std::string> unlessEmpty(std::string text) {
  return text.empty() ? std::nullopt : std::optional(std::move(text));
}

}  // namespace

UpdateAward UpdateAward::fromJson(JsonView json) {
  return {.id = json["id"].get<int>(), .count = json["count"].text()};
}

UpdateOffer UpdateOffer::fromJson(JsonView json) {
  // The award list is JSON written inside a text field, so it needs a parse of its own before its
  // rows can be read.
  const Json award = parseJson(json["newAppAward"].text());
  return {.minVer = json["min_ver"].text(),
          .maxVer = json["max_ver"].text(),
          .newVer = json["new_ver"].as<std::string>(),
          .newUrl = json["new_url"].text(),
          .newInfo = json["new_info"].text(),
          .newAppMd5 = json["newAppMd5"].text(),
          .newAppSize = json["newAppSize"].get(0.0),
          .newAppAward = JsonView(award).as<std::vector<UpdateAward>>(),
          .newAppBanner = unlessEmpty(json["newAppBanner"].text()),
          .newAppContent = unlessEmpty(json["newAppContent"].text())};
}

// The fallback for the time is taken from a default OwnAd, which keeps the 5 seconds defined in
// one place, the struct.
OwnAd OwnAd::fromJson(JsonView json) {
  return {.pic = unlessEmpty(json["pic"].text()),
          .video = unlessEmpty(json["video"].text()),
          .time = json["time"].get(OwnAd{}.time),
          .url = json["url"].text(),
          .nxtVideo = unlessEmpty(json["nxtVideo"].text())};
}

SdkConfig SdkConfig::fromJson(JsonView json) {
  return {.id = json["id"].text(),
          .sdkId = json["sdk_id"].as<int>(),
          .videoId = json["video_id"].text(),
          .taskId = json["task_id"].get<int>(),
          .coolTime = json["cool_time"].get<int64_t>(),
          .appDatas = json["appDatas"].get<std::vector<OwnAd>>()};
}

OnOffRow OnOffRow::fromJson(JsonView json) {
  OnOffRow row{.id = json["id"].get<int>(),
               .type = json["type"].get<int>(),
               .vers = json["vers"].get<std::vector<std::string>>()};
  // A channel written as text names none.
  for (const JsonView channel : json["channels"].items()) {
    // The type is tested before reading, so [101, "102", 103] keeps 101 and 103, and "102" is
    // dropped instead of being converted.
    if (channel.copy().is_number()) row.channels.push_back(channel.get<int>());
  }
  return row;
}

}  // namespace sg::launch
