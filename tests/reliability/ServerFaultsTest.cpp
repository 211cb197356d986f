#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/views/AlertRootLayer.h"
#include "app/views/alert/cashout/CashoutPopups.h"
#include "reliability/ServerFaults.h"
#include "server/Server.h"
#include "server/game/GameServer.h"
#include "server/game/Handlers.h"

namespace sg {
namespace {

using Case = std::tuple<Road, Fault>;

}  // namespace

void PrintTo(const Road& road, std::ostream* out) {
  *out << road.message;
}

namespace {

std::vector<Road> allRoads() {
  std::vector<Road> roads;
  for (const auto& feature : {accountRoads, redPacketRoads, cashoutRoads, dailyRoads, socialRoads}) {
    std::ranges::move(feature(), std::back_inserter(roads));
  }
  return roads;
}

TEST(EveryMessage, HasOneRoad) {
  std::vector<std::string> messages = server::allFeatures().messages();
  messages.insert(messages.end(), {"Auth", "Reconnect", std::string(server::kFetchData)});
  std::vector<std::string> roads;
  std::ranges::transform(allRoads(), std::back_inserter(roads), &Road::message);
  std::ranges::sort(messages);
  std::ranges::sort(roads);
  EXPECT_EQ(roads, messages);
}

class EveryReply : public ServerFaults, public testing::WithParamInterface<Case> {};

TEST_P(EveryReply, GoesWrongWithoutACrashADeadEndOrASecondPayment) {
  sweep(std::get<0>(GetParam()), std::get<1>(GetParam()));
}

std::string caseName(const testing::TestParamInfo<Case>& info) {
  return fmt::format("{}_{}", std::get<0>(info.param).message, nameOf(std::get<1>(info.param)));
}

const auto kFaults = testing::Values(Fault::Refusal, Fault::MissingFields, Fault::WrongTypes, Fault::Silence,
                                     Fault::LoggedInElsewhere);

INSTANTIATE_TEST_SUITE_P(Account, EveryReply, testing::Combine(testing::ValuesIn(accountRoads()), kFaults),
                         caseName);
INSTANTIATE_TEST_SUITE_P(RedPackets, EveryReply,
                         testing::Combine(testing::ValuesIn(redPacketRoads()), kFaults), caseName);
INSTANTIATE_TEST_SUITE_P(Cashout, EveryReply, testing::Combine(testing::ValuesIn(cashoutRoads()), kFaults),
                         caseName);
INSTANTIATE_TEST_SUITE_P(Daily, EveryReply, testing::Combine(testing::ValuesIn(dailyRoads()), kFaults),
                         caseName);
INSTANTIATE_TEST_SUITE_P(Social, EveryReply, testing::Combine(testing::ValuesIn(socialRoads()), kFaults),
                         caseName);

/// Names a case of a list's fetch by its message.
template <typename List>
std::string byMessage(const testing::TestParamInfo<List>& info) {
  return info.param.message;
}

/// A fetch of a list, and what the game says when it fails.
struct ListFetch {
  std::string message;
  std::string said;

  friend void PrintTo(const ListFetch& fetch, std::ostream* out) { *out << fetch.message; }
};

class AListReply : public ServerFaults, public testing::WithParamInterface<ListFetch> {};

// A success without its list, or with a text where the list should be, is no empty list: the game says that
// the fetch failed, as it does for a refusal.
TEST_P(AListReply, OfAnotherShapeIsAFailureSaidAloud) {
  const ListFetch& fetch = GetParam();
  const std::vector<Road> roads = allRoads();
  const auto road = std::ranges::find(roads, fetch.message, &Road::message);
  ASSERT_NE(road, roads.end());
  player.startPlaying([&](server::Server& host) {
    asVeteran(road->veteran)(host);
    if (road->record) host.game().editPlayer(road->record);
  });
  for (const std::string data :
       {"{}", R"({"total_list": "x", "rc_task_rws": "x", "tasks": "x", "re_box_ids": "x",
                                        "child_list": "x", "opts": "x", "orders": "x", "task_total_list": "x",
                                        "mails": "x"})"}) {
    SCOPED_TRACE(data);
    if (road->open) road->open(*this);
    faults().forgetRequests();
    faults().add({.message = fetch.message, .data = data, .times = 1});
    road->send(*this);
    ASSERT_NO_THROW(player.until("text:" + fetch.said));
    EXPECT_EQ(faults().countRequests(fetch.message), 1);
    goHome();
    // Until a minute has passed, some fetches keep to their last answer.
    player.wait(61);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Fetches, AListReply,
    testing::Values(ListFetch{"FetchDailyTaskData", "每日任务数据获取失败(code=299)"},
                    ListFetch{"FetchInviteData", "网络处理异常，请稍后再试(code=299)"},
                    ListFetch{"FetchInviteTaskData", "网络处理异常，请稍后再试(code=299)"},
                    ListFetch{"FetchInviteChildList", "好友数据获取失败(code=299)"},
                    ListFetch{"FetchWithdrawData", "获取红包数据失败(code=299)"},
                    ListFetch{"FetchWithdrawOrders", "获取提现记录失败(code=299)"},
                    ListFetch{"FetchWdActivityData", "拉取无门槛红包数据获取失败(code=299)"},
                    ListFetch{"FetchMails", "邮件获取失败，请稍后再试"}),
    byMessage<ListFetch>);

/// A list that the player opens, what it says while its fetch is on its way, and what it says once it failed.
struct ListScreen {
  std::string message;
  std::function<void(Player&)> open;
  std::string loading;
  std::string failed;
  /// A success that no reader can take: a name that holds half of a surrogate pair.
  std::string unreadable;

  friend void PrintTo(const ListScreen& list, std::ostream* out) { *out << list.message; }
};

class AFailedList : public ServerFaults, public testing::WithParamInterface<ListScreen> {};

// Refused, answered with what cannot be read, or lost with the socket, the fetch has failed: 8 s later the
// list still says so, and not that it is on its way.
TEST_P(AFailedList, SaysSoAndNotThatItIsLoading) {
  const ListScreen& list = GetParam();
  player.startPlaying(asVeteran({.guns = {26, 20}, .diamonds = 1000, .amount = 350, .stage = 5}));
  const server::GameFault fetchFaults[] = {
      {.message = list.message, .code = 500, .times = 1},
      {.message = list.message,
       .effect = server::GameFault::Effect::RawBody,
       .data = list.unreadable,
       .times = 1},
      {.message = list.message, .effect = server::GameFault::Effect::DropSocket, .times = 1}};
  for (const server::GameFault& fault : fetchFaults) {
    const auto effect = static_cast<int>(fault.effect);
    SCOPED_TRACE(effect);
    faults().add(fault);
    list.open(player);
    player.wait(8);
    player.snapshot(fmt::format("list-failed-{}-{}", list.message, effect));
    EXPECT_TRUE(player.reads(list.failed));
    EXPECT_FALSE(player.reads(list.loading));
    goHome();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Lists, AFailedList,
    testing::Values(
        ListScreen{"FetchWithdrawOrders",
                   [](Player& player) {
                     alertRoot().cashout().showHongzuanAlert();
                     player.press("HongzuanAlertLayer/btnTXHis");
                   },
                   "提现记录获取中", "获取提现记录失败",
                   R"({"E": 0, "D": {"orders": [{"id": "\ud800", "amount": 30, "tp": 1}]}})"},
        ListScreen{"FetchInviteChildList",
                   [](Player& player) {
                     player.pressInMenu("btnInvite");
                     player.press("ShareAlertLayer/btnTab3");
                   },
                   "正在加载更多好友", "好友数据获取失败",
                   R"({"E": 0, "D": {"child_list": [{"idx": 1, "name": "\ud800", "level": 3}]}})"},
        ListScreen{"FetchMails", [](Player& player) { player.pressInMenu("btnMail"); }, "邮件获取中",
                   "邮件获取失败", R"({"E": 0, "D": {"mails": [{"id": 1, "title": "\ud800"}]}})"}),
    byMessage<ListScreen>);

// The no-threshold activity's model says nothing of a failed fetch, and its tasks show what it had: the
// screen says that the fetch failed.
TEST_F(ServerFaults, TheNoThresholdActivitySaysThatItsFetchFailed) {
  player.startPlaying(asVeteran({.guns = {26, 20}, .diamonds = 1000, .amount = 350, .stage = 5}));
  const server::GameFault fetchFaults[] = {
      {.message = "FetchTaskFreeData", .code = 500, .times = 1},
      {.message = "FetchTaskFreeData",
       .effect = server::GameFault::Effect::RawBody,
       .data = R"({"E": 0, "D": {"free_task_list": [{"group": "\ud800"}]}})",
       .times = 1}};
  for (const server::GameFault& fault : fetchFaults) {
    faults().add(fault);
    ASSERT_TRUE(alertRoot().cashout().showHongzuanWumkexAlert());
    EXPECT_NO_THROW(player.until(fault.code == 500 ? "text:活动数据获取失败(code=500)"
                                                   : "text:活动数据获取失败(code=299)"));
    goHome();
  }
}

}  // namespace
}  // namespace sg
