/*
 * Checks the log file and the two text forms of JSON values, the dump for reading and the table
 * literal. The log runs on a virtual clock in a temporary folder, so stamps and file names are
 * exact. The literal is also read back, which ties writer and reader together.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "common/log/Dump.h"
#include "common/log/LogFile.h"
#include "engine/base/Clock.h"
#include "engine/base/FileIo.h"
#include "engine/base/ScopedGlobal.h"
#include "support/TempDir.h"

namespace sg {
namespace {

TEST(LogFile, StampsAtUtcPlusEightHidesSecretsAndTurnsToANewFile) {
  const TempDir folder;
  // Six hours after the epoch is 06:00 UTC and so 14:00 at UTC+8, which shows in both file names
  // and stamps.
  VirtualClock clock(6 * 3600);
  const ScopedGlobal<const Clock> published(gClock, clock);
  // With two lines a file, the third line opens a new one, named after its own second: 02 and not
  // 00.
  LogFile log({.folder = folder.path(), .prefix = "app_", .maxLines = 2});

  for (const char* text : {"100%", "ticket=abc&pid=1", "third"}) {
    log.writeLine(stampedLine("INFO", text));
    clock.advance(1);
  }
  EXPECT_EQ(readFile(folder / "app_19700101_1400_00.txt"),
            "[14:00:00 INFO] 100%\n[14:00:01 INFO] ticket=***&pid=1\n");
  EXPECT_EQ(readFile(folder / "app_19700101_1400_02.txt"), "[14:00:02 INFO] third\n");
}

TEST(Dump, AlignsNamesAndCutsRepeatsAndDepthShort) {
  const Json value = parseJson(R"({"a":[1,[2]],"again":[1,[2]],"id":"say \"hi\""})");
  // At depth 2 the list in "a" is shown but the list inside it is cut. "again" has the same
  // content as "a" and becomes *REF*, though the two are separate values. Quotes within a text are
  // not escaped here.
  EXPECT_THAT(dumpLines(value, "save", 2, CallSite::current()),
              testing::ElementsAre(testing::StartsWith("dump from: "),  //
                                   R"(- "save" = {)",                   //
                                   R"(-     "a" = {)",                  //
                                   R"(-         1 = 1)",                //
                                   R"(-         2 = *MAX NESTING*)",    //
                                   R"(-     })",                        //
                                   R"(-     "again" = *REF*)",          //
                                   R"(-     "id"    = "say "hi"")",     //
                                   R"(- })"));
}

TEST(Dump, WritesATableAsALiteral) {
  // The 255 under "status" is written in hex as 0xFF; in the list of the next check it stays
  // decimal.
  EXPECT_EQ(tostring(parseJson(R"({"status":255,"x":{"y":2}})")),
            "{\n\t[\"status\"] = 0xFF,\n\t[\"x\"] = {\n\t\t[\"y\"] = 2,\n\t},\n}");
  EXPECT_EQ(tostring(parseJson(R"({"say \"hi\"":"a\nb \"c\"","n":[255, true]})")),
            "{\n\t[\"n\"] = {\n\t\t[1] = 255,\n\t\t[2] = true,\n\t},\n\t[\"say \\\"hi\\\"\"] = \"a\nb "
            "\\\"c\\\"\",\n}");
  // A text that is the whole value gets no quotes.
  EXPECT_EQ(tostring(Json("plain")), "plain");
}

TEST(Dump, ReadsBackTheLiteralsThatItWrites) {
  const Json value =
      parseJson(R"({"list":[1,2.5,"x \"y\""],"status":255,"on":false,"map":{"3":{}},"gap":null})");
  const auto read = readTableLiteral(tostring(value));
  ASSERT_TRUE(read);
  // An empty table comes back as an empty list, because the literal {} does not tell them apart.
  // The null entry keeps its key, and the hex status is 255 again.
  EXPECT_EQ(toJsonText(*read),
            R"({"gap":null,"list":[1,2.5,"x \"y\""],"map":{"3":[]},"on":false,"status":255})");
  // The reader takes the writer's form and little else: "{[1] = 2}" fails for want of the comma
  // after its entry, and "{1, 2}" for want of keys.
  for (const char* broken : {"", "{", "{[1] = 2}", "{[1] = 2,} x", "{1, 2}", "nil", "{[\"a\"] = zz,}"})
    EXPECT_FALSE(readTableLiteral(broken)) << broken;
}

}  // namespace
}  // namespace sg
