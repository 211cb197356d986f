/*
 * Reads loosely typed JSON through a view, and checks what parsing and writing do with odd input.
 * The view's as gives an empty optional where a value doesn't fit, while get falls back to a
 * default.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/base/Json.h"

namespace sg {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Optional;
using testing::Pair;

TEST(JsonView, ReadsWhatLoosePeersWrite) {
  const Json json = parseJson(R"({"id":"9007199254740993","gold":"1e72","name":12,"none":{},
                                  "list":[1,"x",3],"map":{"2":5,"b":6},"huge":1e300,"nan":"nan"})");
  const JsonView view(json);
  // This is 2^53 + 1, which a double can't hold, so the text must be read as an integer directly.
  EXPECT_EQ(view["id"].as<int64_t>(), 9007199254740993);
  EXPECT_EQ(view["gold"].as<double>(), 1e72);
  EXPECT_EQ(view["name"].text(), "12");
  EXPECT_THAT(view["none"].as<std::vector<int>>(), Optional(IsEmpty()));
  // Elements and keys that don't convert are skipped, not failing the whole container.
  EXPECT_THAT(view["list"].get<std::vector<int>>(), ElementsAre(1, 3));
  EXPECT_THAT((view["map"].get<std::map<int, int>>()), ElementsAre(Pair(2, 5)));

  EXPECT_EQ(view["id"].as<int>(), std::nullopt);
  EXPECT_EQ(view["huge"].as<int64_t>(), std::nullopt);
  EXPECT_EQ(view["nan"].as<double>(), std::nullopt);
  // Looking up a name in a list, and then in what that gives, ends in the fallback.
  EXPECT_EQ(view["list"]["deeper"]["still"].get(7), 7);
}

TEST(Json, GarbageAndBottomlessNestingParseAsNull) {
  EXPECT_TRUE(parseJson("{\"a\":").is_null());
  // Nesting this deep must be refused without exhausting the stack. Brackets inside a string, as
  // below, don't count as nesting.
  EXPECT_TRUE(parseJson(std::string(100000, '[') + std::string(100000, ']')).is_null());
  EXPECT_TRUE(parseJson('"' + std::string(100, '[') + '"').is_string());
}

TEST(Json, WholeNumbersAreWrittenWithoutAFraction) {
  EXPECT_EQ(toJsonText({{"a", {3.0, 0.5, 1e72}}, {"b", "\xff"}}), R"({"a":[3,0.5,1e+72],"b":"�"})");
}

}  // namespace
}  // namespace sg
