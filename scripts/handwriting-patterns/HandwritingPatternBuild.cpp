// Writes the handwriting reference patterns from the stroke data: one gzip JSON feature-point file per
// pattern under Resources/Bundles/handwriting_recognition/, and the pattern table naming them.
//   handwriting_pattern_build <project root>
#include <zlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "Base/Scripts/Master/ContentBuild/MasterContentTables.h"
#include "Base/Scripts/MyProject.MojiDevTool/Tool/HandwritingPatternMaker.h"

namespace {

namespace fs = std::filesystem;
using namespace MyProject::MojiDevTool;

// Serves as the key into MasterContentTables::All(), as the name handed to the rebuild function
// and as the stem of the table's file name, so a change here moves all three together.
const char* kTableName = "work_handwriting_recognition_pattern";
const char* kSource =
    "derived from KanjiVG (http://kanjivg.tagaini.net), copyright Ulrich Apel and the KanjiVG contributors, under the Creative Commons "
    "Attribution-Share Alike 3.0 licence: one right writing per character, with the wrong stroke orders children write and its mirror "
    "image where they differ enough; written by scripts/handwriting-patterns (handwriting_pattern_build) from Resources/StrokeData/strokes.json";

// Reads in binary so the bytes arrive unchanged. A file that can't be opened throws, which main
// turns into a message and exit code 1.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// gzip with a zero time stamp, so the same points give the same bytes.
std::string Gzip(const std::string& text) {
    z_stream z{};
    // Window bits 15 plus 16 ask zlib for a gzip wrapper instead of its own. No header is set, so
    // zlib writes its default one, whose time stamp is zero.
    if (deflateInit2(&z, 9, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK) throw std::runtime_error("deflateInit2 failed");
    // deflateBound gives the largest size the output can reach, so a single deflate call with
    // Z_FINISH has room to end the stream; the surplus is cut off by total_out afterwards.
    std::string out(deflateBound(&z, static_cast<uLong>(text.size())), '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    z.avail_in = static_cast<uInt>(text.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    const int status = deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    // Freed before the status check, so the zlib state is released on the throwing path too.
    deflateEnd(&z);
    if (status != Z_STREAM_END) throw std::runtime_error("deflate failed");
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <project root>\n", argv[0]);
        return 2;
    }
    try {
        const fs::path root = argv[1];
        const fs::path strokesPath = root / "Resources" / "StrokeData" / "strokes.json";
        // Read and parsed before the folder is touched: if this throws, the patterns of the
        // previous run are still there.
        const std::vector<ReferenceStrokeData> all = ReferenceStrokeData::ReadAll(ReadFile(strokesPath), strokesPath.string());

        const fs::path folder = root / "Resources" / "Bundles" / "handwriting_recognition" / "TextAsset" / "handwriting_recognition";
        fs::create_directories(folder);
        // Clears the earlier patterns, so one that is no longer made does not linger without a row
        // in the table. Files with other extensions stay.
        for (const fs::directory_entry& old : fs::directory_iterator(folder))
            if (old.path().extension() == ".json") fs::remove(old.path());

        nlohmann::json rows = nlohmann::json::array();
        size_t files = 0;
        for (const ReferenceStrokeData& data : all) {
            for (const HandwritingPatternMaker::Pattern& pattern : HandwritingPatternMaker::MakePatterns(data)) {
                // The name ends in .json although the content is gzip. The stream is a temporary,
                // so the file is flushed and closed at the end of this statement.
                std::ofstream(folder / (pattern.jsonFileName + ".json"), std::ios::binary) << Gzip(pattern.featurePoints.ToJson());
                // Field b holds the file name without its extension.
                rows.push_back({{"a", pattern.character}, {"b", pattern.jsonFileName}, {"c", pattern.result}});
                ++files;
            }
        }
        const nlohmann::json table{{"source", kSource}, {"m_all", rows}};
        // Passes the rows through the same rebuild function that master_content_build applies to
        // this table. at() throws when the table has no entry, and main then returns 1.
        const std::string stored = MyProject::MasterContentTables::All().at(kTableName)(table.dump(1), kTableName) + "\n";
        std::ofstream(root / "Resources" / "Master" / (std::string(kTableName) + ".json"), std::ios::binary) << stored;
        std::printf("%zu characters, %zu patterns -> %s\n", all.size(), files, folder.c_str());
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
