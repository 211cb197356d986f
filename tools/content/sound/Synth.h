#pragma once

#include <vector>

namespace sg::tools {

inline constexpr int kSampleRate = 44100;

enum class Wave { kSine, kTriangle, kSquare, kSaw, kNoise };

/// How an instrument sounds; docs/content.md explains each field. Times are seconds, frequencies hertz.
struct Voice {
  Wave wave = Wave::kSine;
  double gain = 1;
  double attack = 0.003;
  double decay = 0;
  double release = 0.03;
  double fmRatio = 0;
  double fmDepth = 0;
  double vibratoRate = 0;
  double vibratoDepth = 0;
  std::vector<double> lowpass;
  std::vector<double> highpass;
  double echoDelay = 0;
  double echoGain = 0;
};

struct Note {
  double start = 0;
  double length = 0;
  /// The frequencies that it glides through.
  std::vector<double> pitch;
};

/// Adds the note to the samples, which grow to hold it.
void playNote(const Voice& voice, const Note& note, std::vector<float>& samples);

}  // namespace sg::tools
