/*
 * Checks the table compiler from formula to finished JSON. Formulas are parsed and evaluated on
 * their own first; then the fixture writes .table files into a temporary folder, compiles the
 * whole folder and compares one table's JSON text, or the error that a bad line raises.
 */
#include <fstream>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "support/TempDir.h"
#include "tables/Formula.h"
#include "tables/TableCompiler.h"

namespace sg::tools {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Formula, BindsAsArithmeticDoes) {
  const Json names = {{"level", 3}};
  // Powers bind from the right and before the minus sign: -(2 ^ 8) is -256. The branch not chosen
  // is never evaluated, or 1 / 0 would fail. Lists count from one, so index 3 gives 30, plus 2 is
  // 32.
  const std::pair<const char*, const char*> cases[] = {
      {"10 - 2 - 3 * 2 ^ 2", "-4"},
      {"-2 ^ 2 ^ 3", "-256"},
      {"level % 2 == 1 && level >= 3 ? sig(12345, 3) : 1 / 0", "12300"},
      {"[10, 20, 30][level] + {a: max(1, 2)}.a", "32"},
      {"json({id: \"第{level + 1} 关\"})", R"("{\"id\":\"第4 关\"}")"},
  };
  for (const auto& [formula, value] : cases)
    EXPECT_EQ(toJsonText(parseFormula(formula)({names})), value) << formula;
}

class TableCompilerTest : public testing::Test {
 protected:
  void write(const std::string& name, std::string_view text) {
    // The temporary stream closes at the end of the statement, so the text is on disk before
    // anything compiles it.
    std::ofstream(folder.path() / (name + ".table")) << text;
  }
  std::string compiled(const std::string& name) { return toJsonText(compileTables(folder.path())[name]); }

  TempDir folder;
};

TEST_F(TableCompilerTest, ReadsCellsByTheirKindAndLooksIntoOtherTables) {
  write("gun",
        "for level = 1..2\nlet growth = 2 ^ level\nprice = 100 * growth\nboss = level == 2 ? true : null\n");
  // Empty cells leave their key out, as the null boss does at level 1. The cost looks up gun level
  // 2: 100 * 2 ^ 2 = 400.
  write("shop", R"(| id | name | code:text | value:json | cost |
                   | 2  | a\|b\nc | 997 | {"n": 1} | =row("gun", id).price |
                   | 3  |         |     |          | [1] |)");
  EXPECT_EQ(compiled("gun"), R"([{"level":1,"price":200},{"boss":true,"level":2,"price":400}])");
  EXPECT_EQ(compiled("shop"),
            R"([{"code":"997","cost":400,"id":2,"name":"a|b\nc","value":"{\"n\":1}"},{"cost":[1],"id":3}])");
}

TEST_F(TableCompilerTest, AMistakeNamesItsFileAndLine) {
  for (const char* mistake :
       {"| 1 |", "| 1 | [2, |", "x = nobody", "x = 1 +", "x = row(\"gun\", 9)", "what"}) {
    write("gun", std::string("| a | b |\n| 1 | 2 |\n") + mistake);
    EXPECT_THAT([&] { compiled("gun"); }, ThrowsMessage<std::runtime_error>(HasSubstr("gun.table:3: ")))
        << mistake;
  }
}

}  // namespace
}  // namespace sg::tools
