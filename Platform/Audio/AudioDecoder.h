#pragma once
#include <cstdint>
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
}  // namespace AudioDecoder

}  // namespace Platform
