// The four-character codes of messages and resource types: the 32-bit integer whose bytes,
// most significant first, are the code's four ASCII characters.
#pragma once

#include <cstdint>

namespace kelvaro {

// A four-character code is the 32-bit integer whose bytes, most significant first, are its
// four ASCII characters: fourCharCode("Time") == 0x54696D65.
constexpr std::uint32_t fourCharCode(const char (&c)[5]) {
    return (std::uint32_t(std::uint8_t(c[0])) << 24) | (std::uint32_t(std::uint8_t(c[1])) << 16) |
           (std::uint32_t(std::uint8_t(c[2])) << 8) | std::uint32_t(std::uint8_t(c[3]));
}

} // namespace kelvaro
