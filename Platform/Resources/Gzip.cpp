#include "Platform/Resources/Gzip.h"

#include <algorithm>
#include <libdeflate.h>
#include "Platform/Resources/FileBytes.h"
#include "Platform/Resources/ResourceErrors.h"
#include "Platform/Resources/TextDecoding.h"

namespace Platform::Gzip {

namespace {

[[noreturn]] void Fail(std::string_view source, const std::string& why) {
    throw InvalidDataException("Invalid gzip data in '" + std::string(source) + "': " + why);
}

struct Decompressor {
    libdeflate_decompressor* d = libdeflate_alloc_decompressor();
    ~Decompressor() { libdeflate_free_decompressor(d); }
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

// Inflates straight into out (bytes or text), each member in one call into a buffer the trailer has
// sized: several times as fast as a stream of chunks (the mission table is megabytes). A member that
// does not fit grows the buffer and is read again.
template <typename Buffer>
void DecompressInto(std::span<const uint8_t> data, std::string_view sourceName, Buffer& out) {
    if (!HasGzipSignature(data)) Fail(sourceName, data.empty() ? "no data" : "not a gzip stream");
    Decompressor dec;
    if (!dec.d) Fail(sourceName, "cannot start the decoder");
    out.clear();
    out.resize(std::max<size_t>(SizeHint(data), 256));
    size_t used = 0;
    size_t pos = 0;
    for (int member = 1;; ++member) {
        size_t read = 0;
        size_t written = 0;
        // Header, deflate data, CRC-32 and length are all checked; a cut-off member is damaged data.
        libdeflate_result rc;
        while ((rc = libdeflate_gzip_decompress_ex(dec.d, data.data() + pos, data.size() - pos, out.data() + used, out.size() - used, &read, &written)) ==
               LIBDEFLATE_INSUFFICIENT_SPACE)
            out.resize(out.size() * 2);
        if (rc != LIBDEFLATE_SUCCESS) Fail(sourceName, "member " + std::to_string(member) + ": damaged or truncated data");
        used += written;
        pos += read;
        if (pos == data.size()) break;
        if (!HasGzipSignature(data.subspan(pos)))
            Fail(sourceName, std::to_string(data.size() - pos) + " bytes after the end of member " + std::to_string(member));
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
