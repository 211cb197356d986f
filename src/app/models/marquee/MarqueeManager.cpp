/*
 * Polls the server for announcement lines and keeps them in queues until getMessage takes them
 * out. The poll runs only when all the queues are empty, so client lines, which getMessage never
 * returns, delay it until their own timer has dropped them. Replies and locally supplied records
 * pass through the same adding methods, which announce what they were given.
 */
#include "app/models/marquee/MarqueeManager.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/models/ManagerRegistry.h"
#include "app/network/HttpClient.h"
#include "app/utils/TextTemplate.h"
#include "engine/base/Strings.h"

namespace sg {
namespace {

constexpr double kPollPeriod = 300;
constexpr double kClientLineLife = 60;
constexpr size_t kLinesInAPortion = 3;
constexpr std::string_view kLineGap = "\u3000\u3000\u3000\u3000\u3000";

std::vector<std::string> textOrList(JsonView json) {
  // A single text is accepted in place of a list and becomes a list of one.
  return json.isText() ? std::vector{json.text()} : json.get<std::vector<std::string>>();
}

}  // namespace

MarqueeInfo MarqueeInfo::fromJson(JsonView json) {
  return {.sys = textOrList(json["sys"]), .cashout = textOrList(json["cashout"])};
}

MarqueeManager& ManagerRegistry::getMarqueeManager() {
  return getManager<MarqueeManager>();
}

void MarqueeManager::init() {
  ManagerBase::init();
  handleMarquee_ = gScheduler->every(kPollPeriod, [this] {
    if (getMessageCount() == 0) requestMarqueeInfo();
  });
}

bool MarqueeManager::requestMarqueeInfo() {
  if (isRequestPending_) return false;
  hasRequested_ = true;
  // A request that could not be sent leaves the flag clear, so the next call may try again.
  isRequestPending_ = static_cast<bool>(HttpClient::sendPlayerServer(
      Json::object(), replyTo(&MarqueeManager::responseMarqueeInfo), "FetchPublicMsgList"));
  return isRequestPending_;
}

void MarqueeManager::responseMarqueeInfo(const Reply<MarqueeInfo>& reply) {
  // Cleared for failed replies too, or every later request would be refused.
  isRequestPending_ = false;
  if (reply.ok()) {
    addSysInfo(reply.data->sys);
    addInfo(reply.data->cashout);
  }
  sendMsg(kResponseMarqueeInfo, reply);
}

std::optional<std::string> MarqueeManager::getMessage() {
  std::vector<std::string> lines;
  // The limit of three spans both queues: two announcements and four cash-outs give two and one,
  // leaving three cash-outs for later calls.
  for (auto* queue : {&sysContentArr_, &contentArr_}) {
    for (; !queue->empty() && lines.size() < kLinesInAPortion; queue->pop_front())
      lines.push_back(queue->front());
  }
  if (lines.empty()) return std::nullopt;
  return join(lines, kLineGap);
}

size_t MarqueeManager::getMessageCount() const {
  return sysContentArr_.size() + contentArr_.size() + clientContentArr_.size();
}

void MarqueeManager::addInfo(const std::vector<std::string>& records) {
  for (const std::string& record : records) {
    // Escaped before the template adds its own tags, so markup in a player's name is not read as
    // markup. "Ann|12|50" becomes a line naming Ann, level 12 and 50 yuan.
    const std::vector<std::string> fields = split(escapeMarkup(record), "|");
    if (fields.size() < 3) continue;
    contentArr_.push_back(fmt::format(
        "恭喜<div1 fontcolor=#00ff00>{}</div1>升级到{}级，兑换了<div1 fontcolor=#ff245d>{}元</div1>红包",
        fields[0], fields[1], fields[2]));
  }
  // Carries the records as received, including those dropped above.
  sendMsg(kEventSetMarqueeInfo, records);
}

void MarqueeManager::addSysInfo(const std::vector<std::string>& lines) {
  sysContentArr_.insert(sysContentArr_.end(), lines.begin(), lines.end());
  sendMsg(kEventSetMarqueeInfo, lines);
}

void MarqueeManager::addClientInfo(const std::vector<std::string>& lines) {
  clientContentArr_.insert(clientContentArr_.end(), lines.begin(), lines.end());
  // One timer serves all the lines, dropping the oldest at each tick: three added together to an
  // idle queue go after 60, 120 and 180 seconds, and the tick at 240 finds none and stops the
  // timer.
  if (!handleClientMarquee_.active()) {
    handleClientMarquee_ = gScheduler->every(kClientLineLife, [this] { dropClientLine(); });
  }
  sendMsg(kEventSetMarqueeInfo, lines);
}

void MarqueeManager::dropClientLine() {
  if (clientContentArr_.empty()) {
    handleClientMarquee_.cancel();
  } else {
    clientContentArr_.pop_front();
  }
}

void MarqueeManager::updateMarqueeInfo(std::vector<std::string> records) {
  // Has to come before the records are moved into the event.
  addInfo(records);
  sendMsg(kResponseMarqueeInfo, {.code = NetCode::OK, .data = MarqueeInfo{.cashout = std::move(records)}});
}

std::optional<std::string> MarqueeManager::getClientMarqueeInfoById(int id) {
  for (const JsonView row : gMgr->getConfigs("MarqueeRealConfig").items()) {
    // A row without a readable id matches nothing, not even 0.
    if (row["id"].as<int>() == id) return row["format"].text();
  }
  return std::nullopt;
}

}  // namespace sg
