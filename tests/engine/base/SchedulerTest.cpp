/*
 * Advances a scheduler of its own by fixed frames and checks when and in which order timers fire.
 * Callbacks append letters to a shared string. A timer lives as long as its handle, so the tests
 * keep handles in variables even where they don't use them.
 */
#include <stdexcept>

#include <gmock/gmock.h>

#include "engine/base/Diagnostics.h"
#include "engine/base/Scheduler.h"

namespace sg {
namespace {

class SchedulerTest : public testing::Test {
 protected:
  void frames(int count) {
    for (int i = 0; i < count; ++i) scheduler.advance(kFrameTime);
  }

  Scheduler scheduler;
  std::string fired;
};

TEST_F(SchedulerTest, TimersDueTogetherFireInCreationOrderAndNeverInline) {
  Timer inner;
  // 0.03 s is just under a frame, so both timers are due in the first one. The earlier created
  // fires first, though the other was due sooner, and the one made inside the callback waits a
  // frame.
  const Timer first = scheduler.after(0.03, [&] {
    fired += 'a';
    inner = scheduler.after(0, [&] { fired += 'c'; });
  });
  const Timer second = scheduler.after(0, [&] { fired += 'b'; });
  EXPECT_EQ(fired, "");
  frames(1);
  EXPECT_EQ(fired, "ab");
  frames(5);
  EXPECT_EQ(fired, "abc");
  EXPECT_EQ(scheduler.timerCount(), 0);
}

TEST_F(SchedulerTest, ARepeatingTimerDoesNotDrift) {
  int ticks = 0;
  const Timer timer = scheduler.every(1, [&] { ++ticks; });
  // One frame short of an hour the last tick must still be missing; an error adding up over
  // 108,000 frames would move it.
  frames(30 * 3600 - 1);
  EXPECT_EQ(ticks, 3599);
  frames(1);
  EXPECT_EQ(ticks, 3600);
}

TEST_F(SchedulerTest, ACallbackMayReplaceItsOwnTimerAndDropAnother) {
  Timer own;
  Timer other;
  own = scheduler.every(0, [&] {
    // Assigning here gives up the timer whose callback is running, and the callback still uses its
    // captures afterwards. The dropped timer was due in this same frame and must not fire.
    own = scheduler.after(0, [&] { fired += 'b'; });
    other = {};
    fired += 'a';
  });
  other = scheduler.after(0, [&] { fired += 'x'; });
  frames(4);
  EXPECT_EQ(fired, "ab");
  EXPECT_FALSE(own.active());
}

TEST_F(SchedulerTest, AnExceptionIsReportedAndTheFrameGoesOn) {
  Diagnostics diagnostics;
  diagnostics.setErrorHandler([](const std::string&) {});
  const Timer broken = scheduler.after(0, [] { throw std::runtime_error("broken"); });
  const Timer sound = scheduler.after(0, [&] { fired += 'a'; });
  frames(1);
  EXPECT_THAT(diagnostics.errors(), testing::ElementsAre("broken"));
  EXPECT_EQ(fired, "a");
}

}  // namespace
}  // namespace sg
