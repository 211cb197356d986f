#include <algorithm>

#include <fmt/format.h>

#include "reliability/ServerFaults.h"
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

}  // namespace
}  // namespace sg
