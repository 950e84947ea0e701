#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The asset bundle file: an uncompressed archive of asset files (written by scripts/make-bundle.py).
// All integers are little-endian.
//
//   offset  size  field
//        0     8  magic 89 41 42 4E 0D 0A 1A 0A   (a high byte and line ends catch text-mode copies)
//        8     4  format version, 1
//       12     4  entry count
//       16     8  table size in bytes; the table starts at offset 32
//       24     4  CRC-32 of the table
//       28     4  flags, 0
//       32     -  table, one record per entry:
//                   2  path length, then the path: UTF-8, '/'-separated, relative, with extension
//                      ("Assets/@Project/Base/AssetInAssetBundle/Sprite/apple.png"), unique
//                   2  type hint length, then the hint: the asset type a plain load gives
//                      ("Sprite", "TextAsset", ...; empty: side files such as "<file>.meta.json")
//                   8  data offset from the start of the file (at or after the table's end)
//                   8  data size
//                   4  CRC-32 of the data (the zlib polynomial)
//        -     -  the entries' data
//
// Opening checks the header and the table (magic, version, flags, sizes, table checksum, safe unique
// paths, data ranges inside the file) before any asset is handed out; an entry's checksum is checked
// when its data is first read, so opening a bundle reads none of its data.

namespace Platform::AssetBundleFormat {

inline constexpr uint8_t kMagic[8] = {0x89, 0x41, 0x42, 0x4E, 0x0D, 0x0A, 0x1A, 0x0A};
inline constexpr uint32_t kVersion = 1;
inline constexpr size_t kHeaderSize = 32;

struct Entry {
    std::string path;
    std::string typeHint;
    uint64_t offset = 0;
    uint64_t size = 0;
    uint32_t crc = 0;
};

// The checked table of a whole bundle file; AssetBundleException naming sourceName when anything is wrong.
std::vector<Entry> ReadTable(std::span<const uint8_t> file, const std::string& sourceName);
// AssetBundleException naming sourceName and the entry when data is not what the entry's checksum says.
void CheckData(const Entry& e, std::span<const uint8_t> data, const std::string& sourceName);

uint32_t Crc32(std::span<const uint8_t> data);

}  // namespace Platform::AssetBundleFormat
