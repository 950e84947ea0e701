#pragma once
#include "Platform/Render/Bounds.h"

namespace Sorvel::BoundsExtensionMethods {

// True when both corners of other lie inside self (edges included).
inline bool Contains(const Platform::Bounds& self, const Platform::Bounds& other) {
    return self.Contains(other.min()) && self.Contains(other.max());
}

}  // namespace Sorvel::BoundsExtensionMethods
