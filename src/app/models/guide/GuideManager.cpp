#include "app/models/guide/GuideManager.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "app/models/ManagerRegistry.h"
#include "app/models/game/GameManager.h"
#include "app/models/st/STManager.h"
#include "app/utils/Log.h"
#include "app/utils/OnlineParamManager.h"
#include "app/utils/UserDefaults.h"
#include "common/store/GameState.h"

namespace sg {
namespace {

/// The state that statistics give a completed step.
constexpr int kStepCompleted = 2;

// What a returning player is spared: the steps below the first, and the second.
constexpr int kFirstAdvancedStep = 40;
constexpr int kExtraSparedStep = 94;

/// The board's save has the progress; the user defaults may hold an older copy.
template <class T>
T savedOrDefault(StoreKey<T> key) {
  auto saved = gMgr->getGameManager().findValueForKey(key);
  return saved ? std::move(*saved) : getValue(key);
}

}  // namespace

GuideStepConfig GuideStepConfig::fromJson(JsonView json) {
  std::vector<std::string> otherContents;
  for (const char* column : {"content2", "content3", "content4", "content5"}) {
    if (json[column].present()) otherContents.push_back(json[column].text());
  }
  return {.id = json["id"].get(0),
          .guideLine = json["guide_line"].as<int>(),
          .title = json["title"].text(),
          .content = json["content"].text(),
          .otherContents = std::move(otherContents),
          .isSkip = json["isSkip"].get(false),
          .frameWidth = json["frameWidth"].as<float>(),
          .needCountDown = json["needCountDown"].get(false)};
}

GuideManager& ManagerRegistry::getGuideManager() {
  return getManager<GuideManager>();
}

void GuideManager::initConfig() {
  steps_ = gMgr->getConfigs<GuideStepConfig>("guide");
  for (const GuideStepConfig& step : steps_) {
    if (step.guideLine) ++lines_.try_emplace(*step.guideLine, Line{.firstId = step.id}).first->second.count;
  }
}

GuideManager::Line GuideManager::mainline() const {
  // Without its rows the tutorial has no texts, but it must still end.
  constexpr Line kBuiltIn{.firstId = MainGuideStep::kFirstBuy,
                          .count = MainGuideStep::kFight - MainGuideStep::kFirstBuy + 1};
  return lines_.contains(kMainGuideLine) ? lines_.at(kMainGuideLine) : kBuiltIn;
}

const GuideStepConfig* GuideManager::getConfigGuideStepById(int id) const {
  const auto step = std::ranges::find(steps_, id, &GuideStepConfig::id);
  return step == steps_.end() ? nullptr : &*step;
}

int GuideManager::getMainlineGuideLastStep() const {
  return mainline().lastId();
}

bool GuideManager::isValidCurGuideStep(int line, int step) const {
  return lines_.contains(line) && step <= lines_.at(line).lastId();
}

bool GuideManager::isOpen() const {
  return gParamsManager->getBoolValueWithVersionCode(kConfigGuideOpen);
}

bool GuideManager::isMainlineGuideFinish() const {
  return savedOrDefault(kIsGuideFinish);
}

std::map<int, bool> GuideManager::getGuideProgress() const {
  return savedOrDefault(kGuideProgress);
}

bool GuideManager::isDoneGuideStep(int id) const {
  return getGuideProgress()[id];
}

void GuideManager::saveGuideStepState(int line, int id, bool done) {
  GameManager& game = gMgr->getGameManager();
  auto progress = game.getValueForKey(kGuideProgress);
  progress[id] = done;
  game.setValueForKey(kGuideProgress, progress);
  print_manager("引导完成 guideId = {}", id);
  gXKSTMgr->stLEGameGuide(id, kStepCompleted);

  const bool isLast = done && line == kMainGuideLine && id == getMainlineGuideLastStep();
  if (isLast) {
    setMainlineGuideFinish();
    print_manager("游戏引导完成");
  }
  // At once, and with the board and the wallet as the step has left them: a game killed a moment later
  // starts again at the next step, not at one whose work is done.
  GameState::flushAll();
  sendMsg(kEventGuideFinished, {.guideId = id, .isLstMainGuide = isLast});
}

void GuideManager::setMainlineGuideFinish() {
  auto progress = getGuideProgress();
  for (int id = mainline().firstId; id <= mainline().lastId(); ++id) progress[id] = true;

  GameManager& game = gMgr->getGameManager();
  game.setValueForKey(kGuideProgress, progress);
  game.setValueForKey(kIsGuideFinish, true);
}

void GuideManager::setAllGuideComplete() {
  GameManager& game = gMgr->getGameManager();
  if (game.getValueForKey(kIsAllGuideFinish)) return;

  auto progress = game.getValueForKey(kGuideProgress);
  for (const GuideStepConfig& step : steps_) {
    if (step.id < kFirstAdvancedStep) progress[step.id] = true;
  }
  progress[kExtraSparedStep] = true;
  game.setValueForKey(kGuideProgress, progress);
  game.setValueForKey(kIsGuideFinish, true);
  game.setValueForKey(kIsAllGuideFinish, true);
}

}  // namespace sg
