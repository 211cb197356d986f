#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/Audio.h"

namespace sg {

/// The open sound device and the sounds loaded for it, by full path. A file that doesn't decode stays silent.
class Mixer {
 public:
  /// Null when there is no device.
  static std::unique_ptr<Mixer> open();
  ~Mixer();

  void playMusic(const std::string& path, bool loop);
  void stopMusic();
  void setMusicPaused(bool isPaused);
  bool hasMusicEnded() const;

  void playEffect(const std::string& path, EffectId effect, bool loop);
  void stopEffect(EffectId effect);
  void stopAllEffects();
  void loadEffect(const std::string& path);
  void unloadEffect(const std::string& path);

  void setVolumes(double music, double effects);

 private:
  static constexpr int kChannels = 32;
  struct Sounds;

  Mixer();

  std::unique_ptr<Sounds> sounds_;
  std::array<std::optional<EffectId>, kChannels> effectByChannel_;
};

}  // namespace sg
