// Big-endian packing of the reward name and the running amount.
#include "bonus/v4vc_records.h"

#include <algorithm>
#include <cstddef>

namespace brightdraw::bonus {

// Turns the reward name and amount into bytes and back, most significant byte first, so the
// records do not depend on the machine's byte order. The decoders check the length before reading
// and return nullopt on a mismatch. The name "ab" becomes 00 02 61 62, and an empty name becomes
// 00 00.
platform::Bytes encode_v4vc_name(const std::string& name) {
  std::size_t length = std::min<std::size_t>(name.size(), 0xFFFF);
  // A cut must not split a UTF-8 sequence: step back over continuation bytes.
  while (length < name.size() && length > 0 && (static_cast<unsigned char>(name[length]) & 0xC0) == 0x80) --length;
  platform::Bytes bytes;
  bytes.reserve(2 + length);
  bytes.push_back(static_cast<unsigned char>(length >> 8));
  bytes.push_back(static_cast<unsigned char>(length & 0xFF));
  bytes.insert(bytes.end(), name.begin(), name.begin() + static_cast<std::ptrdiff_t>(length));
  return bytes;
}

std::optional<std::string> decode_v4vc_name(const platform::Bytes& bytes) {
  if (bytes.size() < 2) return std::nullopt;
  const std::size_t length = (std::size_t{bytes[0]} << 8) | bytes[1];
  // Both a truncated record and one with extra bytes at the end are refused.
  if (bytes.size() != length + 2) return std::nullopt;
  return std::string(bytes.begin() + 2, bytes.end());
}

platform::Bytes encode_v4vc_amount(std::int32_t amount) {
  // Shifting the unsigned form keeps the sign bits intact: 300 gives 00 00 01 2C and -1 gives FF
  // FF FF FF.
  const auto u = static_cast<std::uint32_t>(amount);
  return {static_cast<unsigned char>(u >> 24), static_cast<unsigned char>(u >> 16), static_cast<unsigned char>(u >> 8),
          static_cast<unsigned char>(u)};
}

std::optional<std::int32_t> decode_v4vc_amount(const platform::Bytes& bytes) {
  if (bytes.size() != 4) return std::nullopt;
  const std::uint32_t u = (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) |
                          (std::uint32_t{bytes[2]} << 8) | std::uint32_t{bytes[3]};
  return static_cast<std::int32_t>(u);
}

}  // namespace brightdraw::bonus
