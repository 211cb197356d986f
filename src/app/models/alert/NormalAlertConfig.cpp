/*
 * Turns one JSON row into a popup record; a flag is set only when its number is exactly 1.
 */
#include "app/models/alert/NormalAlertConfig.h"

namespace sg {

NormalAlertConfig NormalAlertConfig::fromJson(JsonView json) {
  NormalAlertConfig config{.id = json["id"].as<AlertId>(),
                           .titleImg = json["titleImg"].text(),
                           .leftBtnIcon = json["leftBtnIcon"].text(),
                           .rightBtnIcon = json["rightBtnIcon"].text(),
                           .needCloseBtn = json["needCloseBtn"].as<int>() == 1,
                           .enableBack = json["enableBack"].as<int>() == 1,
                           .enableOutside = json["enableOutside"].as<int>() == 1,
                           .addInfo = json["addInfo"].as<std::string>()};
  // Read into the member itself, so a row without a message or an alignment keeps the defaults
  // declared in the struct.
  json["msg"].readInto(config.msg);
  json["alignment"].readInto(config.alignment);
  return config;
}

}  // namespace sg
