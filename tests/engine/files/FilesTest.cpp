/*
 * Works on real files in temporary folders to check replacing, reading, path rules and the search
 * for resources. Files looks a relative name up in its search folders in order, and the last test
 * changes that order step by step, so its lines depend on those before them.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "engine/base/FileIo.h"
#include "engine/files/Files.h"
#include "support/TempDir.h"

namespace sg {
namespace {

using namespace std::string_literals;

TEST(FileIo, ReplacingNeverWritesIntoTheOldFile) {
  const TempDir dir;
  ASSERT_TRUE(replaceFile(dir / "a/b/save", "old"));
  // The old file is held open across the replacement. It still reads "old", which shows that the
  // new content went into another file that took over the name.
  std::ifstream heldOpen(dir / "a/b/save");
  ASSERT_TRUE(replaceFile(dir / "a/b/save", "n\0w"s));

  std::string seen;
  heldOpen >> seen;
  EXPECT_EQ(seen, "old");
  EXPECT_EQ(readFile(dir / "a/b/save"), "n\0w"s);
}

TEST(FileIo, ReportsFailuresAndLeavesNothingBehind) {
  const TempDir dir;
  dir.write("folder/file", "kept");
  EXPECT_FALSE(replaceFile(dir / "folder", "x"));
  EXPECT_FALSE(replaceFile(dir / "folder/file/below", "x"));
  // On Linux this device opens normally but fails writes for lack of space, so the failure shows
  // up late.
  EXPECT_FALSE(appendToFile("/dev/full", "x"));
  EXPECT_FALSE(readFile(dir / "folder"));
  EXPECT_FALSE(readFile(dir / "missing"));
  // Two entries, the folder and its file, mean that no temporary file is left by the failed calls.
  EXPECT_EQ(std::distance(std::filesystem::recursive_directory_iterator(dir.path()), {}), 2);
}

TEST(FileIo, KnowsWhichPathsStayInsideTheirFolder) {
  for (const char* path : {"a.png", "res/a..b/..c.png"}) EXPECT_TRUE(isSafeRelativePath(path)) << path;
  // Any ".." between slashes is refused, even in "a/..", which would not leave the folder. The
  // suffix keeps the zero byte inside the last text.
  for (const std::string& path :
       {""s, "/etc/passwd"s, ".."s, "../a"s, "a/../../b"s, "a/.."s, "a\\b"s, "a\0b"s}) {
    EXPECT_FALSE(isSafeRelativePath(path)) << path;
  }
}

TEST(Files, SearchesItsFoldersInOrder) {
  const TempDir dir;
  dir.write("package/res/logo.png", "shipped");
  Files files(dir / "package", dir / "data/../game");
  EXPECT_EQ(files.getWritablePath(), (dir / "game/").string());
  EXPECT_TRUE(pathExists(dir / "game"));
  EXPECT_FALSE(files.exists("logo.png"));

  files.addSearchPath("res");
  // Passing true puts the folder in front of those added before, so an updated file hides the
  // shipped one.
  files.addSearchPath(files.getWritablePath() + "update/", true);
  EXPECT_EQ(files.read("logo.png"), "shipped");
  EXPECT_FALSE(files.exists("res"));

  const auto updated = dir.write("game/update/logo.png", "updated");
  EXPECT_EQ(files.read("logo.png"), "updated");
  // Adding a known folder again moves it to the front, here with a slash at its end that the first
  // call didn't have.
  files.addSearchPath("res/", true);
  EXPECT_EQ(files.read("logo.png"), "shipped");
  EXPECT_EQ(files.read(updated.string()), "updated");

  // The update folder is searched first again, so once its file is removed the lookup must fall
  // through to the shipped one and not remember the earlier find.
  files.addSearchPath(files.getWritablePath() + "update/", true);
  ASSERT_TRUE(removePath(updated));
  EXPECT_EQ(files.read("logo.png"), "shipped");
  EXPECT_FALSE(files.exists(updated.string()));
}

}  // namespace
}  // namespace sg
