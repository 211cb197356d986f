/*
 * Runs one table of paths through the two functions that split a path into folder and file name,
 * and compares both results, including the cases where there is none.
 */
#include <gtest/gtest.h>

#include "launch/utils/LaunchUtils.h"

namespace sg::launch {
namespace {

// An empty string and nullopt differ: "/flist.zip" has an empty folder but no file name, while
// "flist.zip" has neither.
struct PathCase {
  const char* path;
  std::optional<std::string> folder;
  std::optional<std::string> file;
};

class FullPaths : public testing::TestWithParam<PathCase> {};

TEST_P(FullPaths, SplitOnlyAtTheLastSlashOfAFileWithAnExtension) {
  EXPECT_EQ(getPathFromFullpath(GetParam().path), GetParam().folder);
  EXPECT_EQ(getFilenameFromFullpath(GetParam().path), GetParam().file);
}

// The dot has to be in the last part, so the one in "res/a.b/folder" does not count, and
// "res/name.p-g" fails on the hyphen in its extension.
INSTANTIATE_TEST_SUITE_P(LaunchUtils, FullPaths,
                         testing::Values(PathCase{"viduva/res/a.b/flist.txt", "viduva/res/a.b", "flist.txt"},
                                         PathCase{"res/sound/click.mp3", "res/sound", "click.mp3"},
                                         PathCase{"/flist.zip", "", std::nullopt},
                                         PathCase{"flist.zip", std::nullopt, std::nullopt},
                                         PathCase{"res/a.b/folder", std::nullopt, std::nullopt},
                                         PathCase{"res/name.", std::nullopt, std::nullopt},
                                         PathCase{"res/name.p-g", std::nullopt, std::nullopt},
                                         PathCase{"res/.png", "res", ".png"}));

}  // namespace
}  // namespace sg::launch
