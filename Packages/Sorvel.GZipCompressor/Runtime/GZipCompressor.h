#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Sorvel {

// Reads the app's gzip-compressed data files as text.
class GZipCompressor final {
public:
    // Decompressed data is UTF-8 unless a byte-order mark says otherwise.
    static constexpr std::string_view ENCODING = "UTF-8";

    // The whole content as text, without a leading byte-order mark. Bytes that are not one valid
    // gzip stream throw InvalidDataException naming sourceName; nothing partial is returned.
    static std::string Decompress(std::span<const uint8_t> bytes, std::string_view sourceName = "gzip data");
};

}  // namespace Sorvel
