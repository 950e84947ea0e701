#include "Platform/Audio/AudioDecoder.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

// The decoder's implementation lives in this one translation unit.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#define STB_VORBIS_NO_STDIO
#define STB_VORBIS_NO_PUSHDATA_API
#define STB_VORBIS_NO_INTEGER_CONVERSION
#include <stb_vorbis.h>
#pragma GCC diagnostic pop

namespace Platform {

namespace {

constexpr std::array<uint32_t, 256> MakeCrcTable() {
    std::array<uint32_t, 256> table{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t r = i << 24;
        for (int b = 0; b < 8; ++b) r = (r & 0x80000000u) ? (r << 1) ^ 0x04C11DB7u : r << 1;
        table[i] = r;
    }
    return table;
}
constexpr auto kCrcTable = MakeCrcTable();

uint32_t PageCrc(const uint8_t* page, size_t size) {
    uint32_t crc = 0;
    for (size_t i = 0; i < size; ++i) {
        uint8_t byte = (i >= 22 && i < 26) ? 0 : page[i];  // the checksum field counts as zero
        crc = (crc << 8) ^ kCrcTable[((crc >> 24) ^ byte) & 0xFF];
    }
    return crc;
}

uint32_t Le32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}

// The decoder trusts the lengths in the comment header and writes out of bounds on bad ones.
void CheckCommentHeader(const std::vector<uint8_t>& packet, const std::string& source) {
    auto fail = [&] { throw AudioFormatException(source, "damaged: the comment header is inconsistent"); };
    if (packet.size() < 7 + 4 + 4 + 1 || packet[0] != 3 || std::memcmp(&packet[1], "vorbis", 6) != 0) fail();
    size_t pos = 7;
    auto take = [&](size_t n) {
        if (n > packet.size() - pos) fail();
        pos += n;
    };
    take(4);
    take(Le32(&packet[pos - 4]));  // vendor string
    take(4);
    uint32_t count = Le32(&packet[pos - 4]);
    if (count > (packet.size() - pos) / 4) fail();
    for (uint32_t i = 0; i < count; ++i) {
        take(4);
        take(Le32(&packet[pos - 4]));
    }
    take(1);  // framing bit
}

// The decoder turns a codebook of no dimensions into an infinite value count (undefined behaviour), so
// the codebooks that lead the setup header are walked first. Streams from encoders never hold one.
void CheckCodebooks(const std::vector<uint8_t>& packet, const std::string& source) {
    auto fail = [&] { throw AudioFormatException(source, "damaged: a codebook of the setup header is inconsistent"); };
    if (packet.size() < 8 || packet[0] != 5 || std::memcmp(&packet[1], "vorbis", 6) != 0) fail();
    size_t bit = 7 * 8;
    auto read = [&](uint64_t n) -> uint32_t {  // n <= 32, bits from the lowest up
        if (n > packet.size() * 8 - bit) fail();
        uint32_t v = 0;
        for (uint64_t i = 0; i < n; ++i, ++bit) v |= static_cast<uint32_t>((packet[bit / 8] >> (bit % 8)) & 1) << i;
        return v;
    };
    auto skip = [&](uint64_t n) {
        if (n > packet.size() * 8 - bit) fail();
        bit += static_cast<size_t>(n);
    };
    auto bitsFor = [](uint32_t v) { return static_cast<uint64_t>(std::bit_width(v)); };
    const uint32_t count = read(8) + 1;
    for (uint32_t c = 0; c < count; ++c) {
        if (read(24) != 0x564342) fail();
        const uint32_t dimensions = read(16);
        const uint32_t entries = read(24);
        if (dimensions == 0) fail();
        if (read(1)) {  // ordered: runs of entries per length
            skip(5);
            for (uint32_t done = 0; done < entries;) {
                done += read(bitsFor(entries - done));
                if (done > entries) fail();
            }
        } else {
            const bool sparse = read(1);
            for (uint32_t e = 0; e < entries; ++e)
                if (!sparse || read(1)) skip(5);
        }
        const uint32_t lookup = read(4);
        if (lookup == 0) continue;
        if (lookup > 2) fail();
        skip(32 + 32);
        const uint64_t valueBits = read(4) + 1;
        skip(1);
        uint64_t values = static_cast<uint64_t>(entries) * dimensions;
        if (lookup == 1) {  // the largest r with r^dimensions <= entries
            auto fits = [&](uint64_t r) {
                uint64_t power = 1;
                for (uint32_t d = 0; d < dimensions && power <= entries; ++d) power *= r;
                return power <= entries;
            };
            values = static_cast<uint64_t>(std::pow(static_cast<double>(entries), 1.0 / dimensions));
            while (fits(values + 1)) ++values;
            while (values > 0 && !fits(values)) --values;
        }
        skip(values * valueBits);
    }
}

// Walks the page structure so that cut or corrupted files fail here with a clear reason,
// before the decoder sees them.
void CheckPages(std::span<const uint8_t> data, const std::string& source) {
    size_t pos = 0;
    int index = 0;
    uint8_t lastFlags = 0;
    int packets = 0;  // complete packets seen; the second is the comment header, the third the setup
    std::vector<uint8_t> packet;
    while (pos < data.size()) {
        auto where = [&] { return "page " + std::to_string(index) + " at byte " + std::to_string(pos); };
        size_t left = data.size() - pos;
        const uint8_t* p = &data[pos];
        if (left < 27) throw AudioFormatException(source, "truncated: " + where() + " is cut short");
        if (std::memcmp(p, "OggS", 4) != 0) throw AudioFormatException(source, "damaged: no Ogg page where " + where() + " should start");
        if (p[4] != 0) throw AudioFormatException(source, "damaged: " + where() + " has an unknown version");
        size_t segments = p[26];
        if (left < 27 + segments) throw AudioFormatException(source, "truncated: " + where() + " is cut short");
        size_t size = 27 + segments;
        for (size_t i = 0; i < segments; ++i) size += p[27 + i];
        if (left < size) throw AudioFormatException(source, "truncated: " + where() + " is cut short");
        uint32_t stored = static_cast<uint32_t>(p[22]) | (static_cast<uint32_t>(p[23]) << 8) |
                          (static_cast<uint32_t>(p[24]) << 16) | (static_cast<uint32_t>(p[25]) << 24);
        if (PageCrc(p, size) != stored) throw AudioFormatException(source, "damaged: " + where() + " fails its checksum");
        if (index == 0 && !(p[5] & 0x02)) throw AudioFormatException(source, "damaged: the first page does not begin a stream");
        for (size_t i = 0, body = 27 + segments; i < segments && packets < 3; body += p[27 + i], ++i) {
            if (packets >= 1) packet.insert(packet.end(), p + body, p + body + p[27 + i]);
            if (p[27 + i] < 255) {
                if (++packets == 2) CheckCommentHeader(packet, source);
                if (packets == 3) CheckCodebooks(packet, source);
                packet.clear();
            }
        }
        lastFlags = p[5];
        pos += size;
        ++index;
    }
    if (index == 0) throw AudioFormatException(source, "no data");
    if (!(lastFlags & 0x04)) throw AudioFormatException(source, "truncated: the stream has no end page");
    if (packets < 2) throw AudioFormatException(source, "damaged: the stream has no comment header");
}

const char* VorbisError(int e) {
    switch (e) {
        case VORBIS_outofmem: return "out of memory";
        case VORBIS_feature_not_supported: return "unsupported Vorbis feature";
        case VORBIS_too_many_channels: return "too many channels";
        case VORBIS_unexpected_eof: return "unexpected end of data";
        case VORBIS_invalid_setup: return "invalid codec setup";
        case VORBIS_invalid_stream: return "invalid stream";
        case VORBIS_invalid_first_page: return "invalid first page";
        case VORBIS_bad_packet_type: return "bad packet type";
        case VORBIS_missing_capture_pattern: return "missing capture pattern";
        default: return "corrupt stream";
    }
}

struct VorbisCloser {
    void operator()(stb_vorbis* v) const { stb_vorbis_close(v); }
};

}  // namespace

namespace AudioDecoder {

AudioPcm DecodeOgg(std::span<const uint8_t> data, const std::string& source) {
    CheckPages(data, source);
    if (data.size() > static_cast<size_t>(INT32_MAX)) throw AudioFormatException(source, "file is too large");
    // The decoder works in an arena of ours: some of its failure paths would leak what it mallocs itself.
    int error = 0;
    std::unique_ptr<char[]> arena;
    std::unique_ptr<stb_vorbis, VorbisCloser> vorbis;
    for (int size = 512 * 1024; size <= 32 * 1024 * 1024; size *= 2) {
        arena = std::make_unique_for_overwrite<char[]>(static_cast<size_t>(size));
        stb_vorbis_alloc alloc{arena.get(), size};
        vorbis.reset(stb_vorbis_open_memory(data.data(), static_cast<int>(data.size()), &error, &alloc));
        if (vorbis || error != VORBIS_outofmem) break;
    }
    if (!vorbis) throw AudioFormatException(source, std::string("not a readable Vorbis stream (") + VorbisError(error) + ")");

    stb_vorbis_info info = stb_vorbis_get_info(vorbis.get());
    if (info.channels < 1 || info.sample_rate < 1000) throw AudioFormatException(source, "invalid stream parameters");
    AudioPcm pcm;
    pcm.channels = info.channels;
    pcm.frequency = static_cast<int>(info.sample_rate);
    unsigned expected = stb_vorbis_stream_length_in_samples(vorbis.get());
    // The length comes from the last page's header; do not trust it further than the data could hold.
    pcm.samples.resize(std::min<size_t>(expected, data.size() * 64) * pcm.channels);

    size_t frames = 0;
    for (;;) {
        if ((frames + 4096) * pcm.channels > pcm.samples.size()) pcm.samples.resize((frames + 4096) * pcm.channels);
        int got = stb_vorbis_get_samples_float_interleaved(vorbis.get(), pcm.channels, pcm.samples.data() + frames * pcm.channels,
                                                           4096 * pcm.channels);
        if (got <= 0) break;
        frames += static_cast<size_t>(got);
    }
    error = stb_vorbis_get_error(vorbis.get());
    if (error != VORBIS__no_error && error != VORBIS_need_more_data)
        throw AudioFormatException(source, std::string("decoding failed (") + VorbisError(error) + ")");
    if (expected > 0 && frames < expected)
        throw AudioFormatException(source, "decoding stopped after " + std::to_string(frames) + " of " +
                                               std::to_string(expected) + " frames");
    pcm.samples.resize(frames * pcm.channels);
    return pcm;
}

}  // namespace AudioDecoder

}  // namespace Platform
