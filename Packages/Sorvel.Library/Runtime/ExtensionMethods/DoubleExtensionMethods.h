#pragma once
#include <bit>
#include <cstdint>

namespace Sorvel::DoubleExtensionMethods {

// By the bit pattern, so it still holds where the compiler assumes no NaNs.
inline bool IsNan(double self) {
    return (std::bit_cast<uint64_t>(self) & 0x7FFFFFFFFFFFFFFFull) > 0x7FF0000000000000ull;
}

}  // namespace Sorvel::DoubleExtensionMethods
