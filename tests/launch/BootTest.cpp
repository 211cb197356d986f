/*
 * Lays files in the test folder, starts the launcher on them and checks which resource version it
 * reports and which of several copies of a file it reads. The last test instead throws from a
 * scheduled callback and reads the report on stderr.
 */
#include <stdexcept>
#include <string>

#include "LaunchFixture.h"
#include "engine/base/Scheduler.h"
#include "engine/files/Files.h"

namespace sg::launch {
namespace {

using Boot = LaunchFixture;

TEST_F(Boot, KeepsOnlyAHotUpdateThatIsNewerThanThisVeryPackage) {
  // The record counts only if its first field is 1.2 and its number is above the package's. So
  // "1.1,102009" falls back to 102001 despite its higher number, and text after a second comma is
  // ignored.
  const std::pair<const char*, int64_t> cases[] = {
      {"1.2,102002", 102002}, {"1.2,102003,more", 102003}, {"1.2,102001", 102001},
      {"1.1,102009", 102001}, {"1.2,new", 102001},         {"1.2", 102001},
      {"", 102001},
  };
  for (const auto& [record, version] : cases) {
    SCOPED_TRACE(record);
    store("viduva/ViduvaInfo.txt", record);
    store("viduva/res/note.txt", "hot");
    // Ends the launcher of the previous row first, so each row is read afresh although all share
    // one folder.
    start();
    EXPECT_EQ(gLaunch->kResVersion, version);
    EXPECT_EQ(gFiles->exists("note.txt"), version > kPackageResVersion);
  }
}

TEST_F(Boot, AnInstalledFileWinsOverThePackageAnd64BitFoldersCountOnlyWhereTheyApply) {
  store("viduva/ViduvaInfo.txt", "1.2,102002");
  store("viduva/res/audio/mp3/back_music/plimo.mp3", "hot");
  store("viduva/res/64bit/back_music/plimo.mp3", "wide");
  start();
  EXPECT_EQ(gFiles->read("back_music/plimo.mp3"), "hot");

  platform = Platform::Mac;
  start();
  EXPECT_EQ(gFiles->read("back_music/plimo.mp3"), "wide");
}

TEST_F(Boot, AnErrorThatEscapesBeforeTheApplicationIsPrintedAsItsReportWithSecretsMasked) {
  start();
  testing::internal::CaptureStderr();
  // The exception leaves the callback while play() runs frames, which is why stderr is captured
  // before this line.
  const Timer bug = gScheduler->after(0, [] { throw std::logic_error("launch bug password=open-sesame"); });
  play(0.1);
  const std::string console = testing::internal::GetCapturedStderr();

  EXPECT_THAT(console, testing::HasSubstr("GAME ERROR: launch bug password="));
  EXPECT_THAT(console, testing::Not(testing::HasSubstr("open-sesame")));
  EXPECT_EQ(diagnostics.errorCount(), 1);
  diagnostics.clear();
}

}  // namespace
}  // namespace sg::launch
