/*
 * Starts a program as a child process and talks to it through two pipes, one line out and one line
 * back. The constructor sets up the pipes and the child, `ask` exchanges a command for an answer,
 * and `kill` or `hasEnded` collects the exit status. `isReaped_` records that collection, so that
 * no signal goes to a process id that the system may have given away again.
 */
#include "reliability/DrivenGame.h"

#include <csignal>
#include <stdexcept>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/FileIo.h"

namespace sg {

DrivenGame::DrivenGame(const std::string& program, std::vector<std::string> arguments,
                       const std::filesystem::path& errorFile) {
  // A game that has died must not take the harness with it as it is written to.
  std::signal(SIGPIPE, SIG_IGN);
  std::string path = executableFolder() / program;
  std::vector<char*> words{path.data()};
  for (std::string& argument : arguments) words.push_back(argument.data());
  words.push_back(nullptr);

  int commands[2];
  int answers[2];
  if (pipe2(commands, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
  if (pipe2(answers, O_CLOEXEC) != 0) {
    close(commands[0]);
    close(commands[1]);
    throw std::runtime_error("cannot make a pipe");
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The duplicates on the standard streams lose `O_CLOEXEC`, while the original ends close in the
  // child as it executes the program.
  posix_spawn_file_actions_adddup2(&actions, commands[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, answers[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorFile.c_str(), O_WRONLY | O_CREAT | O_APPEND,
                                   0644);
  const int error = posix_spawn(&pid_, path.c_str(), &actions, nullptr, words.data(), environ);
  posix_spawn_file_actions_destroy(&actions);

  // While the parent held the child's write end, `read` would never report the end of the output.
  close(commands[0]);
  close(answers[1]);
  input_ = commands[1];
  output_ = answers[0];
  // A destructor does not run after its constructor has thrown, so both ends are closed here.
  if (error != 0) {
    close(input_);
    close(output_);
    isReaped_ = true;
    throw std::runtime_error("cannot start " + path);
  }
}

DrivenGame::~DrivenGame() {
  kill();
  close(input_);
  close(output_);
}

std::optional<std::string> DrivenGame::ask(const std::string& command, Clock::time_point deadline) {
  pending_.clear();
  const std::string line = command + "\n";
  // A command is far smaller than a pipe holds, so one write takes it whole.
  if (write(input_, line.data(), line.size()) != static_cast<ssize_t>(line.size())) return std::nullopt;

  for (;;) {
    if (const size_t end = pending_.find('\n'); end != std::string::npos) return pending_.substr(0, end);
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return std::nullopt;
    pollfd ready{.fd = output_, .events = POLLIN, .revents = 0};
    // A timeout or an interruption goes round again, and the check above decides whether time is
    // left.
    if (poll(&ready, 1, static_cast<int>(left)) <= 0) continue;
    char buffer[65536];
    const ssize_t count = read(output_, buffer, sizeof buffer);
    if (count <= 0) {
      hasClosed_ = true;
      return std::nullopt;
    }
    pending_.append(buffer, static_cast<size_t>(count));
  }
}

void DrivenGame::kill() {
  if (isReaped_) return;
  ::kill(pid_, SIGKILL);
  waitpid(pid_, nullptr, 0);
  isReaped_ = true;
}

bool DrivenGame::hasEnded() {
  if (isReaped_ || hasClosed_) return true;
  int status = 0;
  // `WNOHANG` returns 0 at once while the child runs, and its id only when it has ended.
  isReaped_ = waitpid(pid_, &status, WNOHANG) == pid_;
  return isReaped_;
}

}  // namespace sg
