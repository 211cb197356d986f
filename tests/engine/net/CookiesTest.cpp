/*
 * Checks that cookies read from tab-separated lines become a request header.
 */
#include <gmock/gmock.h>

#include "engine/net/Cookies.h"

namespace sg {
namespace {

TEST(Cookies, GoFromAFileIntoAHeader) {
  const CookiesByName cookies =
      parseCookie("a.example\tTRUE\t/\tno\t99\tname\tx%20y%3B\r\n\nb\tyes\t/\tYes\t\tid\t\n");
  // "%20" and "%3B" are decoded on reading; the header, sorted by name, writes the blank as "+".
  EXPECT_THAT(cookies.at("name"), testing::FieldsAre("a.example", true, "/", false, 99, "x y;"));
  EXPECT_EQ(makeCookieString(cookies), "id=; name=x+y%3B");
}

}  // namespace
}  // namespace sg
