/*
 * Checks how messages find their handlers and what happens when handlers change during delivery.
 */
#include <gmock/gmock.h>

#include "common/EventBus.h"

namespace sg {
namespace {

constexpr Event<int> kScored{"didScore"};

TEST(EventBus, MatchesNamesInAnyCaseAndKeepsOneHandlerForEachListener) {
  EventBus bus;
  Listener listener(bus);
  std::vector<int> heard;
  listener.regMsg(kScored, [&] { heard.push_back(-1); });
  // This replaces the handler above, so 7 is heard once and no -1; the 8 comes after unregMsg()
  // and is not heard.
  listener.regMsg(kScored, [&](int points) { heard.push_back(points); });

  bus.sendMsg(Event<int>{"DIDSCORE"}, 7);
  listener.unregMsg(kScored);
  bus.sendMsg(kScored, 8);

  EXPECT_THAT(heard, testing::ElementsAre(7));
  listener.regMsg(kScored, [] {});
  // The same name sent without its int is an error, not a silent miss.
  EXPECT_THROW(bus.sendMsg(Event<>{"didScore"}), std::logic_error);
}

TEST(EventBus, AHandlerMayDestroyListenersAndAddNewOnes) {
  EventBus bus;
  auto first = std::make_unique<Listener>(bus);
  auto second = std::make_unique<Listener>(bus);
  Listener late(bus);
  std::string heard;
  first->regMsg(kScored, [&] {
    // The running handler destroys its own listener, yet goes on using its captures, so the bus
    // must keep it alive until it returns. "second" is gone before its turn, and "late" first
    // hears the next message.
    first.reset();
    second.reset();
    late.regMsg(kScored, [&] { heard += "late "; });
    heard += "first ";
  });
  second->regMsg(kScored, [&] { heard += "second "; });

  bus.sendMsg(kScored, 1);
  bus.sendMsg(kScored, 2);

  EXPECT_EQ(heard, "first late ");
}

}  // namespace
}  // namespace sg
