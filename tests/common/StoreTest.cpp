/*
 * Checks the save file from its bytes up to the typed store. GameState signs, enciphers and writes
 * a whole table; KeyValueStore keeps typed values and has them saved after a delay on the
 * published scheduler. The tests move that scheduler by hand and then read the file afresh, which
 * shows what was really written and when.
 */
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "common/store/KeyValueStore.h"
#include "engine/base/Crypto.h"
#include "engine/base/FileIo.h"
#include "engine/base/ScopedGlobal.h"
#include "support/TempDir.h"

namespace sg {
namespace {

using enum GameState::LoadResult;

struct Gun {
  int level = 0;

  // A missing level reads as 0.
  static Gun fromJson(JsonView json) { return {json["level"].get(0)}; }
  Json toJson() const { return {{"level", level}}; }
  bool operator==(const Gun&) const = default;
};

// The second argument is what a missing key reads as; a call can give its own default, such as the
// 9 for kGold further down.
constexpr StoreKey<bool> kMusic{"music", true};
constexpr StoreKey<double> kGold{"gold"};
constexpr StoreKey<std::string> kName{"name", "nobody"};
constexpr StoreKey<std::map<int, std::vector<Gun>>> kShelves{"shelves"};

class Store : public testing::Test {
 protected:
  // A fresh GameState reads the file, so the result can't come from the memory of the store under
  // test.
  Json onDisk() const {
    Json table;
    GameState(file).load(table);
    return table;
  }
  std::string enciphered(const std::string& text) const { return encryptXXTEA(text, file.cipherKey); }

  TempDir folder;
  Scheduler scheduler;
  ScopedGlobal<Scheduler> published{gScheduler, scheduler};
  // This must be declared after the folder, whose path its initialiser uses.
  GameStateOptions file{.path = folder / "save.data", .cipherKey = "cipher", .secretKey = "secret"};
};

TEST_F(Store, TheFileIsSignedHashedAndEnciphered) {
  // The 5.0 is written as 5, and the digest is taken over that shorter text.
  ASSERT_TRUE(GameState(file).save({{"gold", 5.0}}));

  // The digest is md5sum's of {"gold":5}secret.
  EXPECT_EQ(decryptXXTEA(*readFile(file.path), "cipher"),
            R"(xk_sign{"h":"0763f6a3ab654bd37dee9db442b6d9cb","s":"{\"gold\":5}"})");
  EXPECT_EQ(onDisk(), Json({{"gold", 5}}));
}

TEST_F(Store, ADamagedFileIsRefusedAloudAndStartsAfresh) {
  const std::string wrongHash = "GameState.decode__() - invalid hash miss match\nerrorCode-2\n";
  // A text without the xk_sign mark counts as a hash mismatch even if its JSON is good. The body
  // with gold 6 carries the digest for gold 5, so the change is noticed. The last row has the
  // right digest for "7", but a number is no table.
  const std::tuple<std::string, GameState::LoadResult, std::string> cases[] = {
      {"", ERROR_INVALID_FILE_CONTENTS, "errorCode-1\n"},
      {"not enciphered at all", ERROR_INVALID_FILE_CONTENTS, "errorCode-1\n"},
      {enciphered(R"({"gold":5})"), ERROR_HASH_MISS_MATCH, "errorCode-2\n"},
      {enciphered("xk_sign[1"), ERROR_INVALID_FILE_CONTENTS,
       "GameState.decode__() - invalid contents\nerrorCode-1\n"},
      {enciphered(R"(xk_sign{"s":{}})"), ERROR_HASH_MISS_MATCH, wrongHash},
      {enciphered(R"(xk_sign{"h":"0763f6a3ab654bd37dee9db442b6d9cb","s":"{\"gold\":6}"})"),
       ERROR_HASH_MISS_MATCH, wrongHash},
      {enciphered(R"(xk_sign{"s":"7","h":")" + md5("7secret") + "\"}"), NO_TABLE,
       "GameState.decode__() - invalid data\n"},
  };
  Json table;
  testing::internal::CaptureStderr();
  // The missing file has to be tested before the loop writes the first damaged one.
  EXPECT_EQ(GameState(file).load(table), ERROR_STATE_FILE_NOT_FOUND);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "errorCode-3\n");
  for (const auto& [bytes, error, printed] : cases) {
    folder.write("save.data", bytes);
    testing::internal::CaptureStderr();
    EXPECT_EQ(GameState(file).load(table), error);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), printed);
    EXPECT_TRUE(KeyValueStore(file).isNew());
    EXPECT_EQ(onDisk(), Json::object());
  }
}

// The log handler captures nothing, so its lines go into a variable outside the test.
std::vector<std::string> loggedLines;

TEST_F(Store, TheOwnersLogHearsEveryAskedSaveAndEveryWrite) {
  file.log = [](std::string_view line) { loggedLines.emplace_back(line); };
  KeyValueStore store(file);
  // Lines logged while the store was opened are dropped, so the check below sees just the saves.
  loggedLines.clear();
  store.setValueForKey(kGold, 1);
  store.setValueForKey(kGold, 2);
  scheduler.advance(kSaveDelay);
  const std::string written = fmt::format("GameState.save() - update file \"{}\"", file.path.string());
  // Both changes ask for a save, but they share one write.
  EXPECT_THAT(loggedLines, testing::ElementsAre("GameState.delaySave", "GameState.delaySave", written));

  testing::internal::CaptureStderr();
  // A number is refused as a table, and the file keeps its last good content.
  EXPECT_FALSE(GameState(file).save(5));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "GameState.save() - listener return invalid data\n");
  EXPECT_EQ(onDisk()["gold"], 2);
}

TEST_F(Store, ValuesComeBackWithTheirTypesAndAbsentOnesAsTheirDefaults) {
  const std::map<int, std::vector<Gun>> shelves{{3, {{7}, {8}}}, {4, {}}};
  {
    // No scheduler time passes in this block, so closing the store at its end must write the
    // waiting changes.
    KeyValueStore store(file);
    EXPECT_TRUE(store.getValueForKey(kMusic));
    EXPECT_EQ(store.getValueForKey(kGold, 9), 9);
    store.setValueForKey(kMusic, false);
    store.setValueForKey(kGold, 1.5e72);
    // JSON keys are text, so the shelf numbers 3 and 4 must be turned back into ints, and the
    // empty shelf must survive.
    store.setValueForKey(kShelves, shelves);
    store.setValueForKey(kName, "十六");
    store.removeValueForKey(kName);
  }
  const KeyValueStore store(file);
  EXPECT_FALSE(store.isNew());
  EXPECT_FALSE(store.getValueForKey(kMusic));
  EXPECT_EQ(store.getValueForKey(kGold), 1.5e72);
  EXPECT_EQ(store.getValueForKey(kShelves), shelves);
  EXPECT_EQ(store.getValueForKey(kName), "nobody");
}

TEST_F(Store, ABurstOfChangesIsOneWriteAndNoChangeIsNone) {
  KeyValueStore store(file);
  // The file must still be missing two frames after the first change; once the third frame has
  // passed it holds the latest value.
  for (int gold = 1; gold <= 3; ++gold) {
    store.setValueForKey(kGold, gold);
    EXPECT_FALSE(pathExists(file.path));
    scheduler.advance(kFrameTime);
  }
  EXPECT_EQ(onDisk()["gold"], 3);

  // Setting the value already held starts no timer, so no write is planned.
  store.setValueForKey(kGold, 3);
  EXPECT_EQ(scheduler.timerCount(), 0);
}

TEST_F(Store, ALazyValueIsMadeOnceWhenTheSaveFires) {
  double gold = 1;
  int calls = 0;
  KeyValueStore store(file);
  // The three calls leave one function waiting. It runs when the save fires, after gold has become
  // 2, so the file gets 2 and not the 1 of the moment of asking.
  for (int i = 0; i < 3; ++i) store.setValueLazily(kGold, [&] { return ++calls, gold; });
  gold = 2;
  scheduler.advance(kSaveDelay);

  EXPECT_EQ(calls, 1);
  EXPECT_EQ(onDisk()["gold"], 2);
}

TEST_F(Store, FlushingWritesWhatIsWaitingAndRetriesWhatFailed) {
  // The store opened first is closed first, so flushAll() must still reach the one that remains.
  std::optional<KeyValueStore> closedFirst(GameStateOptions{.path = folder / "other.data"});
  KeyValueStore store(file);
  closedFirst.reset();

  // A folder at the path of the save file makes the delayed write fail. Once it is removed, the
  // value must still be waiting for flushAll().
  createFolders(file.path / "in the way");
  store.setValueForKey(kGold, 4);
  scheduler.advance(kSaveDelay);
  removePath(file.path);

  GameState::flushAll();
  EXPECT_EQ(onDisk()["gold"], 4);
}

TEST_F(Store, ASaveNeverWritesIntoTheOldFile) {
  GameState state(file);
  state.save({{"gold", 1}});
  const auto before = readFile(file.path);
  // The hard link shares its bytes with the save file. Writing in place would change both, while
  // putting a new file in its place leaves the old bytes under "old.data".
  std::filesystem::create_hard_link(file.path, folder / "old.data");

  state.save({{"gold", 2}});
  EXPECT_EQ(readFile(folder / "old.data"), before);
  EXPECT_EQ(onDisk()["gold"], 2);
}

}  // namespace
}  // namespace sg
