/*
 * Sends the launcher's lines to its log file and the console, with the same stamp in both.
 */
#include "launch/utils/LaunchLog.h"

#include <cstdio>

#include "engine/base/Console.h"

namespace sg::launch {

void LaunchLog::print(std::string_view text) {
  const std::string line = stampedLine("LAUNCH", text);
  file_.writeLine(line);
  printConsole(line);
}

void dump_launch(JsonView value, std::string_view description, int nesting, const CallSite& from) {
  if (!kIsDebug) return;
  // The line goes in as an argument, because braces in dumped data would otherwise be read as
  // format fields.
  for (const std::string& line : dumpLines(value, description, nesting, from)) print_launch("{}", line);
}

void printConsole(std::string_view line) {
  sg::printConsole(stderr, "{}\n", line);
}

}  // namespace sg::launch
