#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include <fmt/format.h>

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
    [](const testing::TestParamInfo<ListFetch>& info) { return info.param.message; });

}  // namespace
}  // namespace sg
