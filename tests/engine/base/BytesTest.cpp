/*
 * Checks the digest, the cipher and the compression on raw bytes, including zeros and damaged
 * input. Known results fix the output, and round trips show that nothing is lost.
 */
#include <string>

#include <gmock/gmock.h>

#include "engine/base/Crypto.h"
#include "engine/base/Zlib.h"

namespace sg {
namespace {

using namespace std::string_literals;

TEST(Md5, MatchesTheStandardAndKeepsLeadingZeros) {
  EXPECT_EQ(md5(""), "d41d8cd98f00b204e9800998ecf8427e");
  // This digest starts with a zero, which is lost if bytes are written without padding to two
  // digits.
  EXPECT_EQ(md5("a"), "0cc175b9c0f1b6a831c399e269772661");
}

TEST(Xxtea, MatchesTheReferenceCipher) {
  // Two zero words under the zero key are 0x053704ab, 0x575d8c80.
  EXPECT_EQ(encryptXXTEA("", ""), "\xab\x04\x37\x05\x80\x8c\x5d\x57");
}

TEST(Xxtea, GivesBackDataOfEveryLength) {
  // The suffix keeps the zero bytes, which would otherwise end the text at once. Lengths that
  // don't fill a word and zeros at the end must both come back exactly.
  const std::string data = "\0\xff十六枪 sixteen\0\0"s;
  for (size_t size = 0; size <= data.size(); ++size) {
    EXPECT_EQ(decryptXXTEA(encryptXXTEA(data.substr(0, size), "key"), "key"), data.substr(0, size));
  }
}

TEST(Xxtea, RefusesWhatItDidNotEncrypt) {
  const std::string sealed = encryptXXTEA("a saved game", "key");
  EXPECT_FALSE(decryptXXTEA(sealed, "other key"));
  for (size_t size = 0; size < sealed.size(); ++size)
    EXPECT_FALSE(decryptXXTEA(sealed.substr(0, size), "key"));
}

TEST(Zlib, InflatesOnlyWholeStreamsWithinTheLimit) {
  const std::string content(100'000, '\0');
  const std::string stream = zlibDeflate(content);
  EXPECT_EQ(zlibInflate(stream, content.size()), content);
  EXPECT_EQ(zlibInflate(zlibDeflate("")), "");

  // The limit is inclusive: 100,000 bytes pass at 100,000 and fail at 99,999.
  EXPECT_FALSE(zlibInflate(stream, content.size() - 1));
  // The missing byte belongs to the checksum at the end, so complete content alone isn't enough.
  EXPECT_FALSE(zlibInflate(stream.substr(0, stream.size() - 1)));
  EXPECT_FALSE(zlibInflate("<html>"));
  EXPECT_FALSE(zlibInflate(""));
}

}  // namespace
}  // namespace sg
