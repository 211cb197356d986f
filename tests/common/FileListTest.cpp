/*
 * Checks the file lists of hot updates: reading their notation, packing them, and building them
 * from folders. Lists are read and written back so that both directions must agree, and the tests
 * on real folders work in a temporary one. Failures come back as values, either an empty result or
 * a fault with the file and the reason.
 */
#include <gmock/gmock.h>

#include "common/FileList.h"
#include "engine/base/Crypto.h"
#include "engine/base/FileIo.h"
#include "support/TempDir.h"

namespace sg {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::Optional;
using testing::Pair;

TEST(FileList, ReadsTheNotationAndIsInstalledWithoutNumbers) {
  // The name of the local, the spacing and trailing commas are free, while spaces inside quotes
  // are kept. A record without a size gets 0.
  const auto list = FileList::parse(R"(local l={ note = "n", files = {
      {file="res/a.png", md5 = "d1", size = 12}, { file = " b ",md5="d2", } } } return l )");
  ASSERT_TRUE(list);
  EXPECT_THAT(list->files, ElementsAre(FieldsAre("res/a.png", "d1", 12), FieldsAre(" b ", "d2", 0)));
  // The installed text leaves out the sizes, puts the files before the other entries and names its
  // table flist.
  EXPECT_EQ(list->installedText,
            "local flist = {\nfiles = {\n{\n\tfile = \"res/a.png\",\n\tmd5 = \"d1\",\n},\n"
            "{\n\tfile = \" b \",\n\tmd5 = \"d2\",\n},\n},\n\tnote = \"n\",\n}\nreturn flist");
  // Without sizes the lists differ, so the digests are compared.
  EXPECT_EQ(FileList::parse(list->installedText).value().digests(), list->digests());
  EXPECT_TRUE(FileList::parse("return {files = {}}"));
}

TEST(FileList, AnythingElseIsNoList) {
  // Code, a second statement, a return of another name, a backslash and a record without md5 are
  // refused. The last text opens a million braces and must be refused without using up the stack.
  const std::vector<std::string> texts{"",
                                       "{}",
                                       "{files = {}",
                                       "{files = {},,}",
                                       "{files = {} a = 1}",
                                       "{files = {}} os.exit()",
                                       "{files = load(\"x\")}",
                                       "local a = {files = {}} return b",
                                       R"({files = {{file = "a\b", md5 = "d"}}})",
                                       R"({files = {{file = "a"}}})",
                                       std::string(1'000'000, '{')};
  for (const std::string& text : texts) EXPECT_FALSE(FileList::parse(text)) << text.substr(0, 60);
  // unpack() wants the packed form and refuses plain notation.
  EXPECT_FALSE(FileList::unpack("{files = {}}"));
}

TEST(FileList, TheLastRecordOfTheTemporaryListCounts) {
  // The temporary list has no closing braces, so records can be appended one by one and the text
  // stays readable after each.
  const std::string text = kTempListStart + tempListRecord({"a", "1"}) + tempListRecord({"a", "2"});
  EXPECT_EQ(text, "local flist = {\n\t{file=\"a\", md5=\"1\"},\n\t{file=\"a\", md5=\"2\"},");
  EXPECT_THAT(parseTempList(text).value(), ElementsAre(Pair("a", "2")));
  EXPECT_TRUE(parseTempList(kTempListStart));
  // Without its last three characters the text ends inside a digest, which makes it unreadable.
  EXPECT_FALSE(parseTempList(text.substr(0, text.size() - 3)));
}

TEST(FileList, AHotUpdateListsWhatItsFolderHolds) {
  const TempDir dir;
  // No value means that the writing succeeded.
  ASSERT_EQ(writeHotUpdate({{"res/b/枪.png", "gun"}, {"res/a.txt", ""}}, dir.path()), std::nullopt);
  const std::string packed = readFile(dir / "flist.zip").value();
  // Files are listed by path, not in the order given, with their sizes in bytes: 3 for "gun" and 0
  // for the empty file.
  EXPECT_THAT(FileList::unpack(packed).value().files,
              ElementsAre(FieldsAre("res/a.txt", md5(""), 0), FieldsAre("res/b/枪.png", md5("gun"), 3)));
  // Listing the written folder again gives the same bytes, so packing must not depend on time or
  // order.
  EXPECT_EQ(std::get<FileList>(FileList::ofFolder(dir / "res", "res/")).pack(), packed);
  // A single path that climbs out of the folder spoils the whole list.
  EXPECT_FALSE((FileList{.files = {{"a.txt"}, {"../a.txt"}}}.hasSafePaths()));
}

TEST(FileList, NamesTheFileThatItCannotListOrWriteAndWhy) {
  const TempDir dir;
  ASSERT_TRUE(replaceFile(dir / "res/ok.txt", ""));
  ASSERT_TRUE(replaceFile(dir / "res/say \"hi\".txt", ""));
  // One bad name fails the listing, even with a good file beside it.
  EXPECT_THAT(std::get<FileFault>(FileList::ofFolder(dir / "res", "res/")),
              FieldsAre((dir / "res/say \"hi\".txt").string(), HasSubstr("double quote")));
  EXPECT_THAT(std::get<FileFault>(FileList::ofFolder(dir / "missing")),
              FieldsAre((dir / "missing").string(), HasSubstr("cannot be read")));

  // The fault carries the relative name as it was given, while a folder listing reports the full
  // path.
  EXPECT_THAT(writeHotUpdate({{"res/a.txt", ""}, {"../a.txt", ""}}, dir / "other"),
              Optional(FieldsAre("../a.txt", HasSubstr("leaves the folder"))));
  EXPECT_THAT(writeHotUpdate({{"res/a\\b.txt", ""}}, dir / "other"),
              Optional(FieldsAre("res/a\\b.txt", HasSubstr("backslash"))));
}

}  // namespace
}  // namespace sg
