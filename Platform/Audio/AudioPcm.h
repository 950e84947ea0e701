#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Platform {

struct AudioStreamSource;

// Sound as the mixer reads it, at one rate, in one of three forms: float frames (clips made from
// samples), 16-bit frames (effects decoded whole) or an encoded file decoded as it plays (music).
// Shared read-only between a clip and the mixer.
struct AudioPcm {
    std::vector<float> samples;  // interleaved
    std::vector<int16_t> pcm16;  // interleaved, full scale at 32768
    std::shared_ptr<const AudioStreamSource> stream;
    int64_t streamFrames = 0;
    int channels = 1;
    int frequency = 44100;
    std::string name;  // the clip's, so the mixer's record can say what sounded

    int64_t Frames() const {
        if (channels <= 0) return 0;
        if (stream) return streamFrames;
        return static_cast<int64_t>(pcm16.empty() ? samples.size() : pcm16.size()) / channels;
    }
    // What the sound itself takes in memory (the encoded file of a streamed clip).
    size_t HeldBytes() const;
};

}  // namespace Platform
