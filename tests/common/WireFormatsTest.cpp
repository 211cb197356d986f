/*
 * Pins the exact text of what is signed, sent, dated and logged by comparing results with fixed
 * strings and digests. The signing functions are checked first, the socket frame must then carry
 * the same digest, and the log envelope is sealed and opened again under right and wrong salts.
 * The tests share no state, and times are passed in as numbers, so the results don't depend on the
 * clock.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "common/GameCalendar.h"
#include "common/LogServerEnvelope.h"
#include "common/Scrambling.h"
#include "common/SecretMasking.h"
#include "common/Signatures.h"
#include "common/SocketRequest.h"
#include "engine/base/Json.h"

namespace sg {
namespace {

TEST(Scrambling, SubtractsTheRepeatingKeyAndWraps) {
  // Bytes are subtracted modulo 256 and the two-byte key starts over at the third byte: 0x05 -
  // 0xc8 wraps to 0x3d, 0x05 - 0x01 is 0x04, and then 0xc8 is used again.
  EXPECT_EQ(decodeByteData("\x05\x05\x05", "\xc8\x01"), "\x3d\x04\x3d");
  EXPECT_EQ(encodeByteData("\x3d\x04\x3d", "\xc8\x01"), "\x05\x05\x05");
}

// The digests are those of md5sum for the concatenations.
TEST(Signatures, MatchAnIndependentDigest) {
  EXPECT_EQ(signSocketRequest("{}", 1700000000, 7, "abc", "salt"), "5d66c6e149d9bd1f4ea8c84f889fe646");
  EXPECT_EQ(signBody("{}", 1700000000, "salt"), "f3a5a59e8cb174172edb2e04867ec49d");
  EXPECT_EQ(signSdkAuth(3, "{}", 1700000000, "salt"), "765e2afc978e9a522b87471f53b15eac");
  EXPECT_EQ(signSmsAuth("check_code", "138", "42", "salt"), "3fb6611bdb6e2e8568bc1ea1a101db18");
}

TEST(SocketRequest, SignsItsBodyWithTheSessionAndSendsNoSessionBeforeLogin) {
  const Json signedIn = parseJson(socketRequestFrame("{}", 1700000000, 7, "abc", "salt"));
  EXPECT_EQ(signedIn, parseJson(R"({"tp":1700000000,"proId":7,"session":"abc","body":"{}",
                                     "sign":"5d66c6e149d9bd1f4ea8c84f889fe646"})"));

  // Without a session the field is left out of the frame, yet the sign is computed as if the
  // session were an empty string.
  const Json first = parseJson(socketRequestFrame("{}", 1700000000, 1, std::nullopt, "salt"));
  EXPECT_FALSE(first.contains("session"));
  EXPECT_EQ(first["sign"], signSocketRequest("{}", 1700000000, 1, "", "salt"));
}

TEST(LogServerEnvelope, CarriesEventLinesUnderItsSign) {
  // The label is the last field of an event line, so its own semicolon can stand there unescaped.
  // The event is given no time and is written as second 0, which is 08:00 in UTC+8.
  LogBatch batch{
      .uid = 5, .ver = "1.2", .chn = 997, .uuid = "", .events = {{.id = 100, .label = "a;b", .seq = 3}}};
  LogServerEnvelope envelope = LogServerEnvelope::seal(batch, 1000, "SALT");
  EXPECT_EQ(LogServerEnvelope::open(envelope.toText(), "SALT").value().body,
            R"({"chn":997,"events":["1970-01-01 08:00:00;3;100;a;b"],"uid":5,"uuid":"","ver":"1.2"})");
  // A batch without a uuid, as a count or an event from before the player has one, leaves it out.
  batch.uuid.reset();
  EXPECT_EQ(LogServerEnvelope::seal(batch, 1000, "SALT").body,
            R"({"chn":997,"events":["1970-01-01 08:00:00;3;100;a;b"],"uid":5,"ver":"1.2"})");

  EXPECT_FALSE(LogServerEnvelope::open(envelope.toText(), "OTHER"));
  EXPECT_FALSE(LogServerEnvelope::open("[]", "SALT"));
  // The time changes after sealing while the sign stays, so the two no longer agree.
  ++envelope.tp;
  EXPECT_FALSE(LogServerEnvelope::open(envelope.toText(), "SALT"));
}

TEST(GameCalendar, DaysTurnAtMidnightEastEight) {
  const int64_t midnight = dateStringToTimestamp("2024-02-29").value();
  // Midnight in UTC+8 is 16:00 UTC of the day before.
  EXPECT_EQ(midnight, 1709136000);
  EXPECT_EQ(gameDay(midnight), gameDay(midnight - 1) + 1);
  EXPECT_EQ(gameDayStart(midnight + kSecondsPerDay - 1), midnight);
  EXPECT_EQ(dateString(midnight - 1), "2024-02-28 23:59:59");
  EXPECT_EQ(dateStringToTimestamp("2024-02-29 01:02"), midnight + 3720);
  EXPECT_FALSE(dateStringToTimestamp("2024-2-29"));
  // This text is as long as a date of ten characters, so its length alone can't be what refuses
  // it.
  EXPECT_FALSE(dateStringToTimestamp("yesterday!"));
}

TEST(SecretMasking, HidesTheValuesAndKeepsTheRest) {
  // A value ends at its own closing quote, past escaped quotes and backslashes, also inside JSON
  // that is itself a string. Bare values end at a comma or an ampersand, a value cut short is
  // masked to the end, and a key's name without a value after it stays.
  const std::vector<std::pair<std::string, std::string>> cases{
      {R"({"session":"abc","proId":1})", R"({"session":"***","proId":1})"},
      {R"({"password": "a\"b\\", "n": 2})", R"({"password": "***", "n": 2})"},
      {R"({"body":"{\"svr_ticket\":\"a\\\"b\",\"E\":0}"})", R"({"body":"{\"svr_ticket\":\"***\",\"E\":0}"})"},
      {R"({"id_card":110101,"gold":5})", R"({"id_card":***,"gold":5})"},
      {"kHostSession = abc, token=x&lat=3", "kHostSession = ***, token=***&lat=3"},
      {R"("ticket":"cut of)", R"("ticket":"***)"},
      {"the session has ended", "the session has ended"},
  };
  for (const auto& [text, masked] : cases) EXPECT_EQ(maskSecrets(text), masked);
}

}  // namespace
}  // namespace sg
