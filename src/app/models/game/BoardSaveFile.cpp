/*
 * Stores the guns in a file named after the server path, pulling the records from a source that
 * the board sets.
 */
#include "app/models/game/BoardSaveFile.h"

#include <nlohmann/json.hpp>

#include "app/utils/UserDefaults.h"
#include "launch/configs/LaunchGlobals.h"

namespace sg {

BoardSaveFile::BoardSaveFile() : store_(stateFile("gun_" + gLaunch->LaunchSrvPath + ".data")) {}

void BoardSaveFile::saveGuns() {
  if (gunSource_) store_.setValueLazily(kGunDatas, gunSource_);
}

void BoardSaveFile::flush() {
  // Queues the current guns first, so the flush includes them.
  saveGuns();
  store_.flush();
}

}  // namespace sg
