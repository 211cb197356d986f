#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

namespace sg {

/// One of the project's executables, running for as long as this lives.
class ChildProcess {
 public:
  /// `program` lies beside the test. Throws when it cannot be started.
  ChildProcess(const std::string& program, std::vector<std::string> arguments);
  ~ChildProcess();

  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  /// The next line of its standard output; empty once that has ended.
  std::string readLine() const;

 private:
  pid_t pid_ = 0;
  int output_ = -1;
};

}  // namespace sg
