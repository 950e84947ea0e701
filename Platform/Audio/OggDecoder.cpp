/*
 * Decodes Ogg Vorbis from memory, either whole through DecodeOgg or piecewise through OggStream.
 * Both go through OpenVorbis, which first walks every page with CheckPages and then opens
 * libvorbisfile on a MemoryStream. The library keeps a pointer to that MemoryStream, so it must
 * stay at its address while the VorbisFile is open, and the caller's bytes must outlive both since
 * they are not copied. Decoded audio arrives as one plane per channel and is interleaved here.
 */
#include "Platform/Audio/AudioDecoder.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

// Vorbis is decoded by the format's reference decoder, reading from memory through callbacks of ours.
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace Platform {

namespace {

constexpr std::array<uint32_t, 256> MakeCrcTable() {
    std::array<uint32_t, 256> table{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t r = i << 24;
        // Works from the highest bit down. For i = 1, seven shifts bring the bit to the top and
        // the eighth drops it and applies the polynomial, so table[1] is 0x04C11DB7.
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
        // Ogg's checksum starts at zero and takes the top byte first, unlike the bit-reversed
        // CRC-32 of zlib, so a zlib routine cannot stand in for it.
        crc = (crc << 8) ^ kCrcTable[((crc >> 24) ^ byte) & 0xFF];
    }
    return crc;
}

uint32_t Le32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}

// A comment header whose lengths run past its packet is damage, named before the decoder sees it.
void CheckCommentHeader(const std::vector<uint8_t>& packet, const std::string& source) {
    // Throws in every case, so code after a failed check is not reached.
    auto fail = [&] { throw AudioFormatException(source, "damaged: the comment header is inconsistent"); };
    // The smallest header is 16 bytes: 7 of identification, 4 of vendor length, 4 of comment count
    // and 1 for framing.
    if (packet.size() < 7 + 4 + 4 + 1 || packet[0] != 3 || std::memcmp(&packet[1], "vorbis", 6) != 0) fail();
    size_t pos = 7;
    auto take = [&](size_t n) {
        // Comparing with what is left, not with pos + n, cannot wrap around, and it keeps pos from
        // passing the end of the packet.
        if (n > packet.size() - pos) fail();
        pos += n;
    };
    take(4);
    take(Le32(&packet[pos - 4]));  // vendor string
    take(4);
    uint32_t count = Le32(&packet[pos - 4]);
    // Each comment needs at least its 4-byte length, so 20 remaining bytes allow 5 comments at
    // most. An absurd count fails here before the loop starts.
    if (count > (packet.size() - pos) / 4) fail();
    for (uint32_t i = 0; i < count; ++i) {
        take(4);
        take(Le32(&packet[pos - 4]));
    }
    take(1);  // framing bit
}

// A codebook of no dimensions has no values to look up: the codebooks that lead the setup header are
// walked first, so such damage fails with its reason. Streams from encoders never hold one.
void CheckCodebooks(const std::vector<uint8_t>& packet, const std::string& source) {
    auto fail = [&] { throw AudioFormatException(source, "damaged: a codebook of the setup header is inconsistent"); };
    if (packet.size() < 8 || packet[0] != 5 || std::memcmp(&packet[1], "vorbis", 6) != 0) fail();
    // The cursor counts bits, since codebook fields are not aligned to bytes; it starts after the
    // 7 identification bytes.
    size_t bit = 7 * 8;
    auto read = [&](uint64_t n) -> uint32_t {  // n <= 32, bits from the lowest up
        if (n > packet.size() * 8 - bit) fail();
        uint32_t v = 0;
        // The lowest bit of a byte comes first, so the bytes 0x42 0x43 0x56 read as the 24-bit
        // value 0x564342, the sync pattern tested below.
        for (uint64_t i = 0; i < n; ++i, ++bit) v |= static_cast<uint32_t>((packet[bit / 8] >> (bit % 8)) & 1) << i;
        return v;
    };
    auto skip = [&](uint64_t n) {
        if (n > packet.size() * 8 - bit) fail();
        bit += static_cast<size_t>(n);
    };
    // The bits needed to write v: 3 for 5, 4 for 8, 0 for 0.
    auto bitsFor = [](uint32_t v) { return static_cast<uint64_t>(std::bit_width(v)); };
    // The count is stored less one, giving 1 to 256 codebooks.
    const uint32_t count = read(8) + 1;
    for (uint32_t c = 0; c < count; ++c) {
        if (read(24) != 0x564342) fail();
        const uint32_t dimensions = read(16);
        const uint32_t entries = read(24);
        if (dimensions == 0) fail();
        if (read(1)) {  // ordered: runs of entries per length
            skip(5);
            for (uint32_t done = 0; done < entries;) {
                // The field narrows as entries are used up: with 10 entries the first run length
                // takes 4 bits, and if it is 6, the next takes 3 bits for the remaining 4. A run
                // of zero still consumes bits, so the loop ends at the packet's end at the latest.
                done += read(bitsFor(entries - done));
                if (done > entries) fail();
            }
        } else {
            const bool sparse = read(1);
            // A sparse book has a presence bit before each entry and a length just for those
            // present. Otherwise the short-circuit reads no such bit and each entry has its 5-bit
            // length.
            for (uint32_t e = 0; e < entries; ++e)
                if (!sparse || read(1)) skip(5);
        }
        const uint32_t lookup = read(4);
        if (lookup == 0) continue;
        if (lookup > 2) fail();
        // Two 32-bit fields, the minimum and the step of the lookup values, are passed over
        // unread.
        skip(32 + 32);
        const uint64_t valueBits = read(4) + 1;
        skip(1);
        // Lookup type 2 stores one value per entry and dimension. The product of a 24-bit and a
        // 16-bit number needs 64 bits.
        uint64_t values = static_cast<uint64_t>(entries) * dimensions;
        if (lookup == 1) {  // the largest r with r^dimensions <= entries
            auto fits = [&](uint64_t r) {
                uint64_t power = 1;
                // Stopping once the power exceeds entries keeps the product far below the 64-bit
                // limit, even with thousands of dimensions.
                for (uint32_t d = 0; d < dimensions && power <= entries; ++d) power *= r;
                return power <= entries;
            };
            // The floating-point root can land just beside the true one, so whole-number tests
            // correct it. For 125 entries in 3 dimensions, a root truncated to 4 is raised to 5,
            // as 5 cubed is 125 and 6 cubed is 216.
            values = static_cast<uint64_t>(std::pow(static_cast<double>(entries), 1.0 / dimensions));
            while (fits(values + 1)) ++values;
            while (values > 0 && !fits(values)) --values;
        }
        // The cursor has to land exactly on the next codebook, or its sync pattern would not
        // match.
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
    // Outlives the page loop because a packet can continue on the next page.
    std::vector<uint8_t> packet;
    while (pos < data.size()) {
        auto where = [&] { return "page " + std::to_string(index) + " at byte " + std::to_string(pos); };
        size_t left = data.size() - pos;
        const uint8_t* p = &data[pos];
        // 27 bytes are the fixed part of a page header; the length checks come in steps, each
        // before the bytes it covers are read.
        if (left < 27) throw AudioFormatException(source, "truncated: " + where() + " is cut short");
        if (std::memcmp(p, "OggS", 4) != 0) throw AudioFormatException(source, "damaged: no Ogg page where " + where() + " should start");
        if (p[4] != 0) throw AudioFormatException(source, "damaged: " + where() + " has an unknown version");
        size_t segments = p[26];
        if (left < 27 + segments) throw AudioFormatException(source, "truncated: " + where() + " is cut short");
        size_t size = 27 + segments;
        // The segment table gives the body size. With 255 segments of 255 bytes a page reaches its
        // largest size, 65307 bytes.
        for (size_t i = 0; i < segments; ++i) size += p[27 + i];
        if (left < size) throw AudioFormatException(source, "truncated: " + where() + " is cut short");
        uint32_t stored = static_cast<uint32_t>(p[22]) | (static_cast<uint32_t>(p[23]) << 8) |
                          (static_cast<uint32_t>(p[24]) << 16) | (static_cast<uint32_t>(p[25]) << 24);
        if (PageCrc(p, size) != stored) throw AudioFormatException(source, "damaged: " + where() + " fails its checksum");
        if (index == 0 && !(p[5] & 0x02)) throw AudioFormatException(source, "damaged: the first page does not begin a stream");
        // Stops after the third packet, since audio packets are not inspected here; later pages
        // still get their size and checksum tests.
        for (size_t i = 0, body = 27 + segments; i < segments && packets < 3; body += p[27 + i], ++i) {
            if (packets >= 1) packet.insert(packet.end(), p + body, p + body + p[27 + i]);
            // A segment of 255 bytes means the packet goes on, and a shorter one ends it: 600
            // bytes are stored as 255, 255, 90, and 510 bytes as 255, 255, 0.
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
    // A file cut exactly between two pages passes each test in the loop; the missing end flag is
    // what gives it away.
    if (!(lastFlags & 0x04)) throw AudioFormatException(source, "truncated: the stream has no end page");
    if (packets < 2) throw AudioFormatException(source, "damaged: the stream has no comment header");
}

const char* VorbisError(long e) {
    switch (e) {
        case OV_EREAD: return "read error";
        case OV_EFAULT: return "internal decoder fault";
        case OV_EIMPL: return "unsupported Vorbis feature";
        case OV_EINVAL: return "invalid stream";
        case OV_ENOTVORBIS: return "not Vorbis data";
        case OV_EBADHEADER: return "invalid codec setup";
        case OV_EVERSION: return "unsupported Vorbis version";
        case OV_EBADLINK: return "invalid stream link";
        case OV_HOLE: return "a gap in the data";
        default: return "corrupt stream";
    }
}

// The file in memory, read through the decoder's callbacks.
struct MemoryStream {
    std::span<const uint8_t> data;
    size_t pos = 0;

    static size_t Read(void* out, size_t size, size_t count, void* self) {
        auto& s = *static_cast<MemoryStream*>(self);
        if (size == 0) return 0;
        // Hands out whole items and returns 0 at the end, which the decoder takes as end of file.
        // Seek keeps pos within the data, so the subtraction cannot wrap.
        const size_t n = std::min(count, (s.data.size() - s.pos) / size);
        std::memcpy(out, s.data.data() + s.pos, n * size);
        s.pos += n * size;
        return n;
    }
    static int Seek(void* self, ogg_int64_t offset, int whence) {
        auto& s = *static_cast<MemoryStream*>(self);
        const ogg_int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<ogg_int64_t>(s.pos) : static_cast<ogg_int64_t>(s.data.size());
        // An unknown whence was given the end as its base above, but is refused here before the
        // base is used.
        if (whence != SEEK_SET && whence != SEEK_CUR && whence != SEEK_END) return -1;
        const ogg_int64_t to = base + offset;
        if (to < 0 || to > static_cast<ogg_int64_t>(s.data.size())) return -1;
        s.pos = static_cast<size_t>(to);
        return 0;
    }
    static long Tell(void* self) { return static_cast<long>(static_cast<MemoryStream*>(self)->pos); }
};

// Clears the decoder when it goes out of scope, but just after a successful open; a failed
// ov_open_callbacks leaves nothing to clear.
struct VorbisFile {
    OggVorbis_File file{};
    bool open = false;
    ~VorbisFile() {
        if (open) ov_clear(&file);
    }
};

// Checks the pages and opens the decoder over them; the memory stream and the file stay where they are.
const vorbis_info& OpenVorbis(std::span<const uint8_t> data, const std::string& source, MemoryStream& stream, VorbisFile& vorbis) {
    CheckPages(data, source);
    stream = MemoryStream{data};
    // No close callback is given, as the bytes belong to the caller. Seek and Tell make the stream
    // seekable, which the total length and seeking depend on.
    const ov_callbacks callbacks{&MemoryStream::Read, &MemoryStream::Seek, nullptr, &MemoryStream::Tell};
    if (const int error = ov_open_callbacks(&stream, &vorbis.file, nullptr, 0, callbacks); error < 0)
        throw AudioFormatException(source, std::string("not a readable Vorbis stream (") + VorbisError(error) + ")");
    // Set before the parameters are checked, so a throw from that check still clears the decoder.
    vorbis.open = true;
    const vorbis_info* info = ov_info(&vorbis.file, -1);
    if (!info || info->channels < 1 || info->rate < 1000) throw AudioFormatException(source, "invalid stream parameters");
    return *info;
}

class OggStream final : public AudioStreamDecoder {
public:
    OggStream(std::span<const uint8_t> data, const std::string& source, AudioStreamInfo& info) {
        // Both arguments are members, so the pointer the library keeps stays valid for this
        // object's life. Declared after m_stream, m_vorbis is destroyed before it.
        const vorbis_info& v = OpenVorbis(data, source, m_stream, m_vorbis);
        const ogg_int64_t total = ov_pcm_total(&m_vorbis.file, -1);
        if (total <= 0) throw AudioFormatException(source, "the stream does not say its length");
        info = {v.channels, static_cast<int>(v.rate), static_cast<int64_t>(total)};
        m_channels = v.channels;
    }
    // May deliver fewer frames than asked for. Zero stands for the end, a decoder error or a
    // changed channel count; out needs room for frames times channels floats.
    int Read(float* out, int frames) override {
        float** planes = nullptr;
        int link = 0;
        const long got = ov_read_float(&m_vorbis.file, &planes, frames, &link);
        if (got <= 0) return 0;
        const vorbis_info* now = ov_info(&m_vorbis.file, link);
        if (!now || now->channels != m_channels) return 0;
        for (long k = 0; k < got; ++k)
            for (int c = 0; c < m_channels; ++c) *out++ = planes[c][k];
        return static_cast<int>(got);
    }
    void Seek(int64_t frame) override { ov_pcm_seek(&m_vorbis.file, frame); }

private:
    MemoryStream m_stream;
    VorbisFile m_vorbis;
    int m_channels = 1;
};

}  // namespace

namespace AudioDecoder {

AudioPcm DecodeOgg(std::span<const uint8_t> data, const std::string& source) {
    MemoryStream stream;
    VorbisFile vorbis;
    const vorbis_info& info = OpenVorbis(data, source, stream, vorbis);
    AudioPcm pcm;
    pcm.channels = info.channels;
    pcm.frequency = static_cast<int>(info.rate);
    const ogg_int64_t total = ov_pcm_total(&vorbis.file, -1);
    const size_t expected = total > 0 ? static_cast<size_t>(total) : 0;
    // The length comes from the last page's header; do not trust it further than the data could hold.
    pcm.samples.reserve(std::min<size_t>(expected, data.size() * 64) * static_cast<size_t>(pcm.channels));

    size_t frames = 0;
    for (;;) {
        float** planes = nullptr;
        int link = 0;
        const long got = ov_read_float(&vorbis.file, &planes, 4096, &link);
        if (got == 0) break;
        // A gap in the data is an error here too, so a whole decode does not silently skip audio.
        if (got < 0) throw AudioFormatException(source, std::string("decoding failed (") + VorbisError(got) + ")");
        const vorbis_info* now = ov_info(&vorbis.file, link);
        if (!now || now->channels != pcm.channels || static_cast<int>(now->rate) != pcm.frequency)
            throw AudioFormatException(source, "the stream changes its channels or rate part way");
        for (long k = 0; k < got; ++k)
            for (int c = 0; c < pcm.channels; ++c) pcm.samples.push_back(planes[c][k]);
        frames += static_cast<size_t>(got);
    }
    // Checked just when the stream gave a length; an unknown one is held as 0 and the decoded
    // frames are accepted as they are.
    if (expected > 0 && frames < expected)
        throw AudioFormatException(source, "decoding stopped after " + std::to_string(frames) + " of " + std::to_string(expected) + " frames");
    return pcm;
}

std::unique_ptr<AudioStreamDecoder> OpenOggStream(std::span<const uint8_t> data, const std::string& source, AudioStreamInfo& info) {
    return std::make_unique<OggStream>(data, source, info);
}

}  // namespace AudioDecoder

}  // namespace Platform
