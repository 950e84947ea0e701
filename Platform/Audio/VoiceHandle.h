#pragma once
#include <cstdint>

namespace Platform {

// One voice of the mixer. A handle kept after its voice was released (and perhaps reused) is stale and ignored.
struct VoiceHandle {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0: no voice
    explicit operator bool() const { return generation != 0; }
    friend bool operator==(const VoiceHandle&, const VoiceHandle&) = default;
};

}  // namespace Platform
