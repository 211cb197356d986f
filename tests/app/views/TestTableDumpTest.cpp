/*
 * Checks the text form of JSON values against complete expected strings. A single loop parses the
 * JSON of each row, dumps it under the row's name and compares the result, so a new rule needs
 * just a new row; the row's description is printed when it fails.
 */
#include <optional>
#include <string>
#include <string_view>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "app/views/test/TestTableDump.h"

namespace sg {
namespace {

struct DumpCase {
  const char* what;
  const char* json;
  // Without a name the dump writes "<var>" in its place.
  std::optional<std::string_view> name;
  const char* text;
};

// Names are padded to the widest key of their own table, quotes included: beside "long" with 6
// characters, "a" with 3 gets three extra spaces. List positions sort as numbers, so 10 follows 9
// and not 1.
const DumpCase kDumpCases[] = {
    {"a plain value is one line", R"("hi")", "request", "\n\"request\" = \"hi\""},
    {"null is nil, as for a request without data", "null", "request", "\n\"request\" = nil"},
    {"a missing name", "true", std::nullopt, "\n\"<var>\" = true"},
    {"an empty table", "{}", "response", "\n\"response\" = {\n}"},
    {"keys line up and sort by text", R"({"bb": 2.5, "a": 1, "c": false})", "r",
     "\n\"r\" = {\n    \"a\"  = 1\n    \"bb\" = 2.5\n    \"c\"  = false\n}"},
    {"a table entry gets no padding, but its key counts for the others", R"({"a": 1, "long": {"x": "y"}})",
     "r", "\n\"r\" = {\n    \"a\"    = 1\n    \"long\" = {\n        \"x\" = \"y\"\n    }\n}"},
    {"list positions are bare and sort by value", R"([1, 2, 3, 4, 5, 6, 7, 8, 9, 10])", "l",
     "\n\"l\" = {\n    1  = 1\n    2  = 2\n    3  = 3\n    4  = 4\n    5  = 5\n    6  = 6\n    7  = 7\n    8 "
     " = 8"
     "\n    9  = 9\n    10 = 10\n}"},
    {"nested tables go four spaces deeper a level", R"({"mails": [{"id": 7}]})", "response",
     "\n\"response\" = {\n    \"mails\" = {\n        1 = {\n            \"id\" = 7\n        }\n    }\n}"},
    {"keys are compared without their quotes", R"({"b": 1, "a b": 2})", "r",
     "\n\"r\" = {\n    \"a b\" = 2\n    \"b\"   = 1\n}"},
};

TEST(TableDump, WritesEachKindOfValueAndLinesUpEachTable) {
  for (const DumpCase& dump : kDumpCases) {
    EXPECT_EQ(dumpTable(parseJson(dump.json), dump.name), dump.text) << dump.what;
  }
}

}  // namespace
}  // namespace sg
