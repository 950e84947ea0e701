#pragma once
#include <cstdint>
#include <span>
#include <string>

namespace Platform {

// Bytes of a text file as UTF-8. A byte-order mark at the very start picks the encoding (UTF-8,
// UTF-16 or UTF-32, either byte order) and is dropped; without one the bytes are taken as UTF-8.
// Broken UTF-16/32 units become U+FFFD rather than failing, as a reader of text files should.
std::string DecodeTextWithBom(std::span<const uint8_t> bytes);
// True when the bytes start with one of those marks (without one, the decode is the bytes themselves).
bool HasByteOrderMark(std::span<const uint8_t> bytes);

}  // namespace Platform
