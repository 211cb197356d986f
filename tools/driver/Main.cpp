#include <cstdio>
#include <iostream>

#include <fmt/format.h>
#include <unistd.h>

#include "driver/Commands.h"
#include "driver/Driver.h"
#include "engine/native/NativeCaller.h"

namespace sg::tools {
namespace {

/// A desktop that only says which address it would open.
class HeadlessDesktop : public NativeCaller {
  bool showInBrowser(const std::string& url) override {
    fmt::print(stderr, "open {}\n", url);
    return true;
  }
};

/// Keeps standard output for the answers, and sends whatever else is printed there to standard error.
std::FILE* claimStandardOutput() {
  std::FILE* answers = fdopen(dup(STDOUT_FILENO), "w");
  if (!answers) throw std::runtime_error("standard output is closed");
  dup2(STDERR_FILENO, STDOUT_FILENO);
  return answers;
}

/// Answers whether every command succeeded.
bool drive(const DriverOptions& options) {
  std::FILE* answers = claimStandardOutput();
  HeadlessDesktop desktop;
  Driver driver(options, desktop);
  driver.launch();

  bool allSucceeded = true;
  for (std::string line; std::getline(std::cin, line);) {
    const std::string answer = runCommand(driver, line);
    allSucceeded = allSucceeded && answer.starts_with("ok");
    fmt::print(answers, "{}\n", answer);
    std::fflush(answers);
  }
  return allSucceeded;
}

}  // namespace
}  // namespace sg::tools

int main(int argc, char** argv) {
  const auto parsed = sg::parseDriverCommandLine(argc, argv);
  if (const auto* exit = std::get_if<sg::ExitCode>(&parsed)) return exit->value;
  try {
    return sg::tools::drive(std::get<sg::DriverOptions>(parsed)) ? 0 : 1;
  } catch (const std::exception& error) {
    fmt::print(stderr, "sixteen-drive: {}\n", error.what());
    return 1;
  }
}
