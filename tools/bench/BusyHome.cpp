/*
 * Brings the game to a crowded home screen and keeps it playable there. The launch is given a
 * function that fills the server's player record, so the login finds an advanced player; once the
 * home scene is reached, the moving parts are started through the game's managers. From then on
 * time passes in short slices, with popups closed in between so that they don't pile up over the
 * scene.
 */
#include "BusyHome.h"

#include <algorithm>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/controllers/ControllerBase.h"
#include "app/models/ManagerRegistry.h"
#include "app/models/advertisement/AdManager.h"
#include "app/models/advertisement/OnlineReward.h"
#include "app/models/game/GameManager.h"
#include "app/models/game/GameSpeedManager.h"
#include "app/utils/AppBase.h"
#include "app/utils/MsgManager.h"
#include "app/views/AlertRootLayer.h"
#include "driver/Screen.h"
#include "engine/scene/Node.h"
#include "server/Server.h"
#include "server/game/GameServer.h"
#include "server/game/features/CloudCopyState.h"
#include "server/game/features/MailState.h"
#include "server/game/features/RedBoxState.h"

namespace sg::tools {
namespace {

/// Ten in the morning, so that no midnight falls inside a measurement.
constexpr int64_t kStartTime = 1772416800;
// Bounds the closing loop, so that a popup that won't close, or one that keeps coming back, can't
// hang the run.
constexpr int kMostPopupsInARow = 12;

/// What the operators of a live game write to a player: emoji in the titles and the texts of its letters. The
/// welcome letter came long ago, and its gift was taken.
void writeLetters(std::vector<server::Mail>& mails) {
  // The letters already there are marked and backdated before the new ones are added, so the new
  // ones keep their own times and status.
  constexpr int64_t kDay = 86400;
  for (server::Mail& mail : mails) {
    mail.status = server::Mail::Status::Claimed;
    mail.tp = kStartTime - 40 * kDay;
  }
  // A letter's id is one more than the last one's, or 1 in an empty mailbox, which keeps ids
  // distinct as long as the list is in ascending order.
  const auto send = [&mails](server::Mail mail) {
    mail.id = mails.empty() ? 1 : mails.back().id + 1;
    mails.push_back(std::move(mail));
  };
  send({.kind = 2,
        .title = "🔥双倍红包周末🧧",
        .content = "本周末看视频领<div "
                   "fontcolor=#dd2f36>双倍红包</div>🧧🧧，好友一起来更划算👭！\n"
                   "活动时间有限，快来参加吧🚀",
        .tp = kStartTime - kDay});
  send({.kind = 1,
        .title = "🎉维护补偿🎁",
        .content = "亲爱的神枪手😀：\n服务器维护已经结束，感谢您的耐心等待🙏！\n"
                   "补偿的<div fontcolor=#dd2f36>💎钻石</div>和💰金币已随信附上，祝您百发百中🔫🎯！",
        .tp = kStartTime - 3600,
        .attachment = {{.id = server::Reward::kDiamonds, .count = 50}}});
}

/// The record of a player far into the game, which the login restores from the cloud copy.
void rememberBusyPlayer(server::Server& host) {
  // One entry per gun. The highest, 58, also becomes the player's level, so the two can't disagree
  // when the list is edited.
  const std::vector<int> levels{58, 52, 41, 35, 29, 24, 17, 12, 8, 3, 3, 47, 55, 20};
  Json guns = Json::array();
  for (const int level : levels) guns.push_back({{"lv", level}});
  host.game().editPlayer([&](server::Player& record) {
    record.level = std::ranges::max(levels);
    record.diamond = 260;
    record.amount = 350;
    record.newAmountFlag = 1;
    record.state<server::RedBoxState>().owned = 1;
    auto& copy = record.state<server::CloudCopyState>();
    copy.gold = 1.23e22;
    copy.stageId = 283;
    copy.gunList = toJsonText(guns);
    writeLetters(record.state<server::MailState>().mails);
  });
}

// Without an app or a controller there is no popup to count, so this answers false instead of
// reading through null.
bool hasPopup() {
  return app && app->getController() && app->getController()->getAlertCount() > 0;
}

}  // namespace

// The driver is handed desktop_, which therefore has to be declared before it in the class.
BusyHome::BusyHome(const std::filesystem::path& dataFolder)
    : driver_({.game = {.dataFolder = dataFolder, .windowSize = PixelSize{720, 1280}}, .now = kStartTime},
              desktop_) {}

// The managers are used only after the home scene has been reached. The closing second of play
// lets what was started get under way and closes popups that it raised.
void BusyHome::start() {
  driver_.launch(rememberBusyPlayer);
  driver_.until("HomeScene");
  dismissPopups();
  gMgr->getSpeedCtrlManager().startAttachSpeedAction();
  gMgr->getAdManager().autoMerge().startAutoMerge();
  sendMsg(kEventOnlineReward);
  gMgr->getGameManager().airdrops().checkAndLandEgg();
  play(1);
}

void BusyHome::dismissPopups() {
  for (int closed = 0; hasPopup() && closed < kMostPopupsInARow; ++closed) {
    // The popup is held and its button's path built before going back, because it may have left
    // the list by the time it is asked whether it is hiding.
    const auto popup = shared(alertRoot().getAlertArr().back());
    const std::string close = popup->getClassName() + std::string("/btnClose");
    driver_.back();
    driver_.step();
    // The close button is tapped only if going back had no effect on the popup and the button is
    // on screen.
    if (!popup->getHiding() && screen::find(close)) driver_.tap(close);
    driver_.wait(0.25);
  }
}

// A call with 2.5 waits 1, 1 and 0.5 seconds. Closing popups takes time of its own on top, at
// least a quarter of a second each.
void BusyHome::play(double seconds) {
  for (double left = seconds; left > 0; left -= 1) {
    driver_.wait(std::min(left, 1.0));
    dismissPopups();
  }
}

}  // namespace sg::tools
