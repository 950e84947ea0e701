/*
 * Chooses the resource folder the benchmarks read and, for a row factor above one, builds an
 * enlarged copy in a temporary folder. ShippedResources links each top-level entry except Master,
 * whose tables GrowTables rewrites with extra rows. Grow adds those rows, and Renamed gives each
 * copy its own values.
 */
#include "bench/BenchResources.h"
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <nlohmann/json.hpp>
#include "Packages/Sorvel.GZipCompressor/Runtime/GZipCompressor.h"
#include "Tests/Support/TempFolder.h"
#include "Tests/Support/WorkPlayer/WorkTestResources.h"

namespace Bench {

namespace {
namespace fs = std::filesystem;

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A row's copy: every text and whole number changed the same way, so keys and the values grouped on stay
// unique and the rows still read as their type.
nlohmann::json Renamed(const nlohmann::json& value, int copy) {
    // Copy 2 turns cat into cat~2 and 7 into 2000007. Nested values are changed too, while object
    // keys, fractions, booleans and nulls stay as they are.
    if (value.is_string()) return value.get<std::string>() + "~" + std::to_string(copy);
    if (value.is_number_integer()) return value.get<long long>() + copy * 1000000LL;
    if (value.is_array() || value.is_object()) {
        nlohmann::json out = value;
        for (auto& item : out) item = Renamed(item, copy);
        return out;
    }
    return value;
}

void Grow(nlohmann::json& rows, int factor) {
    // Copies are made from this snapshot, since rows grows during the loop. Factor 3 turns 10 rows
    // into 30: the originals and copies 1 and 2.
    const nlohmann::json shipped = rows;
    for (int copy = 1; copy < factor; ++copy)
        for (const nlohmann::json& row : shipped) rows.push_back(Renamed(row, copy));
}

void GrowTables(const fs::path& from, const fs::path& to, int factor) {
    fs::create_directories(to);
    for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
        const fs::path target = to / entry.path().filename();
        if (entry.path().extension() == ".json") {
            nlohmann::json doc = nlohmann::json::parse(Read(entry.path()));
            // Plain tables keep their rows under m_all and compressed ones under a. A document
            // without that key is written out with its content unchanged.
            if (doc.contains("m_all")) Grow(doc["m_all"], factor);
            std::ofstream(target, std::ios::binary) << doc.dump(1);
        } else if (entry.path().extension() == ".gz") {
            const std::string bytes = Read(entry.path());
            nlohmann::json doc = nlohmann::json::parse(Sorvel::GZipCompressor::Decompress(
                std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), entry.path().string()));
            if (doc.contains("a")) Grow(doc["a"], factor);
            std::ofstream(target, std::ios::binary) << MyProject::WorkPlayerSupport::WorkTestResources::Gzip(doc.dump());
        } else {
            // The target is made absolute because a relative one would be resolved from the link's
            // own folder.
            fs::create_symlink(fs::absolute(entry.path()), target);
        }
    }
}

fs::path Shipped() { return MyProject::WorkPlayerSupport::WorkTestResources::RepoRoot() / "Resources"; }
}  // namespace

int RowFactor() {
    const char* value = std::getenv("MYPROJECT_BENCH_ROWS");
    // Text that isn't a number reads as 0, so it falls back to 1 just as negative values do.
    const int factor = value ? std::atoi(value) : 1;
    return factor < 1 ? 1 : factor;
}

const fs::path& ShippedResources() {
    static const fs::path shipped = Shipped();
    // At factor 1 this returns before any temporary folder is made.
    if (RowFactor() == 1) return shipped;
    static TestSupport::TempFolder folder("myproject-bench-resources");
    // Filled once, on the first call that gets here; later calls return the same folder even if
    // the variable has changed to another factor above one.
    static const fs::path grown = [&] {
        for (const fs::directory_entry& entry : fs::directory_iterator(shipped)) {
            const fs::path target = folder.Path() / entry.path().filename();
            if (entry.path().filename() == "Master") GrowTables(entry.path(), target, RowFactor());
            else fs::create_symlink(fs::absolute(entry.path()), target);
        }
        return folder.Path();
    }();
    return grown;
}

}  // namespace Bench
