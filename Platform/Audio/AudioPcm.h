#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace Platform {

// Decoded sound: interleaved float frames at one rate. Shared read-only between a clip and the mixer.
struct AudioPcm {
    std::vector<float> samples;
    int channels = 1;
    int frequency = 44100;
    std::string name;  // the clip's, so the mixer's record can say what sounded

    int64_t Frames() const { return channels > 0 ? static_cast<int64_t>(samples.size()) / channels : 0; }
};

}  // namespace Platform
