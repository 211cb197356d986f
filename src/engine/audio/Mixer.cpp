/*
 * Plays sounds through SDL_mixer, with `open` starting SDL's audio and the device and the
 * destructor undoing both. Music is a single piece, freed when it is stopped or replaced. Effects
 * are decoded once, kept by path and played on whichever channel is free. `effectByChannel_` notes
 * the id last started on each channel, and through it `stopEffect` finds what to halt.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <map>

#include <SDL.h>
#include <SDL_mixer.h>

namespace sg {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kSpeakers = 2;
constexpr int kBufferSamples = 2048;
constexpr int kAnyChannel = -1;
constexpr int kAllChannels = -1;
constexpr int kForever = -1;

struct FreeSound {
  void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
  void operator()(Mix_Chunk* effect) const { Mix_FreeChunk(effect); }
  void operator()(SDL_RWops* file) const { SDL_RWclose(file); }
};

int mixerVolume(double volume) {
  // SDL_mixer's full volume is 128, so 0.5 becomes 64 and 1.7 is held at 128. The lower bound
  // matters too: given a negative volume, SDL_mixer reports the current one and changes nothing.
  return static_cast<int>(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME);
}

}  // namespace

struct Mixer::Sounds {
  std::unique_ptr<Mix_Music, FreeSound> music;
  std::map<std::string, std::unique_ptr<Mix_Chunk, FreeSound>> effects;
};

std::unique_ptr<Mixer> Mixer::open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
  if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kSpeakers, kBufferSamples) != 0) {
    // SDL counts the starts of a subsystem, so a failed open gives back the one made above.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  return std::unique_ptr<Mixer>(new Mixer());
}

Mixer::Mixer() : sounds_(std::make_unique<Sounds>()) {
  Mix_AllocateChannels(kChannels);
}

Mixer::~Mixer() {
  // Sounds have to be freed while the device is open, hence before `Mix_CloseAudio` and not with
  // the other members after this body.
  sounds_.reset();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::playMusic(const std::string& path, bool loop) {
  stopMusic();
  sounds_->music.reset(Mix_LoadMUS(path.c_str()));
  // The two play calls count differently: here 1 means play once, while `Mix_PlayChannel` counts
  // repeats and takes 0 for once.
  if (sounds_->music) Mix_PlayMusic(sounds_->music.get(), loop ? kForever : 1);
}

void Mixer::stopMusic() {
  // Freeing the music also halts it.
  sounds_->music.reset();
}

void Mixer::setMusicPaused(bool isPaused) {
  isPaused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

bool Mixer::hasMusicEnded() const {
  return !Mix_PlayingMusic();
}

void Mixer::playEffect(const std::string& path, EffectId effect, bool loop) {
  loadEffect(path);
  Mix_Chunk* sound = sounds_->effects[path].get();
  // The channel is -1 when the file didn't decode or all channels are busy; the effect is then
  // dropped and no id is noted.
  const int channel = sound ? Mix_PlayChannel(kAnyChannel, sound, loop ? kForever : 0) : -1;
  if (channel >= 0) effectByChannel_[channel] = effect;
}

void Mixer::stopEffect(EffectId effect) {
  for (int channel = 0; channel < kChannels; ++channel) {
    // A finished channel keeps its id until another effect takes it; halting it then does nothing.
    if (effectByChannel_[channel] == effect) Mix_HaltChannel(channel);
  }
}

void Mixer::stopAllEffects() {
  Mix_HaltChannel(kAllChannels);
}

void Mixer::loadEffect(const std::string& path) {
  if (sounds_->effects.contains(path)) return;
  // The mixer forgets to close a file that it can't read, so the file stays ours to close.
  const std::unique_ptr<SDL_RWops, FreeSound> file(SDL_RWFromFile(path.c_str(), "rb"));
  // A failed load leaves a null entry, so the file isn't tried again until `unloadEffect` erases
  // it. The 0 tells SDL_mixer to leave the file open.
  sounds_->effects[path].reset(file ? Mix_LoadWAV_RW(file.get(), 0) : nullptr);
}

void Mixer::unloadEffect(const std::string& path) {
  sounds_->effects.erase(path);
}

void Mixer::setVolumes(double music, double effects) {
  Mix_VolumeMusic(mixerVolume(music));
  Mix_Volume(kAllChannels, mixerVolume(effects));
}

}  // namespace sg
