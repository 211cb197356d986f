#include "reliability/FailingWrites.h"

#include <csignal>
#include <cstdint>
#include <stdexcept>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace sg {
namespace {

namespace fs = std::filesystem;

/// The capabilities that let root write into a folder whose mode forbids it.
constexpr uint32_t kOverrides = (1U << CAP_DAC_OVERRIDE) | (1U << CAP_DAC_READ_SEARCH) | (1U << CAP_FOWNER);

/// Lowers or raises the overrides in the effective set, keeping them permitted. Each thread has its own set.
void setOverrides(bool isEffective) {
  __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
  __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
  if (syscall(SYS_capget, &header, data) != 0) throw std::runtime_error("cannot read the capabilities");
  data[0].effective =
      isEffective ? data[0].effective | (data[0].permitted & kOverrides) : data[0].effective & ~kOverrides;
  if (syscall(SYS_capset, &header, data) != 0) throw std::runtime_error("cannot set the capabilities");
}

}  // namespace

std::string_view nameOf(WriteFailure failure) {
  return failure == WriteFailure::kReadOnlyFolder ? "a read-only folder" : "a full disk";
}

FailingWrites::FailingWrites(WriteFailure failure, fs::path folder)
    : failure_(failure), folder_(std::move(folder)) {
  if (failure_ == WriteFailure::kReadOnlyFolder) {
    mode_ = fs::status(folder_).permissions();
    fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                 fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    wasRoot_ = geteuid() == 0;
    if (wasRoot_) setOverrides(false);
  } else {
    // A file that would grow gets EFBIG instead of the signal, as a full disk answers ENOSPC.
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &fileSize_);
    const rlimit none{.rlim_cur = 0, .rlim_max = fileSize_.rlim_max};
    if (setrlimit(RLIMIT_FSIZE, &none) != 0) throw std::runtime_error("cannot limit the size of files");
  }
}

FailingWrites::~FailingWrites() {
  if (failure_ == WriteFailure::kReadOnlyFolder) {
    if (wasRoot_) setOverrides(true);
    fs::permissions(folder_, mode_);
  } else {
    setrlimit(RLIMIT_FSIZE, &fileSize_);
    std::signal(SIGXFSZ, SIG_DFL);
  }
}

}  // namespace sg
