/*
 * Computes each note sample by sample and adds it to the track. For every sample an oscillator is
 * bent by vibrato and frequency modulation, passed through the optional filters and shaped by the
 * envelope. Finished notes are kept without their start time, so a repeated one is only mixed in
 * again, as its echoes are.
 */
#include "content/sound/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace sg::tools {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kSampleTime = 1.0 / kSampleRate;

/// The frequency at `progress` (0 to 1) along the stops, moving evenly to the ear.
double glide(const std::vector<double>& stops, double progress) {
  // The last stop holds through the release, where progress exceeds 1. Between stops the ratio is
  // even: halfway from 100 to 400 is 200.
  if (stops.size() == 1 || progress >= 1) return stops.back();
  const double position = progress * static_cast<double>(stops.size() - 1);
  const auto from = static_cast<size_t>(position);
  return stops[from] * std::pow(stops[from + 1] / stops[from], position - std::floor(position));
}

/// A falling edge at every whole phase, rounded over one sample so that it does not alias.
double saw(double phase, double step) {
  phase -= std::floor(phase);
  double level = 2 * phase - 1;
  // The step is the phase gained per sample, so only samples within one step of the edge change.
  // With a step of 0.1, phase 0.05 gives -0.9 + 0.25 = -0.65, and phase 0.95 gives 0.65.
  if (phase < step) level += std::pow(1 - phase / step, 2);
  if (phase > 1 - step) level -= std::pow(1 - (1 - phase) / step, 2);
  return level;
}

double oscillate(Wave wave, double phase, double step, std::minstd_rand& chance) {
  switch (wave) {
    case Wave::kSine: return std::sin(kTurn * phase);
    case Wave::kTriangle: return 4 * std::abs(phase - std::floor(phase) - 0.5) - 1;
    // Two saws half a turn apart cancel to a flat -1 and then 1, and keep the rounded edges.
    case Wave::kSquare: return saw(phase, step) - saw(phase + 0.5, step);
    case Wave::kSaw: return saw(phase, step);
    case Wave::kNoise: return 2.0 * static_cast<double>(chance()) / std::minstd_rand::max() - 1;
  }
  return 0;
}

// An attack or decay of 0 skips its division. The release falls as a square, to a quarter at its
// middle; a release of 0 is never divided by, because the samples then end before the length does.
double envelope(const Voice& voice, double time, double length) {
  double level = time < voice.attack ? time / voice.attack : 1;
  if (voice.decay > 0) level *= std::exp(-time / voice.decay);
  if (time > length) level *= std::pow(1 - (time - length) / voice.release, 2);
  return level;
}

/// A two-pole low-pass filter.
class Smoother {
 public:
  double pass(double sample, double cutoff) {
    // The share lies between 0 and 1 and grows with the cutoff. Both stages carry over to the next
    // sample, so each filter of a note needs its own object.
    const double share = 1 - std::exp(-kTurn * cutoff * kSampleTime);
    first_ += share * (sample - first_);
    return second_ += share * (first_ - second_);
  }

 private:
  double first_ = 0;
  double second_ = 0;
};

std::vector<float> synthesise(const Voice& voice, const Note& note) {
  std::vector<float> samples(static_cast<size_t>((note.length + voice.release) * kSampleRate));
  // Starts from the same default seed for each note, so noise comes out the same every time.
  std::minstd_rand chance;
  Smoother lows, rumble;
  double phase = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    const double time = static_cast<double>(i) * kSampleTime;
    const double progress = time / note.length;
    const double level = envelope(voice, time, note.length);
    const double wobble = 1 + voice.vibratoDepth * std::sin(kTurn * voice.vibratoRate * time);
    const double step = glide(note.pitch, progress) * wobble * kSampleTime;
    // Scaling by the level makes the modulation fade along with the note.
    const double bend = voice.fmDepth * level * std::sin(kTurn * voice.fmRatio * phase) / kTurn;
    double sample = oscillate(voice.wave, phase + bend, step, chance);
    if (!voice.lowpass.empty()) sample = lows.pass(sample, glide(voice.lowpass, progress));
    // What the low-pass lets through is taken away, which leaves the highs.
    if (!voice.highpass.empty()) sample -= rumble.pass(sample, glide(voice.highpass, progress));
    samples[i] = static_cast<float>(sample * level);
    // Summing steps, instead of multiplying frequency by time, keeps the wave unbroken while the
    // pitch moves.
    phase += step;
  }
  return samples;
}

void mixIn(const std::vector<float>& sound, double start, double gain, std::vector<float>& samples) {
  const auto first = static_cast<size_t>(start * kSampleRate);
  // Only ever lengthens the track, and new samples start at 0.
  samples.resize(std::max(samples.size(), first + sound.size()));
  for (size_t i = 0; i < sound.size(); ++i) samples[first + i] += static_cast<float>(sound[i] * gain);
}

}  // namespace

void Synth::play(const Voice& voice, const Note& note) {
  constexpr double kFaintestEcho = 0.02;
  // The key leaves out the start, so the same note at another time finds its samples here.
  std::vector<float>& sound = played_[{voice, {.length = note.length, .pitch = note.pitch}}];
  if (sound.empty()) sound = synthesise(voice, note);
  double start = note.start;
  // The first pass has the full share, so the sound plays at least once. An echo gain of 0.5 gives
  // six passes, the last at 0.03125.
  for (double share = 1; share > kFaintestEcho; share *= voice.echoGain) {
    mixIn(sound, start, voice.gain * share, samples_);
    start += voice.echoDelay;
  }
}

}  // namespace sg::tools
