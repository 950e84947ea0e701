/*
 * Parses WAV files and converts their samples to float, and also picks the decoder for data of
 * unknown format. ReadWav checks the chunks and yields a WavData, a format plus a view of the
 * sample bytes. DecodeWav converts that view at once, while WavStream converts piece by piece and
 * so needs the caller's bytes to stay alive. Decode and OpenStream choose by the leading bytes,
 * not by the source name.
 */
#include "Platform/Audio/AudioDecoder.h"

#include <algorithm>
#include <cstring>
#include <optional>

namespace Platform {

namespace {

uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t U32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}
bool Tag(const uint8_t* p, const char* tag) { return std::memcmp(p, tag, 4) == 0; }

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
constexpr uint16_t kFormatExtensible = 0xFFFE;

// Once ReadFormat has returned one, channels, rate and bits are within the supported ranges and
// blockAlign is at least 1, so dividing by it is allowed.
struct Format {
    uint16_t tag = 0;
    int channels = 0;
    int rate = 0;
    int blockAlign = 0;
    int bits = 0;
};

Format ReadFormat(std::span<const uint8_t> chunk, const std::string& source) {
    if (chunk.size() < 16) throw AudioFormatException(source, "fmt chunk is too short");
    Format f;
    f.tag = U16(&chunk[0]);
    f.channels = U16(&chunk[2]);
    // A stored rate too large for int turns negative and is refused by the range check below.
    f.rate = static_cast<int>(U32(&chunk[4]));
    f.blockAlign = U16(&chunk[12]);
    f.bits = U16(&chunk[14]);
    if (f.tag == kFormatExtensible) {
        // The real format is the first two bytes of the sub-format GUID.
        if (chunk.size() < 40) throw AudioFormatException(source, "extensible fmt chunk is too short");
        // The replaced tag goes through the same tests as a plain one, so an extensible file still
        // has to hold PCM or float.
        f.tag = U16(&chunk[24]);
    }
    if (f.tag != kFormatPcm && f.tag != kFormatFloat)
        throw AudioFormatException(source, "unsupported WAV encoding " + std::to_string(f.tag) + " (only PCM and float)");
    if (f.channels < 1 || f.channels > 8)
        throw AudioFormatException(source, "unsupported channel count " + std::to_string(f.channels));
    if (f.rate < 1000 || f.rate > 384000)
        throw AudioFormatException(source, "unsupported sample rate " + std::to_string(f.rate));
    bool pcmBits = f.tag == kFormatPcm && (f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32);
    bool floatBits = f.tag == kFormatFloat && f.bits == 32;
    if (!pcmBits && !floatBits)
        throw AudioFormatException(source, "unsupported sample size of " + std::to_string(f.bits) + " bits");
    // Sixteen-bit stereo must give 2 * 16 / 8 = 4. The frame count and the stepping through
    // samples both rely on this match.
    if (f.blockAlign != f.channels * f.bits / 8) throw AudioFormatException(source, "block alignment does not match the format");
    return f;
}

float Sample(const uint8_t* p, const Format& f) {
    switch (f.bits) {
        // 8-bit WAV samples are unsigned with silence at 128: 0 becomes -1, 128 becomes 0 and 255
        // about 0.992.
        case 8: return (static_cast<int>(p[0]) - 128) / 128.0f;
        case 16: return static_cast<int16_t>(U16(p)) / 32768.0f;
        case 24: {
            // Sign-extend the 24-bit value through the top byte of a 32-bit one.
            int32_t v = static_cast<int32_t>(static_cast<uint32_t>(p[0]) << 8 | static_cast<uint32_t>(p[1]) << 16 |
                                             static_cast<uint32_t>(p[2]) << 24) >> 8;
            // The bytes 00 00 80 become 0x80000000, shift down to -8388608 and give -1.
            return v / 8388608.0f;
        }
        default:
            if (f.tag == kFormatFloat) {
                // Float samples pass through unchanged, so values beyond -1 to 1 are kept.
                float v;
                uint32_t bits = U32(p);
                std::memcpy(&v, &bits, 4);
                return v;
            }
            // Divided as double because a float cannot hold every 32-bit integer; rounding happens
            // once, in the final cast.
            return static_cast<float>(static_cast<int32_t>(U32(p)) / 2147483648.0);
    }
}

struct WavData {
    Format format;
    std::span<const uint8_t> body;
    int64_t Frames() const { return static_cast<int64_t>(body.size() / format.blockAlign); }
};

// Walks the chunks in whatever order they come, skipping unknown ones. The size in the RIFF header
// is not read; the length of the data sets the limit.
WavData ReadWav(std::span<const uint8_t> data, const std::string& source) {
    if (data.size() < 12 || !Tag(&data[0], "RIFF") || !Tag(&data[8], "WAVE"))
        throw AudioFormatException(source, "not a RIFF/WAVE file");
    std::optional<Format> format;
    std::optional<std::span<const uint8_t>> body;
    size_t pos = 12;
    while (pos + 8 <= data.size()) {
        const uint8_t* header = &data[pos];
        size_t size = U32(header + 4);
        pos += 8;
        // Compared with the bytes left, so a huge declared size cannot wrap the position.
        if (size > data.size() - pos) {
            throw AudioFormatException(source, std::string("truncated '") + std::string(reinterpret_cast<const char*>(header), 4) +
                                                   "' chunk (" + std::to_string(size) + " bytes declared, " +
                                                   std::to_string(data.size() - pos) + " present)");
        }
        auto chunk = data.subspan(pos, size);
        // The first chunk of each kind counts and later ones are skipped. Data may come before
        // fmt, which is why the two are matched up after the loop.
        if (Tag(header, "fmt ") && !format) format = ReadFormat(chunk, source);
        else if (Tag(header, "data") && !body) body = chunk;
        // A chunk of 5 bytes advances by 6. If the last pad byte is absent, pos ends one past the
        // data and the loop condition stops the walk.
        pos += size + (size & 1);  // chunks are padded to an even size
    }
    if (!format) throw AudioFormatException(source, "no fmt chunk");
    if (!body) throw AudioFormatException(source, "no data chunk");
    if (body->size() % format->blockAlign != 0) throw AudioFormatException(source, "data chunk ends inside a frame");
    return {*format, *body};
}

// Frames [first, first + count) as interleaved floats.
void ConvertFrames(const WavData& wav, int64_t first, int64_t count, float* out) {
    const int bytes = wav.format.bits / 8;
    // There is no range check here: callers must keep first and first + count between 0 and
    // Frames().
    const uint8_t* p = wav.body.data() + first * wav.format.blockAlign;
    for (int64_t i = 0, n = count * wav.format.channels; i < n; ++i, p += bytes) out[i] = Sample(p, wav.format);
}

class WavStream final : public AudioStreamDecoder {
public:
    explicit WavStream(WavData wav) : m_wav(wav) {}
    int Read(float* out, int frames) override {
        // Near the end the request shrinks: with 1000 frames and m_next at 900, asking for 256
        // yields 100, and the next call yields 0.
        const int64_t n = std::clamp<int64_t>(m_wav.Frames() - m_next, 0, frames);
        ConvertFrames(m_wav, m_next, n, out);
        m_next += n;
        return static_cast<int>(n);
    }
    // Clamping keeps m_next within the range ConvertFrames needs; a seek past the end makes the
    // next Read return 0.
    void Seek(int64_t frame) override { m_next = std::clamp<int64_t>(frame, 0, m_wav.Frames()); }

private:
    WavData m_wav;
    int64_t m_next = 0;
};

}  // namespace

namespace AudioDecoder {

AudioPcm DecodeWav(std::span<const uint8_t> data, const std::string& source) {
    const WavData wav = ReadWav(data, source);
    AudioPcm pcm;
    pcm.channels = wav.format.channels;
    pcm.frequency = wav.format.rate;
    pcm.samples.resize(static_cast<size_t>(wav.Frames()) * wav.format.channels);
    ConvertFrames(wav, 0, wav.Frames(), pcm.samples.data());
    return pcm;
}

std::unique_ptr<AudioStreamDecoder> OpenWavStream(std::span<const uint8_t> data, const std::string& source, AudioStreamInfo& info) {
    const WavData wav = ReadWav(data, source);
    info = {wav.format.channels, wav.format.rate, wav.Frames()};
    return std::make_unique<WavStream>(wav);
}

// Returns null for data that is neither Ogg nor RIFF, MP3 included, so the caller must be ready to
// use Decode instead. Damage inside a recognised format throws.
std::unique_ptr<AudioStreamDecoder> OpenStream(std::span<const uint8_t> data, const std::string& source, AudioStreamInfo& info) {
    if (data.size() >= 4 && Tag(data.data(), "OggS")) return OpenOggStream(data, source, info);
    if (data.size() >= 4 && Tag(data.data(), "RIFF")) return OpenWavStream(data, source, info);
    return nullptr;
}

AudioPcm Decode(std::span<const uint8_t> data, const std::string& source) {
    if (data.size() >= 4 && Tag(data.data(), "OggS")) return DecodeOgg(data, source);
    if (data.size() >= 4 && Tag(data.data(), "RIFF")) return DecodeWav(data, source);
    // Tried last because a frame header is a much weaker sign than a four-letter tag.
    if (LooksLikeMp3(data)) return DecodeMp3(data, source);
    // Empty data fails all the tests above, so it gets its own message here.
    if (data.empty()) throw AudioFormatException(source, "no data");
    throw AudioFormatException(source, "unknown format (neither Ogg Vorbis, WAV nor MP3)");
}

}  // namespace AudioDecoder

}  // namespace Platform
