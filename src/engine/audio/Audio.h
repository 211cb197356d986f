#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace sg {

class Files;
class Mixer;

enum class EffectId : uint64_t {};

struct PlayOptions {
  bool loop = false;
  /// Counts a file that isn't found as a missing resource. Otherwise it simply doesn't sound.
  bool reportMissing = false;
};

struct AudioOptions {
  /// Never opens the device.
  bool silent = false;
};

/// One channel of music and many of effects, named as `Files` finds them. The device opens when the first
/// sound is wanted; without one everything answers as usual and nothing is heard.
class Audio {
 public:
  enum class MusicState { Stopped, Playing, Paused };

  explicit Audio(const Files& files, AudioOptions options = {});
  ~Audio();

  /// Plays from the beginning, in place of any other music. False when there is no such file.
  bool playMusic(std::string_view name, PlayOptions options = {.loop = true});
  void stopMusic();
  void pauseMusic();
  void resumeMusic();
  MusicState getMusicState() const;
  /// The music that was started last.
  const std::string& getMusicName() const { return musicName_; }

  /// Nothing when there is no such file.
  std::optional<EffectId> playEffect(std::string_view name, PlayOptions options = {});
  /// An effect that has ended is left alone.
  void stopEffect(EffectId effect);
  void stopAllEffects();
  void preloadEffect(std::string_view name);
  void unloadEffect(std::string_view name);
  /// The effect that was started last, and how many were started in all.
  const std::string& getLastEffectName() const { return lastEffectName_; }
  uint64_t getEffectCount() const { return effectCount_; }

  /// From 0 to 1.
  void setMusicVolume(double volume);
  void setEffectsVolume(double volume);

 private:
  std::optional<std::string> find(std::string_view name, PlayOptions options) const;
  Mixer* openMixer();

  const Files& files_;
  bool mayOpenDevice_;
  std::unique_ptr<Mixer> mixer_;
  MusicState musicState_ = MusicState::Stopped;
  std::string musicName_;
  std::string lastEffectName_;
  uint64_t effectCount_ = 0;
  double musicVolume_ = 1;
  double effectsVolume_ = 1;
};

inline Audio* gAudio = nullptr;

}  // namespace sg
