// Asset bundle files, also with the table checksum made right so that mutations reach the table's entries.
#include <vector>
#include "Platform/Resources/AssetBundleFormat.h"
#include "Tests/Fuzz/FuzzReader.h"

namespace {

void RepairTableChecksum(std::vector<uint8_t>& file) {
    using Platform::AssetBundleFormat::kHeaderSize;
    if (file.size() < kHeaderSize) return;
    uint64_t tableSize = 0;
    // Little-endian: byte 23 is taken first and ends up highest, so 00 01 at 16 and 17 and zeros
    // after them read as 256.
    for (int i = 7; i >= 0; --i) tableSize = (tableSize << 8) | file[16 + i];
    // The subtraction cannot wrap after the check above, while adding the header size to a huge
    // mutated tableSize could.
    if (tableSize > file.size() - kHeaderSize) return;
    const uint32_t crc = Platform::AssetBundleFormat::Crc32(std::span<const uint8_t>(file).subspan(kHeaderSize, tableSize));
    // Stored low byte first: 0x11223344 becomes 44 33 22 11.
    for (size_t i = 0; i < 4; ++i) file[24 + i] = static_cast<uint8_t>(crc >> (8 * i));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return Fuzz::RefusingAlsoRepaired(Fuzz::Bytes(data, size), RepairTableChecksum, [](std::span<const uint8_t> file) {
        Platform::AssetBundleFormat::ReadTable(file, "fuzz.bundle");
    });
}
