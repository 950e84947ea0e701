// Whole bundle files loaded as the app loads them, every asset in them decoded as its type hint says
// (pictures with their settings, sounds, templates, texts); also with the table's and the entries'
// checksums made right, so that mutations reach the decoders behind them.
#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#include "Platform/Resources/AssetBundle.h"
#include "Platform/Resources/AssetBundleFormat.h"
#include "Tests/Fuzz/FuzzReader.h"

namespace {

uint64_t ReadLittleEndian(const std::vector<uint8_t>& file, size_t at, int bytes) {
    uint64_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | file[at + i];
    return value;
}

void WriteCrc(std::vector<uint8_t>& file, size_t at, uint32_t crc) {
    for (size_t i = 0; i < 4; ++i) file[at + i] = static_cast<uint8_t>(crc >> (8 * i));
}

// Walks the table as the reader does; stops at the first record that does not fit.
void RepairChecksums(std::vector<uint8_t>& file) {
    using Platform::AssetBundleFormat::Crc32;
    using Platform::AssetBundleFormat::kHeaderSize;
    if (file.size() < kHeaderSize) return;
    const uint64_t tableSize = ReadLittleEndian(file, 16, 8);
    if (tableSize > file.size() - kHeaderSize) return;
    const size_t tableEnd = kHeaderSize + static_cast<size_t>(tableSize);
    size_t at = kHeaderSize;
    for (uint64_t n = ReadLittleEndian(file, 12, 4); n > 0; --n) {
        if (tableEnd - at < 2) break;
        at += 2 + ReadLittleEndian(file, at, 2);
        if (at > tableEnd || tableEnd - at < 2) break;
        at += 2 + ReadLittleEndian(file, at, 2);
        if (at > tableEnd || tableEnd - at < 20) break;
        const uint64_t offset = ReadLittleEndian(file, at, 8), size = ReadLittleEndian(file, at + 8, 8);
        if (offset <= file.size() && size <= file.size() - offset)
            WriteCrc(file, at + 16, Crc32(std::span<const uint8_t>(file).subspan(static_cast<size_t>(offset), static_cast<size_t>(size))));
        at += 20;
    }
    WriteCrc(file, 24, Crc32(std::span<const uint8_t>(file).subspan(kHeaderSize, static_cast<size_t>(tableSize))));
}

// The loader reads files; each input goes to one file of this process's own folder, removed at exit.
std::string g_folder;

const std::string& BundlePath() {
    static const std::string path = [] {
        char folder[] = "/tmp/bundle-asset-fuzz-XXXXXX";
        if (!mkdtemp(folder)) std::abort();
        g_folder = folder;
        std::atexit([] { std::filesystem::remove_all(g_folder); });
        return g_folder + "/fuzz.bundle";
    }();
    return path;
}

void LoadEveryAsset(std::span<const uint8_t> file) {
    {
        std::ofstream out(BundlePath(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    }
    auto bundle = Platform::AssetBundle::LoadFromFile(BundlePath());
    if (!bundle) return;
    for (const std::string& name : bundle->GetAllAssetNames()) Fuzz::Refusing([&] { bundle->LoadAsset(name); });
    bundle->Unload(true);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return Fuzz::RefusingAlsoRepaired(Fuzz::Bytes(data, size), RepairChecksums, LoadEveryAsset);
}
