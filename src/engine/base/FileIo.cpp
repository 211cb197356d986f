#include "engine/base/FileIo.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <functional>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sg {
namespace {

namespace fs = std::filesystem;

std::atomic<uint64_t> gFileChanges{0};

/// Counts a change when it is over, whether it worked or not: a failed one may have left something behind.
struct Changing {
  Changing() = default;
  Changing(const Changing&) = delete;
  Changing& operator=(const Changing&) = delete;
  ~Changing() { gFileChanges.fetch_add(1, std::memory_order_relaxed); }
};

class OpenFile {
 public:
  OpenFile(const fs::path& path, int flags) : descriptor_(::open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
  ~OpenFile() {
    if (descriptor_ >= 0) ::close(descriptor_);
  }

  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;

  std::optional<std::string> readAll() const {
    struct stat status {};
    if (::fstat(descriptor_, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    std::string bytes(static_cast<size_t>(status.st_size), '\0');
    for (size_t done = 0; done < bytes.size();) {
      const ssize_t count = ::read(descriptor_, bytes.data() + done, bytes.size() - done);
      if (count < 0 && errno == EINTR) continue;
      if (count <= 0) return std::nullopt;
      done += static_cast<size_t>(count);
    }
    return bytes;
  }

  bool writeAll(std::string_view bytes) const {
    while (!bytes.empty()) {
      const ssize_t count = ::write(descriptor_, bytes.data(), bytes.size());
      if (count < 0 && errno == EINTR) continue;
      if (count <= 0) return false;
      bytes.remove_prefix(static_cast<size_t>(count));
    }
    return descriptor_ >= 0;
  }

  bool sync() const { return ::fsync(descriptor_) == 0; }

 private:
  int descriptor_;
};

fs::path folderOf(const fs::path& file) {
  return file.has_parent_path() ? file.parent_path() : ".";
}

/// Where a new version of a file is written before it takes the file's place: beside it, so that the rename
/// is atomic. A name too long to take the suffix gets a draft of a short name made from it.
fs::path draftOf(const fs::path& path) {
  constexpr std::string_view kSuffix = ".draft~";
  const std::string name = path.filename().string();
  if (name.size() + kSuffix.size() <= NAME_MAX) return path.string() + std::string(kSuffix);
  return path.parent_path() / fmt::format(".{:016x}{}", std::hash<std::string>{}(name), kSuffix);
}

bool writeAndSync(const fs::path& path, std::string_view bytes) {
  const OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC);
  return file.writeAll(bytes) && file.sync();
}

}  // namespace

uint64_t fileChanges() {
  return gFileChanges.load(std::memory_order_relaxed);
}

std::optional<std::string> readFile(const fs::path& path) {
  // Without O_NONBLOCK, opening a named pipe would wait for its writer.
  return OpenFile(path, O_RDONLY | O_NONBLOCK).readAll();
}

bool replaceFile(const fs::path& path, std::string_view bytes) {
  const Changing changing;
  const fs::path folder = folderOf(path);
  if (!createFolders(folder)) return false;

  const fs::path draft = draftOf(path);
  if (!writeAndSync(draft, bytes) || ::rename(draft.c_str(), path.c_str()) != 0) {
    ::unlink(draft.c_str());
    return false;
  }
  // Makes the new name last too. Some file systems refuse, and the file is in place either way.
  OpenFile(folder, O_RDONLY | O_DIRECTORY).sync();
  return true;
}

bool appendToFile(const fs::path& path, std::string_view bytes) {
  const Changing changing;
  return createFolders(folderOf(path)) && OpenFile(path, O_WRONLY | O_CREAT | O_APPEND).writeAll(bytes);
}

bool pathExists(const fs::path& path) {
  std::error_code error;
  return fs::exists(path, error);
}

bool createFolders(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  return fs::is_directory(folder, error);
}

bool removePath(const fs::path& path) {
  const Changing changing;
  std::error_code error;
  fs::remove_all(path, error);
  return !pathExists(path);
}

bool isSafeRelativePath(std::string_view path) {
  if (path.empty() || path.starts_with('/')) return false;
  if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos) return false;
  const fs::path components(path);
  return std::none_of(components.begin(), components.end(),
                      [](const fs::path& name) { return name == ".."; });
}

fs::path executableFolder() {
  return fs::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace sg
