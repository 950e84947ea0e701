#include "Platform/Resources/Gzip.h"

#include <algorithm>
#include <memory>
#include <libdeflate.h>
#include "Platform/Resources/FileBytes.h"
#include "Platform/Resources/ResourceErrors.h"
#include "Platform/Resources/TextDecoding.h"

namespace Platform::Gzip {

namespace {

[[noreturn]] void Fail(std::string_view source, const std::string& why) {
    throw InvalidDataException("Invalid gzip data in '" + std::string(source) + "': " + why);
}

struct DecompressorDeleter {
    void operator()(libdeflate_decompressor* d) const { libdeflate_free_decompressor(d); }
};

// The decompressed size the last member's trailer gives (modulo 2^32), bounded so that a damaged
// trailer cannot ask for much: the size of the one buffer inflated into. A wrong hint only costs a
// resize and that member inflated again.
size_t SizeHint(std::span<const uint8_t> data) {
    if (data.size() < 18) return data.size() * 4;
    const uint8_t* t = data.data() + data.size() - 4;
    const size_t claimed = static_cast<size_t>(t[0]) | static_cast<size_t>(t[1]) << 8 | static_cast<size_t>(t[2]) << 16 | static_cast<size_t>(t[3]) << 24;
    return std::min(claimed, data.size() * 64);
}

// No deflate stream comes out more than 1032 times its size: a member still short of room beyond
// that is damaged, not large.
constexpr size_t MAX_RATIO = 1032;

// Inflates each member whole, straight into out (bytes or text), one buffer the trailer has sized: a
// whole-buffer inflate is far faster than a stream (the mission table is megabytes). The member's
// header, CRC-32 and length are checked.
template <typename Buffer>
void DecompressInto(std::span<const uint8_t> data, std::string_view sourceName, Buffer& out) {
    if (!HasGzipSignature(data)) Fail(sourceName, data.empty() ? "no data" : "not a gzip stream");
    const std::unique_ptr<libdeflate_decompressor, DecompressorDeleter> decoder(libdeflate_alloc_decompressor());
    if (!decoder) Fail(sourceName, "cannot start the decoder");
    out.clear();
    out.resize(std::max<size_t>(SizeHint(data), 256));
    size_t used = 0;
    size_t pos = 0;
    int member = 1;
    while (true) {
        const size_t left = data.size() - pos, room = out.size() - used;
        size_t read = 0, written = 0;
        const libdeflate_result rc =
            libdeflate_gzip_decompress_ex(decoder.get(), data.data() + pos, left, out.data() + used, room, &read, &written);
        if (rc == LIBDEFLATE_INSUFFICIENT_SPACE) {
            if (room > left * MAX_RATIO + 65536) Fail(sourceName, "member " + std::to_string(member) + ": damaged data");
            out.resize(std::max(out.size() * 2, used + 4096));
            continue;
        }
        if (rc != LIBDEFLATE_SUCCESS) Fail(sourceName, "member " + std::to_string(member) + ": damaged or truncated data");
        pos += read;
        used += written;
        if (pos == data.size()) break;
        if (!HasGzipSignature(data.subspan(pos)))
            Fail(sourceName, std::to_string(data.size() - pos) + " bytes after the end of member " + std::to_string(member));
        ++member;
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
    // Not a conditional expression: its plain arm would copy the text.
    if (HasByteOrderMark(bytes)) return DecodeTextWithBom(bytes);
    return text;
}

std::vector<uint8_t> DecompressFile(const std::string& path) { return Decompress(ReadFileBytes(path), path); }

std::string DecompressFileText(const std::string& path) { return DecompressText(ReadFileBytes(path), path); }

}  // namespace Platform::Gzip
