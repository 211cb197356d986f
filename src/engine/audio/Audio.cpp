/*
 * Keeps the state of music and effects in its own fields and passes requests on to a `Mixer` when
 * one is open. A request to play resolves the name to a path, records the new state, and then asks
 * `openMixer` for the device, so results, names and ids come out alike with or without sound.
 * Stopping, pausing and setting volumes work on a mixer that is already there and don't open one.
 */
#include "engine/audio/Audio.h"

#include <utility>

#include "engine/audio/Mixer.h"
#include "engine/base/Diagnostics.h"
#include "engine/files/Files.h"

namespace sg {

Audio::Audio(const Files& files, AudioOptions options) : files_(files), mayOpenDevice_(!options.silent) {}

// Stands here, where `Mixer` is a complete type, because the `unique_ptr` has to delete it.
Audio::~Audio() = default;

bool Audio::playMusic(std::string_view name, PlayOptions options) {
  const auto path = find(name, options);
  if (!path) return false;
  musicName_ = name;
  musicState_ = MusicState::Playing;
  if (openMixer()) mixer_->playMusic(*path, options.loop);
  return true;
}

void Audio::stopMusic() {
  musicState_ = MusicState::Stopped;
  if (mixer_) mixer_->stopMusic();
}

void Audio::pauseMusic() {
  // Asks the getter, not the field: the field still says Playing after a piece has run out, and
  // ended music must not become Paused.
  if (getMusicState() != MusicState::Playing) return;
  musicState_ = MusicState::Paused;
  if (mixer_) mixer_->setMusicPaused(true);
}

void Audio::resumeMusic() {
  if (getMusicState() != MusicState::Paused) return;
  musicState_ = MusicState::Playing;
  if (mixer_) mixer_->setMusicPaused(false);
}

Audio::MusicState Audio::getMusicState() const {
  // Music that plays to its end doesn't touch `musicState_`; the mixer is asked instead. Without a
  // mixer the field alone answers, so music counts as Playing until it is stopped or paused.
  return mixer_ && mixer_->hasMusicEnded() ? MusicState::Stopped : musicState_;
}

std::optional<EffectId> Audio::playEffect(std::string_view name, PlayOptions options) {
  const auto path = find(name, options);
  if (!path) return std::nullopt;
  lastEffectName_ = name;
  // The count rises first, so the first effect gets id 1, the second 2, and a name that isn't
  // found uses up no id.
  const EffectId effect{++effectCount_};
  if (openMixer()) mixer_->playEffect(*path, effect, options.loop);
  return effect;
}

void Audio::stopEffect(EffectId effect) {
  if (mixer_) mixer_->stopEffect(effect);
}

void Audio::stopAllEffects() {
  if (mixer_) mixer_->stopAllEffects();
}

void Audio::preloadEffect(std::string_view name) {
  const auto path = files_.fullPath(name);
  if (path && openMixer()) mixer_->loadEffect(*path);
}

void Audio::unloadEffect(std::string_view name) {
  const auto path = files_.fullPath(name);
  if (path && mixer_) mixer_->unloadEffect(*path);
}

void Audio::setMusicVolume(double volume) {
  musicVolume_ = volume;
  if (mixer_) mixer_->setVolumes(musicVolume_, effectsVolume_);
}

void Audio::setEffectsVolume(double volume) {
  effectsVolume_ = volume;
  if (mixer_) mixer_->setVolumes(musicVolume_, effectsVolume_);
}

std::optional<std::string> Audio::find(std::string_view name, PlayOptions options) const {
  auto path = files_.fullPath(name);
  if (!path && options.reportMissing) gDiagnostics->reportMissing(name);
  return path;
}

Mixer* Audio::openMixer() {
  // One attempt only: looking for a device that isn't there is slow.
  if (std::exchange(mayOpenDevice_, false)) {
    mixer_ = Mixer::open();
    // Volumes set before the device opened reached the fields alone, so they are handed over here.
    if (mixer_) mixer_->setVolumes(musicVolume_, effectsVolume_);
  }
  return mixer_.get();
}

}  // namespace sg
