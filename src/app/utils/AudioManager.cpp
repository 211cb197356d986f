#include "app/utils/AudioManager.h"

#include <cstdio>

#include <fmt/format.h>

#include "app/models/ManagerRegistry.h"
#include "app/models/advertisement/AdManager.h"
#include "app/utils/AssetNames.h"
#include "app/utils/UserDefaults.h"
#include "engine/base/Console.h"
#include "engine/files/Files.h"

namespace sg {

AudioManager::~AudioManager() {
  stopBackgroundMusic();
  stopAllEffect();
}

void AudioManager::playBackgroundMusic(const std::string& path) {
  if (path.empty()) {
    stopBackgroundMusic();
  } else if (!getValue(kBgMusicState)) {
    // Whatever was paused stays paused; turning the switch on starts this music.
    isPlayMusic_ = false;
  } else if (isPlayMusic_ && path == musicName_) {
    gAudio->resumeMusic();
    return;
  } else {
    if (!musicName_.empty()) stopBackgroundMusic(musicName_);
    isPlayMusic_ = true;
    gAudio->playMusic(path);
  }
  musicName_ = path;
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
    // Only a scene's own start marks the music as playing, so the next scene with it starts it afresh.
    gAudio->playMusic(musicName_);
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
  if (!gFiles->exists(path)) return std::nullopt;
  gAudio->setEffectsVolume(1);
  return gAudio->playEffect(path);
}

void AudioManager::stopEffect(std::optional<EffectId> handle) {
  if (handle) {
    gAudio->stopEffect(*handle);
  } else {
    printConsole(stderr, "AudioManager:stopEffect() - invalid handle\n");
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
