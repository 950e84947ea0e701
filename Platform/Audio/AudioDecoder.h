#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include "Platform/Audio/AudioPcm.h"
#include "Platform/Core/Exceptions.h"

namespace Platform {

// Sound data that cannot be decoded; the message names the file or source.
struct AudioFormatException : Exception {
    AudioFormatException(const std::string& source, const std::string& reason)
        : Exception("Cannot decode audio '" + source + "': " + reason) {}
};

// Decodes one clip a stretch at a time, over encoded bytes that outlive it: what a music voice reads from.
class AudioStreamDecoder {
public:
    virtual ~AudioStreamDecoder() = default;
    // Up to `frames` interleaved frames from the read position on; 0 at the end or on damage.
    virtual int Read(float* out, int frames) = 0;
    // The next Read starts at this frame.
    virtual void Seek(int64_t frame) = 0;
};

// What a stream holds before the first read.
struct AudioStreamInfo {
    int channels = 0;
    int frequency = 0;
    int64_t frames = 0;
};

// Decoders from encoded bytes to PCM. `source` names the data in error messages.
namespace AudioDecoder {
// WAV: PCM 8/16/24/32-bit or 32-bit float, any chunk order, unknown chunks skipped.
AudioPcm DecodeWav(std::span<const uint8_t> data, const std::string& source);
// Ogg Vorbis; pages are checked (capture pattern, checksum, end of stream) before decoding.
AudioPcm DecodeOgg(std::span<const uint8_t> data, const std::string& source);
// MPEG audio (MP3) through libmpg123, encoder delay and padding removed.
AudioPcm DecodeMp3(std::span<const uint8_t> data, const std::string& source);
// An ID3 tag or an MPEG audio frame header at the start.
bool LooksLikeMp3(std::span<const uint8_t> data);
// Picks the decoder from the data's signature.
AudioPcm Decode(std::span<const uint8_t> data, const std::string& source);
// Opens Ogg Vorbis or WAV for decoding as it plays; the data is checked as far as it can be without
// decoding it (the pages, the chunks). nullptr for a format that only decodes whole (MP3).
// `data` must outlive the decoder.
std::unique_ptr<AudioStreamDecoder> OpenStream(std::span<const uint8_t> data, const std::string& source, AudioStreamInfo& info);
std::unique_ptr<AudioStreamDecoder> OpenOggStream(std::span<const uint8_t> data, const std::string& source, AudioStreamInfo& info);
std::unique_ptr<AudioStreamDecoder> OpenWavStream(std::span<const uint8_t> data, const std::string& source, AudioStreamInfo& info);
}  // namespace AudioDecoder

}  // namespace Platform
