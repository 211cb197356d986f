/*
 * Writes values through the launcher's key-value store and checks what a restarted launcher takes
 * from it, and which writes save the file again. The short play() after a write gives the store
 * time to save.
 */
#include <filesystem>

#include "LaunchFixture.h"
#include "launch/configs/LaunchGlobals.h"
#include "launch/utils/LaunchUserDefaultManager.h"

namespace sg::launch {
namespace {

using LaunchStore = LaunchFixture;

TEST_F(LaunchStore, AStoredServerPathIsNotReadBackWhileTheDebugSwitchIsOff) {
  start();
  auto& store = gLaunchMgr->getUserDefaultManager();
  store.setValueForKey(kLaunchSrvPath, std::string(kTestSrvPath));
  store.setValueForKey(kLaunchLogHttpUrl, std::string("http://log.example/"));
  play(0.2);

  start();
  EXPECT_EQ(gLaunch->LaunchSrvPath, kProductionSrvPath);
  EXPECT_EQ(gLaunch->LaunchParamHttpUrl(), settings.launchSrvHeader + kProductionSrvPath);
  EXPECT_EQ(gLaunch->LaunchLogHttpUrl, "http://log.example/") << "this one is read back";
  // The path is ignored at the start but not erased: the stored value is still there.
  EXPECT_EQ(gLaunchMgr->getUserDefaultManager().getValueForKey(kLaunchSrvPath), kTestSrvPath);
}

TEST_F(LaunchStore, ATableStoredAgainAsItStandsIsSavedAgainAndAnEqualNumberIsNot) {
  launch();
  auto& store = gLaunchMgr->getUserDefaultManager();
  const Json custDatas = {{"hall_notice", "欢迎"}};
  store.setValueForKey(kCustDatas, custDatas);
  play(0.2);

  // With the file gone, it can reappear only through a new save. Writing back an equal number
  // causes none, while writing an equal table does.
  std::filesystem::remove(folder / "gp_lf.data");
  store.setValueForKey(kDataVerNum, store.getValueForKey(kDataVerNum));
  play(0.2);
  EXPECT_FALSE(stored("gp_lf.data"));
  store.setValueForKey(kCustDatas, custDatas);
  play(0.2);
  EXPECT_TRUE(stored("gp_lf.data"));
}

}  // namespace
}  // namespace sg::launch
