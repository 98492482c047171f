// The byte forms of the two encrypted records of the rewarded-video count: "v4vc_name" is a 16-bit
// big-endian byte count and the UTF-8 text; "v4vc_amount" a 32-bit signed big-endian integer.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/secure_store.h"

namespace brightdraw::bonus {

inline constexpr const char* kV4vcNameKey = "v4vc_name";
inline constexpr const char* kV4vcAmountKey = "v4vc_amount";

// Names longer than 65535 bytes are cut there, at a character boundary (the count cannot say more).
[[nodiscard]] platform::Bytes encode_v4vc_name(const std::string& name);
// Nullopt when the count does not match the bytes that follow.
[[nodiscard]] std::optional<std::string> decode_v4vc_name(const platform::Bytes& bytes);

[[nodiscard]] platform::Bytes encode_v4vc_amount(std::int32_t amount);
// Nullopt unless exactly four bytes.
[[nodiscard]] std::optional<std::int32_t> decode_v4vc_amount(const platform::Bytes& bytes);

}  // namespace brightdraw::bonus
