/*
 * Makes a FileTransaction write a file where a folder stands, or the reverse, and checks the tree
 * afterwards. Leaving the scope without commit() must restore what was there, and commit() must
 * keep what was written. Each test plays the uncommitted round first, so the committed round
 * begins on the restored tree.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/FileIo.h"
#include "launch/models/viduva/FileTransaction.h"
#include "support/TempDir.h"

namespace sg::launch {
namespace {

using testing::UnorderedElementsAre;

// Gives the last path component of direct children only. The iteration order is unspecified, so
// callers compare without order.
std::vector<std::string> namesIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename());
  return names;
}

TEST(FileTransaction, PutsBackAFileThatGaveWayToAFolderUnlessCommitted) {
  const TempDir dir;
  dir.write("res/x", "old");
  // res/x is a file, so this path can exist only after x has given way to a folder.
  const std::string inside = (dir / "res/x/y.txt").string();
  {
    // The inner braces matter: the destructor has to run before the checks that follow them.
    FileTransaction install;
    ASSERT_TRUE(install.write(inside, "new"));
    EXPECT_EQ(readFile(inside), "new");
  }
  EXPECT_EQ(readFile(dir / "res/x"), "old");
  EXPECT_FALSE(pathExists(inside));

  {
    FileTransaction install;
    ASSERT_TRUE(install.write(inside, "new"));
    install.commit();
  }
  EXPECT_EQ(readFile(inside), "new");
}

TEST(FileTransaction, PutsBackAFolderThatGaveWayToAFileWholeUnlessCommitted) {
  const TempDir dir;
  dir.write("res/z/y.txt", "listed");
  dir.write("res/z/deep/kept.txt", "named by no list");
  dir.write("res/other.txt", "other");
  const std::string z = (dir / "res/z").string();
  {
    FileTransaction install;
    ASSERT_TRUE(install.write(z, "a file"));
    EXPECT_EQ(readFile(z), "a file");
    // A second, ordinary overwrite in the same transaction shows that the rollback covers more
    // than the folder swap.
    ASSERT_TRUE(install.write((dir / "res/other.txt").string(), "changed"));
  }
  EXPECT_EQ(readFile(dir / "res/z/y.txt"), "listed");
  EXPECT_EQ(readFile(dir / "res/z/deep/kept.txt"), "named by no list");
  EXPECT_EQ(readFile(dir / "res/other.txt"), "other");
  EXPECT_THAT(namesIn(dir / "res"), UnorderedElementsAre("z", "other.txt"));

  {
    FileTransaction install;
    ASSERT_TRUE(install.write(z, "a file"));
    install.commit();
  }
  EXPECT_EQ(readFile(z), "a file");
  EXPECT_THAT(namesIn(dir / "res"), UnorderedElementsAre("z", "other.txt")) << "nothing is left aside";
}

}  // namespace
}  // namespace sg::launch
