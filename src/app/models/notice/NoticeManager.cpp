/*
 * Holds the fetched notice in memory, while the mark that it was shown is a day value in the user
 * defaults, under a key that ends in the stored `kPid`.
 */
#include "app/models/notice/NoticeManager.h"

#include <string>

#include "app/configs/GameStateConfig.h"
#include "app/utils/UserDefaults.h"

namespace sg {
namespace {

std::string showedKey() {
  return "todayDidShowNotice" + std::to_string(getValue(kPid));
}

}  // namespace

// An absent notice still counts as fetched.
void NoticeManager::didFetchNotice(std::optional<NoticeData> notice) {
  isFetched_ = true;
  notice_ = std::move(notice);
}

bool NoticeManager::getIsShowed() const {
  const std::string key = showedKey();
  return getTodayValue(StoreKey<bool>{key});
}

void NoticeManager::setIsShowed() {
  const std::string key = showedKey();
  setTodayValue(StoreKey<bool>{key}, true);
}

}  // namespace sg
