#include "Platform/Resources/Gzip.h"

#include <algorithm>
#include <zlib.h>
#include "Platform/Resources/FileBytes.h"
#include "Platform/Resources/ResourceErrors.h"
#include "Platform/Resources/TextDecoding.h"

namespace Platform::Gzip {

namespace {

[[noreturn]] void Fail(std::string_view source, const std::string& why) {
    throw InvalidDataException("Invalid gzip data in '" + std::string(source) + "': " + why);
}

struct Inflater {
    z_stream z{};
    bool open = false;
    ~Inflater() {
        if (open) inflateEnd(&z);
    }
};

// The decompressed size the last member's trailer gives (modulo 2^32), bounded so that a damaged
// trailer cannot ask for much: a hint for one buffer, since a table of megabytes regrown by doubling
// costs its copies. A wrong hint only costs a resize.
size_t SizeHint(std::span<const uint8_t> data) {
    if (data.size() < 18) return data.size() * 4;
    const uint8_t* t = data.data() + data.size() - 4;
    const size_t claimed = static_cast<size_t>(t[0]) | static_cast<size_t>(t[1]) << 8 | static_cast<size_t>(t[2]) << 16 | static_cast<size_t>(t[3]) << 24;
    return std::min(claimed, data.size() * 64);
}

// Inflates straight into out (bytes or text), into one buffer the trailer has sized: far faster than
// a stream of small chunks copied on (the mission table is megabytes). A buffer too small grows and
// the inflate goes on where it stopped.
template <typename Buffer>
void DecompressInto(std::span<const uint8_t> data, std::string_view sourceName, Buffer& out) {
    if (!HasGzipSignature(data)) Fail(sourceName, data.empty() ? "no data" : "not a gzip stream");
    Inflater inf;
    // 16 + MAX_WBITS: the gzip wrapper only, so its header and CRC-32 trailer are checked.
    if (inflateInit2(&inf.z, 16 + MAX_WBITS) != Z_OK) Fail(sourceName, "cannot start the decoder");
    inf.open = true;
    out.clear();
    out.resize(std::max<size_t>(SizeHint(data), 256));
    size_t used = 0;
    size_t pos = 0;
    int member = 1;
    while (true) {
        if (used == out.size()) out.resize(out.size() * 2);
        // zlib counts in uInt: feed and fill huge buffers in pieces.
        const size_t left = data.size() - pos, room = out.size() - used;
        const uInt feed = left > 0x40000000u ? 0x40000000u : static_cast<uInt>(left);
        const uInt space = room > 0x40000000u ? 0x40000000u : static_cast<uInt>(room);
        inf.z.next_in = const_cast<Bytef*>(data.data() + pos);
        inf.z.avail_in = feed;
        inf.z.next_out = reinterpret_cast<Bytef*>(out.data() + used);
        inf.z.avail_out = space;
        const int rc = inflate(&inf.z, Z_NO_FLUSH);
        if (rc == Z_NEED_DICT || rc == Z_DATA_ERROR || rc == Z_MEM_ERROR || rc == Z_STREAM_ERROR)
            Fail(sourceName, "member " + std::to_string(member) + ": " + (inf.z.msg ? inf.z.msg : "damaged data"));
        pos += feed - inf.z.avail_in;
        used += space - inf.z.avail_out;
        if (rc == Z_STREAM_END) {
            if (pos == data.size()) break;
            if (!HasGzipSignature(data.subspan(pos)))
                Fail(sourceName, std::to_string(data.size() - pos) + " bytes after the end of member " + std::to_string(member));
            ++member;
            if (inflateReset(&inf.z) != Z_OK) Fail(sourceName, "cannot restart the decoder");
            continue;
        }
        // Z_BUF_ERROR only says no progress was possible: with output room left, the input ran out.
        if (inf.z.avail_out != 0 && pos == data.size()) Fail(sourceName, "truncated (member " + std::to_string(member) + " does not end)");
    }
    out.resize(used);
    // Grown past a short hint: small texts are kept, and should not keep the slack.
    if (out.capacity() - used > used / 4 + 4096) out.shrink_to_fit();
}

}  // namespace

bool HasGzipSignature(std::span<const uint8_t> data) { return data.size() >= 2 && data[0] == 0x1F && data[1] == 0x8B; }

std::vector<uint8_t> Decompress(std::span<const uint8_t> data, std::string_view sourceName) {
    std::vector<uint8_t> out;
    DecompressInto(data, sourceName, out);
    return out;
}

std::string DecompressText(std::span<const uint8_t> data, std::string_view sourceName) {
    // UTF-8 without a mark, what every table is, stays in the buffer it was inflated into.
    std::string text;
    DecompressInto(data, sourceName, text);
    const auto bytes = std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    return HasByteOrderMark(bytes) ? DecodeTextWithBom(bytes) : text;
}

std::vector<uint8_t> DecompressFile(const std::string& path) { return Decompress(ReadFileBytes(path), path); }

std::string DecompressFileText(const std::string& path) { return DecompressText(ReadFileBytes(path), path); }

}  // namespace Platform::Gzip
