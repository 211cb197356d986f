/*
 * Turns a sound element into samples and those into an MP3 file. Each child gives one voice and a
 * list of notes, which a shared Synth mixes onto a single track. The track is then folded into its
 * loop, if it has one, and scaled to its volume. Nothing is written until the whole score has been
 * read and played.
 */
#include "content/sound/Score.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>

#include <fmt/format.h>
#include <glib.h>

#include "content/Disk.h"
#include "content/markup/Words.h"
#include "content/sound/Synth.h"

namespace sg::tools {
namespace {

namespace fs = std::filesystem;

/// The frequency of a name such as "F#4".
std::optional<double> noteFrequency(std::string_view name) {
  // A key's position is its number of semitones above C, with dots for the black keys: D is 2 and
  // A is 9.
  constexpr std::string_view kKeys = "C.D.EF.G.A.B";
  constexpr int kConcertA = 4 * 12 + 9;
  const size_t key = kKeys.find(name.front());
  if (key == kKeys.npos || name.size() < 2) return std::nullopt;
  const int accidental = name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
  const auto octave = toNumber(name.substr(accidental == 0 ? 1 : 2));
  if (!octave) return std::nullopt;
  // "C4" counts 48 semitones and concert A 57, so it gives 440 * 2^(-9/12), about 261.6 Hz.
  return 440 * std::exp2((*octave * 12 + static_cast<int>(key) + accidental - kConcertA) / 12);
}

// A plain number is taken as hertz before a note name is tried. The value is read after the check,
// so `fail` must not return.
double frequencyOf(const std::string& word, const Element& where) {
  auto frequency = toNumber(word);
  if (!frequency) frequency = noteFrequency(word);
  if (!frequency || *frequency <= 0) where.fail(fmt::format("\"{}\" is not a pitch", word));
  return *frequency;
}

Wave waveOf(const Element& element) {
  // These stand in the order of the Wave enumerators, because the index found is cast to one.
  constexpr std::string_view kNames[] = {"sine", "triangle", "square", "saw", "noise"};
  const auto found = std::ranges::find(kNames, element.get("wave", "sine"));
  if (found == std::end(kNames)) element.fail("no such wave");
  return static_cast<Wave>(found - kNames);
}

// An absent attribute gives two zeros, which turn the effect off: zero depth bends nothing and
// zero gain repeats nothing.
std::pair<double, double> pairOf(const Element& element, std::string_view name) {
  if (!element.find(name)) return {};
  const auto values = element.numbers(name, 2);
  return {values[0], values[1]};
}

Voice voiceOf(const Element& element) {
  Voice voice{.wave = waveOf(element),
              .lowpass = element.numbers("lowpass"),
              .highpass = element.numbers("highpass")};
  voice.gain = element.number("gain", voice.gain);
  voice.attack = element.number("attack", voice.attack);
  voice.decay = element.number("decay", voice.decay);
  voice.release = element.number("release", voice.release);
  std::tie(voice.fmRatio, voice.fmDepth) = pairOf(element, "fm");
  std::tie(voice.vibratoRate, voice.vibratoDepth) = pairOf(element, "vibrato");
  std::tie(voice.echoDelay, voice.echoGain) = pairOf(element, "echo");
  // Synth::play repeats the sound until its share has faded far enough, which a gain of 1 or more
  // would never reach.
  if (voice.echoGain >= 1) element.fail("an echo must fade");
  return voice;
}

/// The note that the element's own attributes describe.
Note ownNote(const Element& element, double start) {
  Note note{.start = start, .length = element.number("length", 0.1)};
  for (const std::string& word : splitWords(element.get("pitch", "A4")))
    note.pitch.push_back(frequencyOf(word, element));
  if (note.pitch.empty() || note.length <= 0) element.fail("a tone needs a pitch and a length");
  return note;
}

// Each word takes one step. From 0 with a step of 0.1, "C4 - E4+G4 . x" plays C4 for 0.2, then E4
// and G4 together at 0.2 for 0.1, rests at 0.3, and at 0.4 plays the tone of the element's own
// attributes with its own length.
std::vector<Note> readNotes(const Element& element, double start, double step) {
  std::string text;
  for (const Element& run : element.children) text += run.text + " ";

  std::vector<Note> notes;
  size_t sounding = 0;
  for (const std::string& word : splitWords(text, " \t\r\n|")) {
    // Marks the first note of the latest word, so that "-" lengthens a whole chord. After a rest
    // it points past the end, and "-" lengthens nothing.
    if (word != "-") sounding = notes.size();
    if (word == "-") {
      for (size_t i = sounding; i < notes.size(); ++i) notes[i].length += step;
    } else if (word == "x") {
      notes.push_back(ownNote(element, start));
    } else if (word != ".") {
      for (const std::string& name : splitWords(word, "+"))
        notes.push_back({start, step, {frequencyOf(name, element)}});
    }
    start += step;
  }
  return notes;
}

std::vector<Note> notesOf(const Element& part, double usualStep) {
  const double start = part.number("at", 0);
  if (start < 0) part.fail("nothing sounds before the start");
  if (part.tag == "tone") return {ownNote(part, start)};
  if (part.tag != "notes") part.fail("a sound holds only <tone> and <notes>");
  return readNotes(part, start, part.number("step", usualStep));
}

// Adds what sounds past the loop's end to its beginning: with a length of 100, sample 250 lands on
// 50. A shorter track is padded with silence. The length must not be 0.
void foldIntoLoop(std::vector<float>& samples, size_t length) {
  for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
  samples.resize(length);
}

void setPeak(std::vector<float>& samples, double volume) {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  // Silence has no peak to divide by.
  if (peak == 0) return;
  for (float& sample : samples) sample *= static_cast<float>(volume / peak);
}

void encodeMp3(const std::vector<float>& samples, const fs::path& output) {
  const std::string raw = output.string() + ".f32";
  writeBytes(raw, {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)});
  const std::string rate = fmt::to_string(kSampleRate);
  // The raw samples carry no header, so their rate and channel count are spelled out. The array
  // only borrows its strings, which must live until the call returns.
  const char* command[] = {"sox", "-V1",  "--single-threaded", "-r",   rate.c_str(), "-c", "1", raw.c_str(),
                           "-C",  "96.5", output.c_str(),      nullptr};
  int status = 0;
  const bool ran = g_spawn_sync(nullptr, const_cast<char**>(command), nullptr, G_SPAWN_SEARCH_PATH, nullptr,
                                nullptr, nullptr, nullptr, &status, nullptr);
  // Comes before the check, so that a failed encoding does not leave the raw file behind.
  fs::remove(raw);
  if (!ran || status != 0) throw ContentError(output.string() + ": sox could not encode it");
}

}  // namespace

std::vector<float> performScore(const Element& sound) {
  Synth synth;
  for (const Element& part : sound.children) {
    const Voice voice = voiceOf(part);
    for (const Note& note : notesOf(part, sound.number("step", 0.1))) synth.play(voice, note);
  }
  std::vector<float> samples = synth.samples();
  // A loop shorter than one sample counts as none, which keeps a length of 0 out of the folding.
  if (const double loop = sound.number("loop", 0) * kSampleRate; loop >= 1)
    foldIntoLoop(samples, std::lround(loop));
  if (samples.empty()) sound.fail("the sound plays nothing");
  // Must follow the folding, which adds samples together and so changes the peak.
  setPeak(samples, sound.number("volume", 0.7));
  return samples;
}

Job soundJob(const Element& sound, const fs::path& folder) {
  const fs::path output = folder / (sound.require("name") + ".mp3");
  // The lambda holds its own copies of the element and the path, so it can run after the caller's
  // are gone.
  return {
      .outputs = {output}, .recipe = sound.toXml(), .run = [=] { encodeMp3(performScore(sound), output); }};
}

}  // namespace sg::tools
