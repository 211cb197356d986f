/*
 * Gives the targets a scratch folder named by process id, made on the first request, and a way to
 * stop the run at a fault.
 */
#include <cstdio>
#include <cstdlib>
#include <system_error>

#include <fmt/format.h>
#include <unistd.h>

#include "FuzzTargets.h"

namespace sg::fuzz {
namespace {

struct Scratch {
  Scratch() {
    std::error_code error;
    const std::filesystem::path memory = "/dev/shm";
    const auto base =
        std::filesystem::is_directory(memory, error) ? memory : std::filesystem::temp_directory_path();
    folder = base / fmt::format("sixteen-fuzz-{}", ::getpid());
    std::filesystem::create_directories(folder, error);
  }
  ~Scratch() {
    // With an error code, a removal that fails stays silent instead of throwing out of the
    // destructor.
    std::error_code error;
    std::filesystem::remove_all(folder, error);
  }

  std::filesystem::path folder;
};

}  // namespace

const std::filesystem::path& scratchFolder() {
  static const Scratch scratch;
  return scratch.folder;
}

void fail(std::string_view what) {
  fmt::print(stderr, "fuzz: {}\n", what);
  std::abort();
}

}  // namespace sg::fuzz
