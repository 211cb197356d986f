/*
 * Makes digests and random secrets with OpenSSL, and carries its own XXTEA. Encryption packs the
 * bytes into 32-bit words, appends their length and runs rounds of `mix` over the block in place.
 * Decryption undoes the same steps backwards and then checks the length. Both directions share the
 * packing, the round count and `mix`, so a change to one of these makes data encrypted earlier
 * unreadable.
 */
#include "engine/base/Crypto.h"

#include <array>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace sg {
namespace {

using Words = std::vector<uint32_t>;

constexpr uint32_t kDelta = 0x9e3779b9;
constexpr size_t kWordSize = 4;
constexpr size_t kKeyWords = 4;

/// The cipher needs two words, so even no data takes one besides its length.
size_t wordsFor(size_t bytes) {
  return bytes == 0 ? 1 : (bytes + kWordSize - 1) / kWordSize;
}

// Packs the lowest byte first: "abcde" becomes 0x64636261 and 0x00000065. Bytes beyond `count`
// words are ignored, which cuts a long key, and missing ones stay zero. The cast to `uint8_t`
// keeps a byte from 0x80 up from spreading its sign over the word.
Words toWords(std::string_view bytes, size_t count) {
  Words words(count);
  for (size_t i = 0; i < bytes.size() && i < count * kWordSize; ++i) {
    words[i / kWordSize] |= uint32_t{static_cast<uint8_t>(bytes[i])} << (i % kWordSize * 8);
  }
  return words;
}

std::string toBytes(const Words& words, size_t count) {
  std::string bytes(count, '\0');
  for (size_t i = 0; i < count; ++i)
    bytes[i] = static_cast<char>(words[i / kWordSize] >> (i % kWordSize * 8));
  return bytes;
}

uint32_t roundsFor(const Words& block) {
  // Short blocks get more rounds: 2 words take 6 + 26 = 32, while more than 52 words take 6.
  return static_cast<uint32_t>(6 + 52 / block.size());
}

/// What one round adds to word `i`, made from its two neighbours.
uint32_t mix(const Words& block, size_t i, const Words& key, uint32_t sum) {
  // The block is a ring: the first word's neighbour before it is the last word, and the other way
  // round.
  const uint32_t before = block[i == 0 ? block.size() - 1 : i - 1];
  const uint32_t after = block[i + 1 == block.size() ? 0 : i + 1];
  return ((before >> 5 ^ after << 2) + (after >> 3 ^ before << 4)) ^
         ((sum ^ after) + (key[(i ^ sum >> 2) & 3] ^ before));
}

std::string hexDigest(std::string_view bytes, const EVP_MD* algorithm) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned size = 0;
  if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, algorithm, nullptr)) {
    throw std::runtime_error("this system's OpenSSL lacks a digest that the game needs");
  }
  return fmt::format("{:02x}", fmt::join(digest.begin(), digest.begin() + size, ""));
}

}  // namespace

std::string md5(std::string_view bytes) {
  return hexDigest(bytes, EVP_md5());
}

std::string sha256(std::string_view bytes) {
  return hexDigest(bytes, EVP_sha256());
}

std::string makeSecret() {
  std::array<unsigned char, 16> bytes{};
  if (RAND_bytes(bytes.data(), bytes.size()) != 1)
    throw std::runtime_error("this system offers no randomness");
  return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::string encryptXXTEA(std::string_view data, std::string_view key) {
  Words block = toWords(data, wordsFor(data.size()));
  block.push_back(static_cast<uint32_t>(data.size()));
  const Words keyWords = toWords(key, kKeyWords);
  for (uint32_t round = 1; round <= roundsFor(block); ++round) {
    // Each word is mixed from a neighbour before it that this round has already changed, so the
    // order of the words is part of the cipher.
    for (size_t i = 0; i < block.size(); ++i) block[i] += mix(block, i, keyWords, round * kDelta);
  }
  return toBytes(block, block.size() * kWordSize);
}

std::optional<std::string> decryptXXTEA(std::string_view data, std::string_view key) {
  // Encrypted data has two words or more and no odd bytes. This also keeps an empty block from
  // reaching the division in `roundsFor`.
  if (data.size() < 2 * kWordSize || data.size() % kWordSize != 0) return std::nullopt;
  Words block = toWords(data, data.size() / kWordSize);
  const Words keyWords = toWords(key, kKeyWords);
  for (uint32_t round = roundsFor(block); round > 0; --round) {
    // Runs from the last word to the first, so `mix` sees the same neighbours as it did when the
    // word was encrypted, and the subtraction cancels exactly.
    for (size_t i = block.size(); i-- > 0;) block[i] -= mix(block, i, keyWords, round * kDelta);
  }
  const size_t length = block.back();
  // The length must need just the words that came before it: a block of 3 words allows 5 to 8
  // bytes. A wrong key rarely yields such a number, and `toBytes` can't read past the block.
  if (wordsFor(length) != block.size() - 1) return std::nullopt;
  return toBytes(block, length);
}

}  // namespace sg
