/*
 * Packs bytes in a single zlib call and unpacks them chunk by chunk, so that the size limit is
 * checked while the content grows.
 */
#include "engine/base/Zlib.h"

#include <array>
#include <limits>
#include <memory>
#include <new>

#define ZLIB_CONST
#include <zlib.h>

namespace sg {

std::string zlibDeflate(std::string_view bytes) {
  uLongf size = compressBound(bytes.size());
  std::string stream(size, '\0');
  const int result = compress(reinterpret_cast<Bytef*>(stream.data()), &size,
                              reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
  if (result != Z_OK) throw std::bad_alloc();
  stream.resize(size);
  return stream;
}

std::optional<std::string> zlibInflate(std::string_view stream, size_t limit) {
  z_stream state{};
  if (stream.size() > std::numeric_limits<uInt>::max() || inflateInit(&state) != Z_OK) return std::nullopt;
  // Set up only after inflateInit has succeeded, so every return below releases zlib's state
  // exactly once.
  const std::unique_ptr<z_stream, decltype(&inflateEnd)> cleanUp(&state, inflateEnd);
  state.next_in = reinterpret_cast<const Bytef*>(stream.data());
  state.avail_in = static_cast<uInt>(stream.size());

  std::string content;
  std::array<char, 16384> chunk;
  int result = Z_OK;
  // A stream that is cut short uses up its input, after which inflate makes no progress and
  // returns Z_BUF_ERROR. That ends the loop without Z_STREAM_END.
  while (result == Z_OK) {
    state.next_out = reinterpret_cast<Bytef*>(chunk.data());
    state.avail_out = chunk.size();
    result = inflate(&state, Z_NO_FLUSH);
    content.append(chunk.data(), chunk.size() - state.avail_out);
    // Checked after each chunk, so content outgrows the limit by 16384 bytes at most.
    if (content.size() > limit) return std::nullopt;
  }
  if (result != Z_STREAM_END) return std::nullopt;
  return content;
}

}  // namespace sg
