/*
 * Finds the first face of a font collection whose name table mentions the family, and writes it
 * out as a font file of its own. The directory and table helpers return views into the
 * collection's bytes, which cutFace keeps in memory until the new font is written. The job's
 * recipe is only a stamp of the collection, which is not read until the job runs.
 */
#include "content/TextFace.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "content/Disk.h"
#include "content/markup/Element.h"

namespace sg::tools {
namespace {

// The layout of an OpenType file: a header, then one record (tag, checksum, offset, length) for each table.
constexpr size_t kFaceCountAt = 8;
constexpr size_t kFaceOffsetsAt = 12;
constexpr size_t kTableCountAt = 4;
constexpr size_t kHeaderSize = 12;
constexpr size_t kRecordSize = 16;
constexpr size_t kTableOffsetAt = 8;
constexpr size_t kTableLengthAt = 12;

constexpr std::string_view kFamily = "Noto Sans CJK SC";

uint32_t readBigEndian(std::string_view bytes, size_t at, size_t size = 4) {
  uint32_t value = 0;
  for (const unsigned char byte : bytes.substr(at, size)) value = value << 8 | byte;
  return value;
}

void writeBigEndian(std::string& bytes, size_t at, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (24 - 8 * i));
}

std::string_view directoryOf(std::string_view collection, size_t face) {
  const size_t start = readBigEndian(collection, kFaceOffsetsAt + 4 * face);
  // A directory is the header with its records: 10 tables take 12 + 16 * 10 = 172 bytes.
  return collection.substr(start,
                           kHeaderSize + kRecordSize * readBigEndian(collection, start + kTableCountAt, 2));
}

std::string_view tableOf(std::string_view collection, std::string_view record) {
  return collection.substr(readBigEndian(record, kTableOffsetAt), readBigEndian(record, kTableLengthAt));
}

bool namesTheFamily(std::string_view collection, std::string_view directory) {
  std::string utf16;
  // The name is sought as big-endian UTF-16, in which an ASCII letter is a zero byte followed by
  // the letter.
  for (const char c : kFamily) utf16 += {'\0', c};
  for (size_t at = kHeaderSize; at < directory.size(); at += kRecordSize) {
    const std::string_view record = directory.substr(at);
    if (record.starts_with("name")) return tableOf(collection, record).find(utf16) != std::string_view::npos;
  }
  return false;
}

std::string copyFace(std::string_view collection, std::string_view directory) {
  std::string font(directory);
  for (size_t at = kHeaderSize; at < directory.size(); at += kRecordSize) {
    // Offsets in the collection count from its own start, so each record is pointed at the place
    // where its table lands in the new file. The tag, checksum and length still hold, as the
    // table's bytes are copied unchanged.
    writeBigEndian(font, at + kTableOffsetAt, font.size());
    font += tableOf(collection, directory.substr(at));
    // Pads with zeros so that the next table starts at a multiple of four: 173 bytes grow to 176.
    font.resize((font.size() + 3) / 4 * 4);
  }
  return font;
}

void cutFace(const std::filesystem::path& source, const std::filesystem::path& output) {
  const std::string collection = readBytes(source);
  // Without the collection tag there are no faces to try, so a plain font file ends at the error
  // below.
  const size_t faces = collection.starts_with("ttcf") ? readBigEndian(collection, kFaceCountAt) : 0;
  for (size_t face = 0; face < faces; ++face) {
    const std::string_view directory = directoryOf(collection, face);
    if (namesTheFamily(collection, directory)) return writeBytes(output, copyFace(collection, directory));
  }
  throw ContentError(source.string() + ": not a font collection with " + std::string(kFamily));
}

}  // namespace

Job textFaceJob(const std::filesystem::path& collection, const std::filesystem::path& output) {
  return {.outputs = {output}, .recipe = stampOf(collection), .run = [=] { cutFace(collection, output); }};
}

}  // namespace sg::tools
