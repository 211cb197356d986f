/*
 * Checks the listeners that receive pushes from the server, without a real push being sent. A test
 * hands a name and data to the socket client's push dispatcher, which passes them to the listeners
 * registered under that name. A listener stores the data as its model and then runs its callback,
 * all before the push call returns. Listeners can stand alone or belong to a manager, which can
 * silence its own together.
 */
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/models/ManagerBase.h"
#include "app/models/ManagerRegistry.h"
#include "app/network/SocketClient.h"
#include "app/network/publish/achievement/PublishAchievement.h"
#include "app/network/publish/activity/PublishActivityAddCount.h"
#include "app/network/publish/marquee/PublishMarqueeInfo.h"
#include "app/network/publish/task/PublishTask.h"
#include "app/network/publish/title/PublishTitle.h"
#include "app/network/publish/user/PublishUserGold.h"
#include "app/network/publish/user/PublishUserItems.h"
#include "app/network/publish/vip/PublishVipPointChange.h"
#include "support/Journey.h"

namespace sg {
namespace {

/// Every push goes the way the socket client would announce one: its data under "data" of the message.
class Publish : public Journey {
 protected:
  void SetUp() override { player.start(); }

  // Enters at the dispatcher, past the connection, so the data given here is what the listeners
  // get as their model.
  static void push(const std::string& name, const Json& msg) {
    gSocketClient->pushes().request_from_server(name, msg);
  }

  /// The pushes that reached each listener's callback, by the listener's name.
  std::vector<std::string> heard;
  // The callback keeps a pointer to the fixture, so a listener must not outlive it. The ones in
  // these tests are local to the test body or silenced within it.
  PublishBase::Callback record() {
    return [this](PublishBase& listener) { heard.push_back(listener.getName()); };
  }
};

// Returns the base type, which lets listeners of different classes share one table of cases.
template <class Listener>
std::unique_ptr<PublishBase> make(PublishBase::Callback callback) {
  return std::make_unique<Listener>(std::move(callback));
}

TEST_F(Publish, EachListenerHearsOnlyItsOwnPushByDefault) {
  const struct {
    std::unique_ptr<PublishBase> listener;
    const char* name;
  } cases[] = {
      {make<PublishAchievement>(record()), "on_usr_achievement"},
      {make<PublishActivityAddCount>(record()), "on_activity_add"},
      {make<PublishMarqueeInfo>(record()), "on_sys_marquee_info"},
      {make<PublishTask>(record()), "on_usr_task"},
      {make<PublishTitle>(record()), "on_title"},
      {make<PublishUserGold>(record()), "on_user_gold"},
      {make<PublishUserItems>(record()), "on_user_items"},
      {make<PublishVipPointChange>(record()), "on_usr_vip"},
  };
  int count = 0;
  // Every push carries its own count, from 1 to 8, so a model filled by another listener's push
  // would hold the wrong number.
  for (const auto& [listener, name] : cases) {
    EXPECT_EQ(listener->getName(), name);
    push(name, {{"count", ++count}});
  }
  // None of the listeners has this name, so no model may change to 99.
  push("on_user_levelup", {{"count", 99}});

  // The models are compared in a second pass, after all pushes are done; checking inside the first
  // loop would miss a later push overwriting an earlier model.
  count = 0;
  for (const auto& [listener, name] : cases) {
    EXPECT_EQ(listener->getResponseModel().copy(), Json({{"count", ++count}})) << name;
  }
  EXPECT_THAT(heard,
              testing::ElementsAre("on_usr_achievement", "on_activity_add", "on_sys_marquee_info",
                                   "on_usr_task", "on_title", "on_user_gold", "on_user_items", "on_usr_vip"));
}

TEST_F(Publish, APushWithoutDataLeavesOnlyTheMarqueeATable) {
  PublishMarqueeInfo marquee(record());
  PublishUserGold gold(record());
  push("on_sys_marquee_info", {"甲", "乙"});
  push("on_user_gold", 5);
  EXPECT_EQ(marquee.getResponseModel().copy(), Json({"甲", "乙"}));
  EXPECT_EQ(gold.getResponseModel().get<int>(), 5);

  // A push may come without data.
  push("on_sys_marquee_info", {});
  push("on_user_gold", {});
  // The marquee turns missing data into an empty object, while the gold listener's model becomes
  // absent instead of keeping the 5. Both callbacks still run, which makes four calls in all.
  EXPECT_EQ(marquee.getResponseModel().copy(), Json::object());
  EXPECT_FALSE(gold.getResponseModel().present());
  EXPECT_EQ(heard.size(), 4);
}

// A listener with no callback ignores the push altogether and does not even store the model. A
// name passed to the constructor replaces the default one, so the first push here reaches no
// callback.
TEST_F(Publish, WithoutACallbackAPushIsDroppedAndAGivenNameIsListenedTo) {
  PublishTask silent;
  PublishTask renamed(record(), "on_usr_task_v2");
  push("on_usr_task", {{"id", 3}});
  EXPECT_FALSE(silent.getResponseModel().present());
  EXPECT_FALSE(silent.getCallback());
  EXPECT_THAT(heard, testing::IsEmpty());

  push("on_usr_task_v2", {{"id", 4}});
  EXPECT_EQ(renamed.getResponseModel()["id"].get<int>(), 4);
  EXPECT_THAT(heard, testing::ElementsAre("on_usr_task_v2"));
}

// Reading the model inside the callback must give the value of the current push. If the callback
// ran before the model was stored, the second call would see 1 again.
TEST_F(Publish, TheCallbackFindsTheNewModelAlready) {
  std::vector<int> seen;
  PublishUserItems items(
      [&](PublishBase& listener) { seen.push_back(listener.getResponseModel().get<int>()); });
  push("on_user_items", 1);
  push("on_user_items", 2);
  EXPECT_THAT(seen, testing::ElementsAre(1, 2));
}

/// A manager that listens for the player's gold, as the older servers pushed it.
struct GoldWatcher : ManagerBase {
  std::vector<double> golds;

  void initPublishListener() override {
    // The manager's array owns the listener, so the listener's captured pointer to the manager
    // stays valid as long as it is used.
    publisherArr_.push_back(std::make_unique<PublishUserGold>(
        [this](PublishBase& listener) { golds.push_back(listener.getResponseModel().get<double>()); }));
  }
};

TEST_F(Publish, AManagerSilencesItsOwnListenersAndAClearedOneHearsNoMore) {
  PublishUserGold own(record());
  GoldWatcher& watcher = gMgr->getManager<GoldWatcher>();
  // Called by hand to register the listener. Registering twice would record the 7 two times.
  watcher.initPublishListener();
  push("on_user_gold", 7);
  // Silences the manager's listeners alone. The standalone one has the same push name and still
  // hears the 8.
  watcher.clearPublishListener();
  push("on_user_gold", 8);
  EXPECT_THAT(watcher.golds, testing::ElementsAre(7));
  EXPECT_THAT(heard, testing::ElementsAre("on_user_gold", "on_user_gold"));

  own.clearEventListener();
  push("on_user_gold", 9);
  EXPECT_EQ(heard.size(), 2);
  // Once cleared, the listener keeps its last model: the 9 neither runs the callback nor replaces
  // the 8.
  EXPECT_EQ(own.getResponseModel().get<int>(), 8);
}

}  // namespace
}  // namespace sg
