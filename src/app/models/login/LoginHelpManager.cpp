#include "app/models/login/LoginHelpManager.h"

#include <algorithm>

#include "app/models/ManagerRegistry.h"
#include "app/utils/bridge/AppMiddleManager.h"

namespace sg {

LoginHelpManager& ManagerRegistry::getLoginHelpManager() {
  return getManager<LoginHelpManager>();
}

bool LoginHelpData::isShownOn(int channelId) const {
  // A list that is there but empty names no channel, so it keeps the row from every device.
  return (!channel || std::ranges::find(*channel, channelId) != channel->end()) &&
         (!unchannel || std::ranges::find(*unchannel, channelId) == unchannel->end());
}

void LoginHelpManager::initConfig() {
  const int channelId = gAppMiddleMgr->device_getChannelId();
  std::vector<LoginHelpData> questions;
  for (const JsonView row : gMgr->getConfigs("FAQConfig").items()) {
    LoginHelpData question = LoginHelpData::fromJson(row);
    if (!question.isShownOn(channelId)) continue;
    question.id = static_cast<int>(questions.size()) + 1;
    questions.push_back(std::move(question));
  }
  localLoginHelpDict_ = std::move(questions);
}

const std::vector<LoginHelpData>& LoginHelpManager::getLoginHelpDict() {
  if (!localLoginHelpDict_) initConfig();
  return *localLoginHelpDict_;
}

}  // namespace sg
