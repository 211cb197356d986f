/*
 * Checks what passes between the launcher and the native side, played by a fake whose callbacks
 * and answers the tests set. One test sends an event through a callback defined before the
 * launcher started, the other compares the advertising ids by platform.
 */
#include <optional>
#include <string>
#include <vector>

#include "LaunchFixture.h"
#include "launch/bridge/LaunchAppMiddleManager.h"
#include "launch/bridge/UpdateEvents.h"
#include "launch/utils/LaunchMsgManager.h"

namespace sg::launch {
namespace {

using std::nullopt;
using testing::ElementsAre;

using LaunchBridge = LaunchFixture;

TEST_F(LaunchBridge, AnEventCallBackThatIsAlreadyDefinedStaysInPlace) {
  std::vector<std::string> heard;
  native.setCallback("Event_callBack", [&heard](const std::string& text) { heard.push_back(text); });
  start();
  // Called only so that the manager surely exists before the event is sent.
  gLaunchMgr->getAppMiddleManager();
  {
    int finished = 0;
    LaunchListener listener;
    listener.regLaunchMsg(kMiddleDownloadFinished, [&finished] { ++finished; });
    native.invokeCallback("Event_callBack", "update.downloadFinished|1");
    play(0.1);
    EXPECT_THAT(heard, ElementsAre("update.downloadFinished|1"));
    // The event reached the earlier callback alone; had the launcher put its own in place, this
    // would be 1.
    EXPECT_EQ(finished, 0);
  }

  // Ending the launcher must not remove a callback that it did not set.
  launcher.reset();
  EXPECT_TRUE(native.invokeCallback("Event_callBack", "still there"));
  EXPECT_EQ(heard.size(), 2U);
}

TEST_F(LaunchBridge, OnlyTheDesktopHasAListOfAdvertisingNetworksOfItsOwn) {
  const struct {
    Platform platform;
    std::optional<std::string> nativeAnswer;
    std::optional<std::string> ids;
  } cases[] = {
      {Platform::Linux, nullopt, "1,2,3,4,5,6,7,8,9,99"},
      {Platform::Android, nullopt, nullopt},
      {Platform::Android, "3,5", "3,5"},
      {Platform::Ios, nullopt, nullopt},
      {Platform::Ios, "7", "7"},
  };
  for (const auto& [platformOfCase, nativeAnswer, ids] : cases) {
    platform = platformOfCase;
    // An answer left from the previous row would hide the case in which the native side has none.
    native.answers.clear();
    if (nativeAnswer) native.answers["ad_getSurportSdkIds"] = *nativeAnswer;
    start();
    EXPECT_EQ(gLaunchMgr->getAppMiddleManager().ad_getSurportSdkIds(), ids)
        << static_cast<int>(platformOfCase) << " " << nativeAnswer.value_or("failing");
  }
}

}  // namespace
}  // namespace sg::launch
