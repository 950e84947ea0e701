/*
 * Decodes an encoded clip on demand into a ring of interleaved frames that one voice reads.
 * Frame() drives it: it measures how far the wanted frame lies from the ring's head, drops frames
 * no longer kept, seeks if the target is out of reach, then fills until it is held. m_first and
 * m_head name the same frame, and m_next stays m_count frames past m_first, wrapping at the clip's
 * end.
 */
#include "Platform/Audio/AudioStream.h"

#include <algorithm>
#include <array>

namespace Platform {

size_t AudioPcm::HeldBytes() const {
    return samples.capacity() * sizeof(float) + pcm16.capacity() * sizeof(int16_t) + (stream ? stream->bytes.capacity() : 0);
}

std::unique_ptr<AudioStreamDecoder> AudioStreamSource::Open() const {
    AudioStreamInfo info;
    auto decoder = AudioDecoder::OpenStream(bytes, source, info);
    if (!decoder) throw AudioFormatException(source, "the format does not decode as it plays");
    return decoder;
}

AudioStreamCursor::AudioStreamCursor(const AudioPcm& pcm)
    : m_decoder(pcm.stream->Open()), m_channels(pcm.channels), m_frames(pcm.Frames()),
      m_ring(static_cast<size_t>(kRingFrames) * pcm.channels) {}

// Looping measures forward across the seam: with 1000 frames and m_first at 990, frame 5 gives
// -985, then 15. Without looping a negative result stays, and Frame() seeks.
int64_t AudioStreamCursor::Offset(int64_t frame, bool loop) const {
    int64_t d = frame - m_first;
    if (loop && m_frames > 0) {
        d %= m_frames;
        if (d < 0) d += m_frames;
    }
    return d;
}

void AudioStreamCursor::Restart(int64_t frame) {
    frame = std::clamp<int64_t>(frame, 0, m_frames);
    m_decoder->Seek(frame);
    m_first = m_next = frame;
    m_head = m_count = 0;
}

void AudioStreamCursor::Drop(int64_t frames) {
    m_first += frames;
    if (m_first >= m_frames) m_first -= m_frames;
    m_head = static_cast<int>((m_head + frames) % kRingFrames);
    m_count -= static_cast<int>(frames);
}

bool AudioStreamCursor::Fill(bool loop) {
    if (m_next >= m_frames) {
        if (!loop) return false;
        m_decoder->Seek(0);
        m_next = 0;
    }
    const int slot = (m_head + m_count) % kRingFrames;
    // Limited by free space, the unbroken run to the ring's end and what the clip has left. With
    // head 4000 and 50 held, the slot is 4050 and at most 46 frames fit; the next call continues
    // at slot 0.
    const int room = static_cast<int>(std::min<int64_t>({kRingFrames - m_count, kRingFrames - slot, m_frames - m_next}));
    float* at = &m_ring[static_cast<size_t>(slot) * m_channels];
    int got = m_decoder->Read(at, room);
    if (got <= 0) {
        // Damage, or a file shorter than it said: the rest of its length sounds as silence.
        std::fill_n(at, static_cast<size_t>(room) * m_channels, 0.0f);
        got = room;
    }
    m_count += got;
    m_next += got;
    return true;
}

const float* AudioStreamCursor::Frame(int64_t frame, int64_t keep, bool loop) {
    static constexpr std::array<float, 8> kSilence{};
    // This holds when looping too, so the caller wraps the frame into the clip first.
    if (frame < 0 || frame >= m_frames) return kSilence.data();
    int64_t d = Offset(frame, loop);
    if (d >= m_count) {
        // Ahead: let go of what lies before `keep`, then decode on to it if it is within a ring's reach.
        const int64_t k = Offset(keep, loop);
        if (k > 0 && k <= m_count && k <= d) {
            Drop(k);
            d -= k;
        }
    }
    if (d < 0 || d >= kRingFrames) {
        Restart(frame);
        d = 0;
    }
    // Ends because a Fill that returns true has added at least one frame.
    while (d >= m_count)
        if (!Fill(loop)) return kSilence.data();
    return &m_ring[static_cast<size_t>((m_head + d) % kRingFrames) * m_channels];
}

}  // namespace Platform
