// Costs on the load path: inflating gzip tables, checking a bundle file, cached resource lookups.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#include <unistd.h>
#include <benchmark/benchmark.h>
#include <zlib.h>
#include "Platform/Resources/AssetBundleFormat.h"
#include "Platform/Resources/Gzip.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Resources/TextAsset.h"

using namespace Platform;

namespace {

// Times three steps of resource loading on data made in memory or in a temporary folder, so no
// shipped files are needed. Gzipped packs a text for the decompression benchmark. Bundle, with Put
// for its numbers, writes a bundle byte by byte in the layout ReadTable expects, so a change of
// that format has to be repeated here. The lookup benchmark swaps the process-wide resource root
// and puts the old one back at the end.
std::vector<uint8_t> Gzipped(const std::string& text) {
    z_stream z{};
    // Adding 16 to the window bits makes zlib write a gzip header and trailer instead of its own.
    deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    // deflateBound gives the largest possible output for this stream, so a single deflate call
    // with Z_FINISH can take the whole text. The buffer is cut to the real length afterwards.
    std::vector<uint8_t> out(deflateBound(&z, static_cast<uLong>(text.size())) + 32);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    z.avail_in = static_cast<uInt>(text.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

// Appends the lowest bytes of v, least significant first: Put(out, 9, 2) adds 09 00.
void Put(std::vector<uint8_t>& out, uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// A bundle of `count` entries of `size` bytes each.
std::vector<uint8_t> Bundle(int count, size_t size) {
    std::vector<std::string> paths;
    size_t tableSize = 0;
    for (int i = 0; i < count; ++i) {
        paths.push_back("Assets/Audio/Voice/voice_" + std::to_string(i) + ".ogg");
        // The table's length must be known before any entry is written, because entries hold
        // offsets from the start of the file. An entry is two 2-byte lengths, the path, the 9
        // letters of AudioClip, and 20 bytes for offset, size and checksum. For voice_0 the path
        // has 30 characters, so the entry takes 63 bytes.
        tableSize += 2 + paths.back().size() + 2 + 9 + 20;
    }
    std::vector<uint8_t> table, data(static_cast<size_t>(count) * size);
    // The pattern repeats every 256 bytes, so entries of 64 KiB all have the same content.
    for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(i * 31 + 7);
    for (int i = 0; i < count; ++i) {
        Put(table, paths[i].size(), 2);
        table.insert(table.end(), paths[i].begin(), paths[i].end());
        Put(table, 9, 2);
        for (char c : std::string("AudioClip")) table.push_back(static_cast<uint8_t>(c));
        // Data follows header and table without gaps, so entry i starts i * size bytes into it.
        Put(table, AssetBundleFormat::kHeaderSize + tableSize + i * size, 8);
        Put(table, size, 8);
        Put(table, AssetBundleFormat::Crc32(std::span<const uint8_t>(data).subspan(i * size, size)), 4);
    }
    std::vector<uint8_t> out(std::begin(AssetBundleFormat::kMagic), std::end(AssetBundleFormat::kMagic));
    Put(out, AssetBundleFormat::kVersion, 4);
    Put(out, static_cast<uint64_t>(count), 4);
    Put(out, table.size(), 8);
    Put(out, AssetBundleFormat::Crc32(table), 4);
    Put(out, 0, 4);
    out.insert(out.end(), table.begin(), table.end());
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

// A master table of about 1 MB as text.
void BM_GzipDecompressText(benchmark::State& state) {
    std::string text = "{\"a\": [";
    for (int i = 0; text.size() < (1u << 20); ++i)
        text += "{\"id\": \"work_" + std::to_string(i) + "\", \"name\": \"かずのれんしゅう\", \"level\": " + std::to_string(i % 7) + "},";
    // Each row ends in a comma, so an empty object closes the list and keeps the JSON valid.
    text += "{}]}";
    auto gz = Gzipped(text);
    for (auto _ : state) benchmark::DoNotOptimize(Gzip::DecompressText(gz, "bench"));
    // Counts the unpacked text, not the gzip input.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_GzipDecompressText)->Unit(benchmark::kMillisecond);

// Opening a bundle checks every entry's checksum: its cost grows with the file.
void BM_BundleTableCheck(benchmark::State& state) {
    // The arguments 16 and 256 give 1 MiB and 16 MiB of entry data.
    auto file = Bundle(static_cast<int>(state.range(0)), 64 * 1024);
    for (auto _ : state) benchmark::DoNotOptimize(AssetBundleFormat::ReadTable(file, "bench"));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(file.size()));
}
BENCHMARK(BM_BundleTableCheck)->Arg(16)->Arg(256)->Unit(benchmark::kMillisecond);

// A load of a cached asset (every repeated picture or table load) and of a missing one (a file lookup).
void BM_ResourceLoad(benchmark::State& state) {
    namespace fs = std::filesystem;
    // The process id keeps runs at the same time out of each other's folder.
    fs::path root = fs::temp_directory_path() / ("myproject-res-bench-" + std::to_string(::getpid()));
    fs::create_directories(root / "Master");
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // first load.
    std::ofstream(root / "Master" / "work.json") << "{}";
    std::string previous = Resources::Root();
    Resources::SetRoot(root.string());
    // Resource paths leave out the extension: Master/work stands for the work.json written above.
    const char* path = state.range(0) ? "Master/work" : "Master/none";
    for (auto _ : state) benchmark::DoNotOptimize(Resources::Load<TextAsset>(path));
    Resources::SetRoot(previous);
    fs::remove_all(root);
}
BENCHMARK(BM_ResourceLoad)->Arg(1)->Arg(0);

}  // namespace
