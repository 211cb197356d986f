#include "app/models/advertisement/AdManager.h"

#include <algorithm>

#include "app/models/ManagerRegistry.h"
#include "app/utils/OnlineParamManager.h"
#include "app/utils/bridge/AppMiddleManager.h"
#include "engine/base/Random.h"

namespace sg {

NewsData NewsData::fromJson(JsonView json) {
  return {.topic = json["topic"].text(),
          .dReward = json["d_reward"].get<int64_t>(),
          .gRwRate = json["g_rw_rate"].get<double>()};
}

NewsReward NewsReward::fromJson(JsonView json) {
  return {.level = json["level"].get<int>(), .coin = json["coin"].get<double>()};
}

AdManager& ManagerRegistry::getAdManager() {
  return getManager<AdManager>();
}

AdManager::AdManager()
    : positions_(gMgr->getConfigs<PositionData>("positions")),
      road_(positions_, gMgr->getSdkConfig()),
      newsConfigs_(gMgr->getConfigs<NewsData>("news")),
      newsRewards_(gMgr->getConfigs<NewsReward>("news_rw")) {}

const NewsData* AdManager::getLiaoshiData() const {
  if (newsConfigs_.empty()) return nullptr;
  return &newsConfigs_[gRandom->integer(0, std::ssize(newsConfigs_) - 1)];
}

const NewsReward* AdManager::getLiaoshiReward(int level) const {
  // As in a map by level, a later row of a level stands for it.
  const auto found = std::find_if(newsRewards_.rbegin(), newsRewards_.rend(),
                                  [level](const NewsReward& reward) { return reward.level == level; });
  return found == newsRewards_.rend() ? nullptr : &*found;
}

bool AdManager::isAdOpen() const {
  // Both must hold: the operator's switch for the whole game, and "adOpen" for this version.
  return gParamsManager->isAdOpen().value_or(false) &&
         gParamsManager->getBoolValueWithVersionCode(kConfigAdOpen);
}

void AdManager::clearAllAd() {
  gAppMiddleMgr->ad_clearAll();
}

}  // namespace sg
