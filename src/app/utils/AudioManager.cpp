#include "app/utils/AudioManager.h"

#include <fmt/format.h>

#include "app/models/ManagerRegistry.h"
#include "app/models/advertisement/AdManager.h"
#include "app/utils/AssetNames.h"
#include "app/utils/Log.h"
#include "app/utils/UserDefaults.h"

namespace sg {

AudioManager::~AudioManager() {
  stopBackgroundMusic();
  stopAllEffect();
}

void AudioManager::playBackgroundMusic(const std::string& path) {
  if (isPlayMusic_ && path == musicName_ && getValue(kBgMusicState)) {
    gAudio->resumeMusic();
    return;
  }
  stopBackgroundMusic();
  musicName_ = path;
  resumeBackgroundMusic();
}

void AudioManager::stopBackgroundMusic(std::optional<std::string_view> path) {
  if (path && *path != musicName_) return;
  gAudio->stopMusic();
  isPlayMusic_ = false;
}

void AudioManager::pauseBackgroundMusic(std::optional<std::string_view> path) {
  if (!path || *path == musicName_) gAudio->pauseMusic();
}

void AudioManager::resumeBackgroundMusic() {
  if (musicName_.empty() || !getValue(kBgMusicState)) return;
  if (isPlayMusic_) {
    gAudio->resumeMusic();
  } else {
    gAudio->playMusic(musicName_);
    isPlayMusic_ = true;
  }
}

std::optional<EffectId> AudioManager::playEffect(const std::string& path, bool loop) {
  if (!getValue(kSoundState) || gMgr->getAdManager().isVideoShowing()) return std::nullopt;
  return gAudio->playEffect(path, {.loop = loop});
}

void AudioManager::playSound(std::string_view name) {
  if (!name.empty()) playEffect(audioFile(fmt::format("sound/{}", name)));
}

void AudioManager::playEffects(const std::string& prefix, const std::vector<double>& durations,
                               size_t index) {
  if (index > durations.size()) return;
  if (longEffectHandle_) stopEffect(longEffectHandle_);
  longEffectHandle_ = playEffect(audioFile(fmt::format("{}_{}", prefix, index)));
  longEffectScheduler_ =
      gScheduler->after(durations[index - 1], [=, this] { playEffects(prefix, durations, index + 1); });
}

void AudioManager::playGuideEffect(const std::string& path) {
  if (guideEffectHandle_) stopEffect(guideEffectHandle_);
  guideEffectHandle_ = playEffect(path);
}

std::optional<EffectId> AudioManager::playSpeechEffect(const std::string& path) {
  const auto handle = gAudio->playEffect(path);
  if (handle) gAudio->setEffectsVolume(1);
  return handle;
}

void AudioManager::stopEffect(std::optional<EffectId> handle) {
  if (handle) {
    gAudio->stopEffect(*handle);
  } else {
    printInfo("AudioManager:stopEffect() - invalid handle");
  }
}

void AudioManager::stopAllEffect() {
  gAudio->stopAllEffects();
}

void AudioManager::preloadEffect(const std::string& path) {
  gAudio->preloadEffect(path);
}

void AudioManager::unloadEffect(const std::string& path) {
  gAudio->unloadEffect(path);
}

}  // namespace sg
