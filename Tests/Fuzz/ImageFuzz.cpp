// Picture files (PNG and JPEG), decoded as a texture's pixels are; PNG also with its chunk checksums
// made right, so that mutations reach the chunks behind them.
#include <algorithm>
#include <vector>
#include "Platform/Render/Image.h"
#include "Platform/Resources/AssetBundleFormat.h"
#include "Tests/Fuzz/FuzzReader.h"

namespace {

uint32_t ReadBigEndian(const std::vector<uint8_t>& file, size_t at) {
    return static_cast<uint32_t>(file[at]) << 24 | static_cast<uint32_t>(file[at + 1]) << 16 | static_cast<uint32_t>(file[at + 2]) << 8 | file[at + 3];
}

// Rewrites the checksum of every whole chunk after the signature; stops at the first that does not fit.
void RepairChunkChecksums(std::vector<uint8_t>& file) {
    static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (file.size() < 8 || !std::equal(file.begin(), file.begin() + 8, kSignature)) return;
    size_t at = 8;
    while (file.size() >= at + 12) {
        const uint32_t length = ReadBigEndian(file, at);
        if (length > file.size() - at - 12) return;
        // The checksum covers the chunk's tag and data (the same polynomial as zlib's and the bundles').
        const uint32_t crc = Platform::AssetBundleFormat::Crc32(std::span<const uint8_t>(file).subspan(at + 4, 4 + length));
        for (size_t i = 0; i < 4; ++i) file[at + 8 + length + i] = static_cast<uint8_t>(crc >> (24 - 8 * i));
        at += 12 + length;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return Fuzz::RefusingAlsoRepaired(Fuzz::Bytes(data, size), RepairChunkChecksums,
                                      [](std::span<const uint8_t> file) { Platform::Image::Decode(file, "fuzz.png"); });
}
