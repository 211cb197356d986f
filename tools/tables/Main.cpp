/*
 * Compiles a folder of tables into one JSON file.
 */
#include <fstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "tables/TableCompiler.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    fmt::print(stderr, "usage: sixteen-tables FOLDER OUTPUT.json\n");
    return 2;
  }
  try {
    // The output is opened only after everything has compiled, so a mistake in a table leaves an
    // earlier file as it was.
    const std::string text = sg::toJsonText(sg::tools::compileTables(argv[1]));
    std::ofstream output(argv[2]);
    // Without the flush, a failed write could go unnoticed until after the check.
    if (!(output << text << std::flush)) throw std::runtime_error(fmt::format("can't write {}", argv[2]));
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
  return 0;
}
