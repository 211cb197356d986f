/*
 * Checks which addresses `openUrl` lets through and that a named callback may be replaced while it
 * runs.
 */
#include <gmock/gmock.h>

#include "support/FakeNativeCaller.h"

namespace sg {
namespace {

TEST(NativeCaller, OpensWebAddressesOnly) {
  FakeNativeCaller native;
  // These have another scheme, no host, a blank inside, or the scheme somewhere other than at the
  // start.
  for (const char* url :
       {"", "file:///etc/passwd", "--help", "http://", "http:///etc", "http://a b", "x http://a"}) {
    EXPECT_FALSE(native.openUrl(url)) << url;
  }
  EXPECT_TRUE(native.openUrl("https://example.com/?a=$(b)"));
  EXPECT_THAT(native.openedUrls, testing::ElementsAre("https://example.com/?a=$(b)"));
}

TEST(NativeCaller, ACallbackMayReplaceItself) {
  NativeCaller native;
  std::string heard;
  EXPECT_FALSE(native.invokeCallback("Event_callBack", "lost"));
  // The 40 characters are too long for a string's inline buffer, and `prefix` is read after the
  // replacement, so the running function must outlive its place in the table.
  native.setCallback("Event_callBack", [&, prefix = std::string(40, '1')](const std::string& text) {
    native.setCallback("Event_callBack", [&](const std::string& later) { heard += "2" + later; });
    heard += prefix.back() + text;
  });
  native.invokeCallback("Event_callBack", "a");
  native.invokeCallback("Event_callBack", "b");
  EXPECT_EQ(heard, "1a2b");
}

}  // namespace
}  // namespace sg
