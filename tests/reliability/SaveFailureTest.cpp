/*
 * Makes writes fail, by a read-only folder or a full disk, and checks that the earlier save
 * survives untouched and that saving works again afterwards. The first tests use `GameState`
 * alone; the last plays the whole game through the same failures. `FailingWrites` stands in an
 * inner block because the failure lasts as long as the object does.
 */
#include <iterator>
#include <map>
#include <string>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "common/store/GameState.h"
#include "engine/base/FileIo.h"
#include "reliability/DataFolderCheck.h"
#include "reliability/FailingWrites.h"
#include "support/Journey.h"
#include "support/TempDir.h"

namespace sg {
namespace {

namespace fs = std::filesystem;
using enum GameState::LoadResult;

// Whatever is not the read-only folder is called FullDisk, so a third kind of failure needs a name
// of its own here, or two cases would clash.
std::string nameOfCase(const testing::TestParamInfo<WriteFailure>& info) {
  return info.param == WriteFailure::kReadOnlyFolder ? "ReadOnlyFolder" : "FullDisk";
}

class ASaveThatCannotBeWritten : public testing::TestWithParam<WriteFailure> {
 protected:
  // Loads through a new `GameState`, so the answer comes from the file and not from anything that
  // `state` may remember.
  Json onDisk() const {
    Json table;
    EXPECT_EQ(GameState(file).load(table), OK);
    return table;
  }

  // The order matters: `file` takes its path from `folder`, and `state` is built from `file`. The
  // folder is also the last to be destroyed.
  TempDir folder;
  GameStateOptions file{.path = folder / "save.data", .cipherKey = "cipher", .secretKey = "secret"};
  GameState state{file};
};

TEST_P(ASaveThatCannotBeWritten, FailsAndLeavesTheOldSaveWhole) {
  ASSERT_TRUE(state.save({{"gold", 1}}));
  const auto before = readFile(file.path);
  {
    const FailingWrites failing(GetParam(), folder.path());
    EXPECT_FALSE(state.save({{"gold", 2}}));
  }
  EXPECT_EQ(readFile(file.path), before);
  EXPECT_EQ(onDisk(), Json({{"gold", 1}}));
  // Counts all entries of the folder. One means `save.data` alone; a draft under any name would
  // make it two.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 1) << "a draft was left behind";

  // The same object has to recover once writes work again.
  EXPECT_TRUE(state.save({{"gold", 2}}));
  EXPECT_EQ(onDisk(), Json({{"gold", 2}}));
}

INSTANTIATE_TEST_SUITE_P(Failures, ASaveThatCannotBeWritten,
                         testing::Values(WriteFailure::kReadOnlyFolder, WriteFailure::kFullDisk), nameOfCase);

TEST(ASaveOnAFullDevice, FailsAndLeavesTheOldSaveWhole) {
  const TempDir folder;
  const GameStateOptions file{.path = folder / "save.data", .cipherKey = "cipher"};
  const GameState state(file);
  ASSERT_TRUE(state.save({{"gold", 1}}));
  const auto before = readFile(file.path);
  // The draft lands on a device that answers every write with ENOSPC.
  fs::create_symlink("/dev/full", folder / "save.data.draft~");

  EXPECT_FALSE(state.save({{"gold", 2}}));
  EXPECT_EQ(readFile(file.path), before);
  // Asks about the link itself and not about the device behind it, which exists in any case.
  EXPECT_FALSE(fs::exists(fs::symlink_status(folder / "save.data.draft~")));
}

std::map<std::string, std::string> savesIn(const fs::path& folder) {
  std::map<std::string, std::string> saves;
  for (const auto& entry : fs::directory_iterator(folder)) {
    // Takes finished saves only: the extension of `save.data.draft~` is `.draft~`, so a draft is
    // passed over.
    if (entry.path().extension() == ".data")
      saves[entry.path().filename()] = readFile(entry.path()).value_or("");
  }
  return saves;
}

class UnwritableSaves : public Journey, public testing::WithParamInterface<WriteFailure> {
 protected:
  DataFolderCheck check{dataFolder.path(), Settings::load()};
};

TEST_P(UnwritableSaves, LeaveTheOldSavesWholeAndTheGamePlaysOn) {
  player.finishTutorial();
  player.buy(2);
  player.wait(0.3);
  const auto saves = savesIn(check.gameFolder());
  // Without the board's save among them, comparing the files later would prove little.
  ASSERT_THAT(saves, testing::Contains(testing::Key("gun_pdenv.data")));
  const auto oldBoard = check.board()->seatLevels();
  {
    const FailingWrites failing(GetParam(), check.gameFolder());
    player.buy(2);
    player.merge(1, 3);
    player.background(5);
    player.wait(1);
    EXPECT_EQ(player.scene(), "HomeScene");
    EXPECT_EQ(player.diagnostics.errorCount(), 0U);
    // Compared while writes still fail, so the game cannot have caught up with a late save in
    // between.
    EXPECT_EQ(savesIn(check.gameFolder()), saves);
  }
  EXPECT_THAT(check.unreadableSaves(), testing::IsEmpty());
  EXPECT_EQ(check.board()->seatLevels(), oldBoard);

  // With room again, the next change takes the whole board along.
  player.buy();
  player.wait(0.3);
  const auto shown = check.board()->seatLevels();
  // Shows that a new board was really written, since an unchanged file would also agree with
  // itself after the restart.
  EXPECT_NE(shown, oldBoard);
  player.restart();
  EXPECT_THAT(player.gunLevels(), testing::SizeIs(shown.size()));
  EXPECT_EQ(check.board()->seatLevels(), shown);
}

INSTANTIATE_TEST_SUITE_P(Failures, UnwritableSaves,
                         testing::Values(WriteFailure::kReadOnlyFolder, WriteFailure::kFullDisk), nameOfCase);

}  // namespace
}  // namespace sg
