/*
 * Starts a program with its standard output on a pipe, reads that line by line and ends the
 * program with the object.
 */
#include "support/ChildProcess.h"

#include <csignal>
#include <stdexcept>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/FileIo.h"

namespace sg {

ChildProcess::ChildProcess(const std::string& program, std::vector<std::string> arguments) {
  std::string path = executableFolder() / program;
  std::vector<char*> words{path.data()};
  for (std::string& argument : arguments) words.push_back(argument.data());
  words.push_back(nullptr);

  int ends[2];
  // O_CLOEXEC keeps both ends out of the child; the copy made by adddup2 stays open there.
  if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  const int error = posix_spawn(&pid_, path.c_str(), &actions, nullptr, words.data(), environ);
  posix_spawn_file_actions_destroy(&actions);

  // While this end stayed open here, readLine would never see the end of the output.
  close(ends[1]);
  output_ = ends[0];
  if (error != 0) {
    // The destructor does not run when the constructor throws.
    close(output_);
    throw std::runtime_error("cannot start " + path);
  }
}

ChildProcess::~ChildProcess() {
  kill(pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
  close(output_);
}

std::string ChildProcess::readLine() const {
  std::string line;
  // One byte at a time, so nothing after the line is lost.
  for (char c = 0; read(output_, &c, 1) == 1 && c != '\n';) line += c;
  return line;
}

}  // namespace sg
