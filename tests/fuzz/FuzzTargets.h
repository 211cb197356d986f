#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

// Each reader of outside bytes has one target: a function that feeds it one input and must never crash,
// hang or leak, whatever the bytes. libFuzzer runs one target per executable; the replay runs them all.
namespace sg::fuzz {

using Target = int (*)(const uint8_t* data, size_t size);

int fuzzSaveFile(const uint8_t* data, size_t size);
int fuzzFileList(const uint8_t* data, size_t size);
int fuzzServerInfo(const uint8_t* data, size_t size);
int fuzzClientFrame(const uint8_t* data, size_t size);
int fuzzServerFrame(const uint8_t* data, size_t size);
int fuzzMarkup(const uint8_t* data, size_t size);
int fuzzNativeText(const uint8_t* data, size_t size);
int fuzzPicture(const uint8_t* data, size_t size);

struct NamedTarget {
  std::string_view name;
  Target run;
};

/// The name is also the folder of the target's corpus.
inline constexpr NamedTarget kTargets[] = {
    {"save_file", fuzzSaveFile},       {"file_list", fuzzFileList},       {"server_info", fuzzServerInfo},
    {"client_frame", fuzzClientFrame}, {"server_frame", fuzzServerFrame}, {"markup", fuzzMarkup},
    {"native_text", fuzzNativeText},   {"picture", fuzzPicture},
};

/// A folder of this process for the files that a target writes, in memory where the system has such a
/// place. It goes away with the process.
const std::filesystem::path& scratchFolder();

/// A fault that a reader let through: it stops the run as a crash would, so that the input is kept.
[[noreturn]] void fail(std::string_view what);

inline std::string_view asText(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace sg::fuzz
