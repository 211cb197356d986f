/*
 * Creates the data folder, resolves its paths and holds a lock on a file in it for as long as the
 * object lives.
 */
#include "main/DataFolder.h"

#include <cerrno>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

namespace sg {
namespace {

std::runtime_error unwritable(const std::filesystem::path& path, std::error_code reason) {
  return std::runtime_error(
      fmt::format("can't write to the data folder {}: {}", path.string(), reason.message()));
}

}  // namespace

DataFolder::DataFolder(const std::filesystem::path& path) {
  if (path.empty()) throw std::runtime_error("the data folder needs a name");
  std::error_code error;
  std::filesystem::create_directories(path / "game", error);
  if (error) throw unwritable(path, error);
  // The folder must exist before canonical can resolve it. The server's folder isn't made here, so
  // only its parent is resolved.
  game_ = std::filesystem::canonical(path / "game");
  server_ = std::filesystem::canonical(path) / "server";

  // If the game folder isn't writable, lock_ stays at -1 and errno still holds the reason.
  if (access(game_.c_str(), W_OK) == 0)
    lock_ = open((path / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (lock_ < 0) throw unwritable(path, {errno, std::generic_category()});
  if (flock(lock_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    // A constructor that throws gets no destructor call, so the file is closed by hand.
    close(lock_);
    throw std::runtime_error(fmt::format("another game is already using the data folder {}", path.string()));
  }
}

DataFolder::~DataFolder() {
  close(lock_);
}

}  // namespace sg
