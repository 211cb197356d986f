#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace sg {

/// The bytes of a regular file; nothing when it is missing or unreadable.
std::optional<std::string> readFile(const std::filesystem::path& path);

/// Replaces a file so that a crash or a power cut leaves the old content or the new, never a mix. Creates
/// missing folders.
[[nodiscard]] bool replaceFile(const std::filesystem::path& path, std::string_view bytes);

/// Adds to the end of a file, creating it and its folders when missing.
[[nodiscard]] bool appendToFile(const std::filesystem::path& path, std::string_view bytes);

/// How many times this process has created, replaced, added to or removed files through the operations above:
/// what was found where stays true while the count stands still.
uint64_t fileChanges();

/// Whether a file or a folder is there.
bool pathExists(const std::filesystem::path& path);
/// Creates the folder and those above it. True when it is there afterwards.
bool createFolders(const std::filesystem::path& folder);
/// Removes a file, or a folder with all that it holds. True when it is gone afterwards.
bool removePath(const std::filesystem::path& path);

/// Whether a name from outside stays inside the folder that it is joined to: not empty or absolute, and with
/// no
/// ".." component, backslash or NUL.
bool isSafeRelativePath(std::string_view path);

/// The folder that holds the running program.
std::filesystem::path executableFolder();

}  // namespace sg
