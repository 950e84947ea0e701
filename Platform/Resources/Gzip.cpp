#include "Platform/Resources/Gzip.h"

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

}  // namespace

bool HasGzipSignature(std::span<const uint8_t> data) { return data.size() >= 2 && data[0] == 0x1F && data[1] == 0x8B; }

std::vector<uint8_t> Decompress(std::span<const uint8_t> data, std::string_view sourceName) {
    if (!HasGzipSignature(data)) Fail(sourceName, data.empty() ? "no data" : "not a gzip stream");
    Inflater inf;
    // 16 + MAX_WBITS: the gzip wrapper only, so its header and CRC-32 trailer are checked.
    if (inflateInit2(&inf.z, 16 + MAX_WBITS) != Z_OK) Fail(sourceName, "cannot start the decoder");
    inf.open = true;

    std::vector<uint8_t> out;
    out.reserve(data.size() * 4);
    uint8_t chunk[64 * 1024];
    size_t pos = 0;
    int member = 1;
    while (true) {
        size_t left = data.size() - pos;
        // zlib counts input in uInt; feed a huge buffer in pieces.
        uInt feed = left > 0x40000000u ? 0x40000000u : static_cast<uInt>(left);
        inf.z.next_in = const_cast<Bytef*>(data.data() + pos);
        inf.z.avail_in = feed;
        int rc = Z_OK;
        do {
            inf.z.next_out = chunk;
            inf.z.avail_out = sizeof chunk;
            rc = inflate(&inf.z, Z_NO_FLUSH);
            if (rc == Z_NEED_DICT || rc == Z_DATA_ERROR || rc == Z_MEM_ERROR || rc == Z_STREAM_ERROR)
                Fail(sourceName, "member " + std::to_string(member) + ": " + (inf.z.msg ? inf.z.msg : "damaged data"));
            out.insert(out.end(), chunk, chunk + (sizeof chunk - inf.z.avail_out));
            // Z_BUF_ERROR only says no progress was possible: more input is needed.
        } while (rc != Z_STREAM_END && inf.z.avail_out == 0);
        pos += feed - inf.z.avail_in;
        if (rc == Z_STREAM_END) {
            if (pos == data.size()) return out;
            if (!HasGzipSignature(data.subspan(pos)))
                Fail(sourceName, std::to_string(data.size() - pos) + " bytes after the end of member " + std::to_string(member));
            ++member;
            if (inflateReset(&inf.z) != Z_OK) Fail(sourceName, "cannot restart the decoder");
            continue;
        }
        if (pos == data.size()) Fail(sourceName, "truncated (member " + std::to_string(member) + " does not end)");
    }
}

std::string DecompressText(std::span<const uint8_t> data, std::string_view sourceName) {
    return DecodeTextWithBom(Decompress(data, sourceName));
}

std::vector<uint8_t> DecompressFile(const std::string& path) { return Decompress(ReadFileBytes(path), path); }

std::string DecompressFileText(const std::string& path) { return DecompressText(ReadFileBytes(path), path); }

}  // namespace Platform::Gzip
