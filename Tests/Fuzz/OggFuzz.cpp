// Ogg Vorbis files, also with their page checksums made right so that mutations reach the Vorbis decoder.
#include <vector>
#include "Platform/Audio/AudioDecoder.h"
#include "Tests/Fuzz/FuzzReader.h"

namespace {

// Rewrites the checksum of every whole page; stops at the first bytes that are no page.
void RepairPageChecksums(std::vector<uint8_t>& file) {
    size_t pos = 0;
    while (file.size() - pos >= 27 && file[pos] == 'O' && file[pos + 1] == 'g' && file[pos + 2] == 'g' && file[pos + 3] == 'S') {
        const size_t segments = file[pos + 26];
        if (file.size() - pos < 27 + segments) return;
        size_t size = 27 + segments;
        for (size_t i = 0; i < segments; ++i) size += file[pos + 27 + i];
        if (file.size() - pos < size) return;
        for (size_t i = 22; i < 26; ++i) file[pos + i] = 0;
        uint32_t crc = 0;
        for (size_t i = 0; i < size; ++i) {
            crc ^= static_cast<uint32_t>(file[pos + i]) << 24;
            for (int bit = 0; bit < 8; ++bit) crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
        }
        for (size_t i = 0; i < 4; ++i) file[pos + 22 + i] = static_cast<uint8_t>(crc >> (8 * i));
        pos += size;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return Fuzz::RefusingAlsoRepaired(Fuzz::Bytes(data, size), RepairPageChecksums,
                                      [](std::span<const uint8_t> file) { Platform::AudioDecoder::DecodeOgg(file, "fuzz.ogg"); });
}
