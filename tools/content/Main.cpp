/*
 * Turns three, five or six command line arguments into content options, runs the build and prints
 * its errors to stderr. It exits with 0 on success, 1 when the report holds errors and 2 for a
 * wrong number of arguments.
 */
#include <cstdio>
#include <span>

#include <fmt/format.h>

#include "content/ContentBuilder.h"
#include "content/Disk.h"

int main(int argc, char** argv) {
  const std::span arguments(argv + 1, argc - 1);
  if (arguments.size() != 3 && arguments.size() != 5 && arguments.size() != 6) {
    fmt::print(stderr,
               "Usage: sixteen-content SOURCE RESOURCES LEDGER [STATIC FONT_COLLECTION [EMOJI_FONT]]\n");
    return 2;
  }
  // The stamp of the running executable serves as the tool version, so it changes when the tool is
  // rebuilt.
  sg::tools::ContentOptions options{.source = arguments[0],
                                    .resources = arguments[1],
                                    .ledger = arguments[2],
                                    .toolVersion = sg::tools::stampOf("/proc/self/exe")};
  if (arguments.size() >= 5) {
    options.served = arguments[3];
    options.fontCollection = arguments[4];
  }
  if (arguments.size() == 6) options.emojiFace = arguments[5];
  const sg::tools::BuildReport report = buildContent(options);
  for (const std::string& error : report.errors) fmt::print(stderr, "{}\n", error);
  return report.errors.empty() ? 0 : 1;
}
