// The content build step of the stored master tables: reads each authored table file under
// <resources>/Master/, builds every row through Import so the derived values are computed, and
// writes the file back with the rows as the app reads them.
//   master_content_build <resources folder> [table ...]   (no table: every table it knows)
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include "Base/Scripts/Master/ContentBuild/MasterContentTables.h"
#include "Base/Scripts/Master/NumberThinkingContent/NumberThinkingContentTables.h"
#include "Platform/Resources/Resources.h"

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <resources folder> [table ...]\n", argv[0]);
        return 2;
    }
    const fs::path folder = fs::path(argv[1]) / "Master";
    // Some derived values read other tables (the colour of the red mark).
    Platform::Resources::SetRoot(argv[1]);
    std::map<std::string, MyProject::MasterContentTables::Rebuild> tables = MyProject::MasterContentTables::All();
    for (const auto& [name, rebuild] : MyProject::NumberThinkingContentTables::All()) tables.emplace(name, rebuild);
    std::vector<std::string> names;
    for (int i = 2; i < argc; ++i) names.emplace_back(argv[i]);
    if (names.empty())
        for (const auto& [name, rebuild] : tables) names.push_back(name);
    int failures = 0;
    for (const std::string& name : names) {
        auto it = tables.find(name);
        if (it == tables.end()) {
            std::fprintf(stderr, "unknown table %s\n", name.c_str());
            ++failures;
            continue;
        }
        const fs::path path = folder / (name + ".json");
        if (!fs::exists(path)) continue;
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        try {
            const std::string out = it->second(text.str(), name) + "\n";
            const fs::path temp = path.string() + ".tmp";
            std::ofstream(temp, std::ios::binary) << out;
            fs::rename(temp, path);
            std::printf("%s\n", path.c_str());
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s: %s\n", path.c_str(), e.what());
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
