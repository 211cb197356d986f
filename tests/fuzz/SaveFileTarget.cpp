#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "FuzzTargets.h"
#include "app/configs/GameStateConfig.h"
#include "app/models/game/BoardSaveFile.h"
#include "app/models/user/UserManager.h"
#include "common/Settings.h"
#include "common/store/KeyValueStore.h"
#include "engine/base/Crypto.h"
#include "engine/base/FileIo.h"
#include "engine/base/ScopedGlobal.h"

// A save file as the game finds it at a start: enciphered, signed and hashed, and then read key by key with
// the types that the game asks for. The first byte says how much of the file the input is:
//   0  the whole file;
//   1  the text inside the cipher, so that the sign and the hash are read;
//   2  the table inside a file that has no sign, so that the values are read.
namespace sg::fuzz {
namespace {

struct Stage {
  Settings settings = Settings::load();
  Scheduler scheduler;
  ScopedGlobal<Scheduler> published{gScheduler, scheduler};
  std::filesystem::path path = scratchFolder() / "gp_ud.data";
};

void readTheGamesKeys(const KeyValueStore& store) {
  (void)store.getValueForKey(kGunDatas);
  (void)store.getValueForKey(kExitHomeTime);
  (void)store.getValueForKey(kTrainAttrDatas);
  (void)store.getValueForKey(kTutorialIds);
  (void)store.getValueForKey(kGuideProgress);
  (void)store.getValueForKey(kSoundState);
  (void)store.getValueForKey(kNickname);
  (void)store.getValueForKey(kSex);
  (void)store.getValueForKey(kRegisterTime);
  (void)store.findValueForKey(kPid);
  (void)store.getValueForKey(StoreKey<std::map<std::string, std::vector<double>>>{"kGunDatas"});
  (void)store.table();
}

}  // namespace

int fuzzSaveFile(const uint8_t* data, size_t size) {
  static Stage stage;
  if (size == 0) return 0;
  const int mode = data[0] % 3;
  const std::string_view input = asText(data + 1, size - 1);

  GameStateOptions options{.path = stage.path, .cipherKey = stage.settings.saveKey};
  if (mode != 2) options.secretKey = stage.settings.saveSecret;
  const std::string bytes = mode == 0 ? std::string(input) : encryptXXTEA(input, options.cipherKey);
  if (!replaceFile(options.path, bytes)) fail("cannot write the scratch file");

  {
    Json table;
    (void)GameState(options).load(table);
  }
  {
    KeyValueStore store(options);
    readTheGamesKeys(store);
    // What a damaged file is replaced with must read back as a sound one.
    store.flush();
    Json table;
    if (store.isNew() && GameState(options).load(table) != GameState::LoadResult::OK) {
      fail("a fresh store does not read back");
    }
  }
  // Lets the scheduler drop the timers of the saves that were flushed.
  stage.scheduler.advance(1);
  return 0;
}

}  // namespace sg::fuzz
