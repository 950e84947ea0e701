#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>
#include "Platform/Audio/AudioDecoder.h"
#include "Platform/Audio/AudioPcm.h"

namespace Platform {

// A streamed clip's encoded file, shared by every voice that plays it.
struct AudioStreamSource {
    std::vector<uint8_t> bytes;
    std::string source;  // names the file in errors

    // A decoder of its own at frame 0; throws AudioFormatException as the clip's load would.
    std::unique_ptr<AudioStreamDecoder> Open() const;
};

// One voice's reading of a streamed clip: a small ring of decoded frames that its decoder fills as the
// voice moves on. The mixer reads frames in order (looping back to 0 past the end when asked); a jump
// elsewhere seeks the decoder. Made on the main thread, then used by the render thread alone.
class AudioStreamCursor {
public:
    static constexpr int kRingFrames = 4096;

    // Throws AudioFormatException when the file cannot be opened.
    explicit AudioStreamCursor(const AudioPcm& pcm);

    // The frame's samples (channels of them) in the ring. Frames before `keep` may be let go of to
    // make room; a pointer from an earlier call for `keep` or later stays valid. Past the end of a
    // clip that does not loop, or where the data is damaged, silence.
    const float* Frame(int64_t frame, int64_t keep, bool loop);
    size_t HeldBytes() const { return m_ring.capacity() * sizeof(float); }

private:
    int64_t Offset(int64_t frame, bool loop) const;
    void Restart(int64_t frame);
    void Drop(int64_t frames);
    bool Fill(bool loop);

    std::unique_ptr<AudioStreamDecoder> m_decoder;
    const int m_channels;
    const int64_t m_frames;
    std::vector<float> m_ring;
    int64_t m_first = 0;  // the clip frame at the ring's head
    int m_head = 0;       // ring slot of that frame
    int m_count = 0;      // frames held
    int64_t m_next = 0;   // the clip frame the decoder reads next
};

}  // namespace Platform
