/*
 * Checks decompression against gzip data made on the spot with zlib, so no fixture files are
 * needed. The helper compresses a text, and the tests either expect it back or damage the bytes
 * first and expect an exception.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>
#include <zlib.h>
#include "Packages/Sorvel.GZipCompressor/Runtime/GZipCompressor.h"
#include "Platform/Resources/ResourceErrors.h"

using Sorvel::GZipCompressor;

namespace {

// One gzip member holding data, as the content tools write it.
std::vector<uint8_t> Gzip(std::string_view data) {
    // Zeroing the struct leaves the allocator fields null, which makes zlib use its own defaults.
    z_stream stream{};
    // Adding 16 to the window bits asks zlib for a gzip header and trailer instead of the zlib
    // ones.
    EXPECT_EQ(deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY), Z_OK);
    // The bound is asked for after the init call so that it fits these settings. The buffer must
    // hold the whole result, because deflate is called just once.
    std::vector<uint8_t> out(deflateBound(&stream, static_cast<uLong>(data.size())) + 32);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(deflate(&stream, Z_FINISH), Z_STREAM_END);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

}  // namespace

TEST(GZipCompressor, ReadsTheWholeTextAsUtf8) {
    const std::string json = R"({"mission":[{"id":1,"title":"ひらがな  あ"}]})";
    EXPECT_EQ(GZipCompressor::Decompress(Gzip(json)), json);
    // Repeated letters shrink to a tiny input, so the output is far larger than the compressed
    // size suggests.
    const std::string large(200000, 'x');
    EXPECT_EQ(GZipCompressor::Decompress(Gzip(large)), large);
    EXPECT_EQ(GZipCompressor::Decompress(Gzip("")), "");
    EXPECT_EQ(GZipCompressor::ENCODING, "UTF-8");
}

TEST(GZipCompressor, DropsAByteOrderMark) {
    EXPECT_EQ(GZipCompressor::Decompress(Gzip("\xEF\xBB\xBF" "ねこ")), "ねこ");
    EXPECT_EQ(GZipCompressor::Decompress(Gzip("a\xEF\xBB\xBF")), "a\xEF\xBB\xBF") << "only a leading mark is dropped";
}

TEST(GZipCompressor, DamagedDataIsInvalidData) {
    std::vector<uint8_t> truncated = Gzip("some text that compresses");
    // A gzip member ends with a four-byte checksum and a four-byte length, so this cuts off
    // exactly the length.
    truncated.resize(truncated.size() - 4);
    std::vector<uint8_t> badChecksum = Gzip("some text");
    // The checksum occupies the bytes from size minus 8 to size minus 5, so this flips one inside
    // it and leaves the compressed data intact.
    badChecksum[badChecksum.size() - 6] ^= 0xFF;
    const std::vector<uint8_t> plain = {'{', '}'};
    // Zero bytes of input are an error, unlike a valid member that holds an empty text.
    for (const std::vector<uint8_t>& bytes : {truncated, badChecksum, plain, std::vector<uint8_t>{}}) {
        EXPECT_THROW(GZipCompressor::Decompress(bytes, "mission.json.gz"), Platform::InvalidDataException) << bytes.size();
    }
}
