#pragma once

#include <compare>
#include <map>
#include <utility>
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

  // NOLINTNEXTLINE(modernize-use-nullptr): a false alarm on every defaulted comparison
  auto operator<=>(const Voice&) const = default;
};

struct Note {
  double start = 0;
  double length = 0;
  /// The frequencies that it glides through.
  std::vector<double> pitch;

  // NOLINTNEXTLINE(modernize-use-nullptr): a false alarm on every defaulted comparison
  auto operator<=>(const Note&) const = default;
};

/// Plays notes onto one mono track, which grows to hold them.
class Synth {
 public:
  void play(const Voice& voice, const Note& note);

  const std::vector<float>& samples() const { return samples_; }

 private:
  std::vector<float> samples_;
  /// Music repeats itself, so each note is synthesised once, as if it started at 0.
  std::map<std::pair<Voice, Note>, std::vector<float>> played_;
};

}  // namespace sg::tools
