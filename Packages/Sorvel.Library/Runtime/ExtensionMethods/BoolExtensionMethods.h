/*
 * Turns a bool into exactly 1 or 0, as byte or int.
 */
#pragma once
#include <cstdint>

namespace Sorvel::BoolExtensionMethods {

inline uint8_t ToByte(bool self) { return self ? 1 : 0; }
inline int ToInt(bool self) { return self ? 1 : 0; }

}  // namespace Sorvel::BoolExtensionMethods
