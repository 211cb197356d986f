#include <gtest/gtest.h>

#include "engine/base/FileIo.h"
#include "launch/models/viduva/FileTransaction.h"
#include "support/TempDir.h"

namespace sg::launch {
namespace {

TEST(FileTransaction, PutsBackAFileThatGaveWayToAFolderUnlessCommitted) {
  const TempDir dir;
  dir.write("res/x", "old");
  const std::string inside = (dir / "res/x/y.txt").string();
  {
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

}  // namespace
}  // namespace sg::launch
