#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/base/Scheduler.h"

namespace sg {

/// Plays the scene's music and the sound effects, as far as the player's two switches allow. A file that is
/// missing stays silent.
class AudioManager {
 public:
  ~AudioManager();

  /// Makes `path` the current music; an empty one is silence. Music that is already playing goes on.
  void playBackgroundMusic(const std::string& path);
  /// With a path, these two act only when that is the current music.
  void stopBackgroundMusic(std::optional<std::string_view> path = std::nullopt);
  void pauseBackgroundMusic(std::optional<std::string_view> path = std::nullopt);
  /// Goes on with the current music, or starts it if it never began.
  void resumeBackgroundMusic();

  const std::string& getMusicName() const { return musicName_; }
  /// True also while the music is paused.
  bool getIsPlayMusic() const { return isPlayMusic_; }

  /// Silent while the sound switch is off or a video is showing.
  std::optional<EffectId> playEffect(const std::string& path, bool loop = false);
  /// Plays an effect of the sound folder by its bare name, such as "click". An empty name is no sound.
  void playSound(std::string_view name);
  /// Plays the effects `prefix`_1, `prefix`_2 and so on, each for its duration. It ends an earlier chain.
  void playEffects(const std::string& prefix, const std::vector<double>& durations, size_t index = 1);
  /// Cuts off the guide's last voice.
  void playGuideEffect(const std::string& path);
  /// Plays at full volume, whatever the switches say.
  std::optional<EffectId> playSpeechEffect(const std::string& path);

  void stopEffect(std::optional<EffectId> handle);
  void stopAllEffect();
  void preloadEffect(const std::string& path);
  void unloadEffect(const std::string& path);

 private:
  std::string musicName_;
  bool isPlayMusic_ = false;
  std::optional<EffectId> longEffectHandle_;
  Timer longEffectScheduler_;
  std::optional<EffectId> guideEffectHandle_;
};

inline AudioManager* gAudioMgr = nullptr;

}  // namespace sg
