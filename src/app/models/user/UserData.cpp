/*
 * Converts the player's record to and from its saved JSON, and reads the server's replies into
 * separate structures. The save uses the member names as keys, while the replies use snake case,
 * so the two are parsed apart.
 */
#include "app/models/user/UserData.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace sg {
namespace {

/// Calls `field` with each stored name and its member.
void forEachField(auto& record, auto field) {
  // Loading and saving both walk this list, so a member missing from it would not survive a
  // restart.
  field("pid", record.pid);
  field("name", record.name);
  field("headId", record.headId);
  field("level", record.level);
  field("gold", record.gold);
  field("diamond", record.diamond);
  field("amount", record.amount);
  field("groupTag", record.groupTag);
  field("onceOpt", record.onceOpt);
  field("regTp", record.regTp);
  field("logoutTp", record.logoutTp);
  field("loginDay", record.loginDay);
  field("signTotal", record.signTotal);
  field("adTotal", record.adTotal);
  field("rdTotal", record.rdTotal);
  field("newRdGotFlag", record.newRdGotFlag);
}

}  // namespace

UserData UserData::fromJson(JsonView json) {
  // The default of 0 is cleared first, so that a save without regTp reads as absent.
  UserData record{.regTp = std::nullopt};
  forEachField(record, [&](const char* key, auto& member) { json[key].readInto(member); });
  return record;
}

Json UserData::toJson() const {
  Json json;
  forEachField(*this, [&](const char* key, const auto& member) {
    // Members that are optional are picked out at compile time; an empty one gets no key and is
    // absent again after loading.
    if constexpr (requires { member.has_value(); }) {
      if (member) json[key] = *member;
    } else {
      json[key] = member;
    }
  });
  return json;
}

UserProperties UserProperties::fromJson(JsonView json) {
  // A key that the reply lacks stays absent and so leaves the record's value alone, where a
  // default of 0 would wipe a balance.
  return {.gold = json["gold"].as<double>(),
          .amount = json["amount"].as<int64_t>(),
          .diamond = json["diamond"].as<int64_t>(),
          .signTotal = json["sign_total"].as<int>(),
          .adTotal = json["ad_total"].as<int>(),
          .level = json["level"].as<int>()};
}

PlayerPart PlayerPart::fromJson(JsonView json) {
  // The head and the level are at least 1, even if the server sends 0.
  return {.pid = json["pid"].get<int64_t>(),
          .name = json["name"].text(),
          .headId = std::max(json["head_id"].get(1), 1),
          .level = std::max(json["level"].get(1), 1),
          .amount = json["amount"].get<int64_t>(),
          .diamond = json["diamond"].get<int64_t>(),
          .groupTag = json["group_tag"].text("a"),
          .phone = json["phone"].as<std::string>(),
          .regTp = json["reg_tp"].as<int64_t>(),
          .logoutTp = json["logout_tp"].get<int64_t>(),
          .loginDayTotal = json["login_day_total"].as<int>(),
          .adTotal = json["ad_total"].get(0),
          .addAmountTotal = json["add_amount_total"].get<int64_t>(),
          .newAmountFlag = json["new_amount_flag"].as<int>(),
          .idCard = json["id_card"].text()};
}

}  // namespace sg
