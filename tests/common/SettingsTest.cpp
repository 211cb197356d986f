/*
 * Checks how settings are loaded, overlaid and adapted to a server. load() without a file gives
 * the shipped values, and with a file it replaces those the file names. Anything wrong with the
 * file ends in a SettingsError.
 */
#include <gmock/gmock.h>

#include "common/Settings.h"
#include "support/TempDir.h"

namespace sg {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::ThrowsMessage;

TEST(Settings, TheShippedKeysHaveTheFormsThatServersExpect) {
  const Settings settings = Settings::load();
  // MatchesRegex compares the whole text, so the number in braces is the exact length.
  EXPECT_THAT(settings.descrambleKey, MatchesRegex("[0-9a-f]{64}"));
  EXPECT_THAT(settings.socketSalt, MatchesRegex("[0-9a-f]{37}"));
  EXPECT_THAT(settings.logSalt, MatchesRegex("[0-9A-Z]{22}"));
  EXPECT_THAT(settings.sdkSalt, MatchesRegex("[0-9A-Z]{24}"));
  EXPECT_THAT(settings.smsSalt, MatchesRegex("[0-9a-z]{23}"));
}

TEST(Settings, AnOverlayReplacesOnlyItsOwnKeys) {
  const TempDir dir;
  const Settings settings = Settings::load(dir.write("mine.json", R"({"logSalt": "MINE"})"));
  EXPECT_EQ(settings.logSalt, "MINE");
  // A second load without the overlay shows the shipped value to compare with.
  EXPECT_EQ(settings.saveKey, Settings::load().saveKey);
}

TEST(Settings, ABadFileIsNamedWithItsFault) {
  const TempDir dir;
  const auto failsWith = [](const char* why) {
    return ThrowsMessage<SettingsError>(AllOf(HasSubstr("mine.json"), HasSubstr(why)));
  };
  // The missing file is tested before the loop below writes one under the same name.
  EXPECT_THAT([&] { Settings::load(dir / "mine.json"); }, failsWith("cannot be read"));
  // A misspelt key is refused and not ignored, so an overlay can't silently fail to apply. An
  // empty value for "saveKey" is refused as well.
  for (const auto& [text, why] : {std::pair{"{", "not a JSON object"},
                                  {R"({"logSalz": "x"})", "no setting \"logSalz\""},
                                  {R"({"logSalt": 5})", "must be a text"},
                                  {R"({"saveKey": ""})", "needs a value"}}) {
    const auto file = dir.write("mine.json", text);
    EXPECT_THAT([&] { Settings::load(file); }, failsWith(why));
  }
}

TEST(Settings, RelativeAddressesFollowTheServer) {
  Settings settings{.smsUrl = "https://sms.example/", .shareLinkUrl = "share"};
  // The server address gets its closing slash, and "share" is put behind it; the SMS address is
  // already complete and stays.
  settings.useServer("http://host:1");
  EXPECT_EQ(settings.launchSrvHeader, "http://host:1/");
  EXPECT_EQ(settings.shareLinkUrl, "http://host:1/share");
  EXPECT_EQ(settings.smsUrl, "https://sms.example/");
  // An address without a scheme is refused.
  EXPECT_THROW(settings.useServer("host:1"), SettingsError);
}

}  // namespace
}  // namespace sg
