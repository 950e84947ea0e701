#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>
#include "Platform/Core/Exceptions.h"

namespace Fuzz {

// Runs a reader over one input. The engine's own exceptions are the reader refusing bad data; anything
// else (a library's exception, a crash, a sanitizer report) escapes to libFuzzer as a finding.
template <class Read>
int Refusing(Read&& read) {
    try {
        read();
    } catch (const Platform::Exception&) {
    }
    return 0;
}

// For formats whose checksums would stop nearly every mutation at the door: the reader also runs on a copy
// that `repair` made the checksums right in, so the mutations reach the parts behind them.
template <class Repair, class Read>
int RefusingAlsoRepaired(std::span<const uint8_t> input, Repair&& repair, Read&& read) {
    Refusing([&] { read(input); });
    std::vector<uint8_t> repaired(input.begin(), input.end());
    repair(repaired);
    if (std::equal(repaired.begin(), repaired.end(), input.begin(), input.end())) return 0;
    return Refusing([&] { read(std::span<const uint8_t>(repaired)); });
}

inline std::span<const uint8_t> Bytes(const uint8_t* data, size_t size) { return {data, size}; }
inline std::string_view Text(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

}  // namespace Fuzz
