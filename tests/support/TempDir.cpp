#include "support/TempDir.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "engine/base/FileIo.h"

namespace sg {

TempDir::TempDir() {
  std::string pattern = std::filesystem::temp_directory_path() / "sixteen-test-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create " + pattern);
  path_ = std::filesystem::canonical(pattern);
}

TempDir::~TempDir() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path TempDir::write(const std::filesystem::path& name, std::string_view bytes) const {
  // As the game writes, so that what it has found where is looked for again.
  auto file = path_ / name;
  if (!replaceFile(file, bytes)) throw std::runtime_error("cannot write " + file.string());
  return file;
}

}  // namespace sg
