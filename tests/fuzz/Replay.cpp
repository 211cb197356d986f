/*
 * Looks the target up by name in kTargets and feeds it the folder's files one after another in
 * this same process, so state that a target keeps in statics carries over between inputs. A wrong
 * command line returns 2, an unreadable or empty corpus 1.
 */
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "FuzzTargets.h"
#include "engine/base/FileIo.h"

// Runs every input of a target's corpus through it once: the seeds, and each input that once found a fault.
//   fuzz-replay TARGET CORPUS_FOLDER
int main(int argc, char** argv) {
  using namespace sg::fuzz;
  if (argc != 3) {
    fmt::print(stderr, "usage: fuzz-replay TARGET CORPUS_FOLDER\n");
    return 2;
  }
  const auto* target = std::ranges::find(kTargets, std::string_view(argv[1]), &NamedTarget::name);
  if (target == std::end(kTargets)) {
    fmt::print(stderr, "no target {}\n", argv[1]);
    return 2;
  }

  std::vector<std::filesystem::path> inputs;
  std::error_code error;
  for (const auto& item : std::filesystem::directory_iterator(argv[2], error)) inputs.push_back(item.path());
  // A directory is listed in no fixed order; sorting replays the inputs in the same order each
  // time.
  std::ranges::sort(inputs);
  if (error || inputs.empty()) {
    fmt::print(stderr, "no inputs in {}\n", argv[2]);
    return 1;
  }
  for (const auto& input : inputs) {
    const auto bytes = sg::readFile(input);
    if (!bytes) {
      fmt::print(stderr, "cannot read {}\n", input.string());
      return 1;
    }
    target->run(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size());
  }
  fmt::print("{}: {} inputs\n", target->name, inputs.size());
  return 0;
}
