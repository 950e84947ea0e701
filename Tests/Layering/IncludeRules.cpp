/*
 * Collects quoted includes as file, line and target, and checks them against the project's
 * layering rules. ParseIncludes handles one text and ReadIncludes feeds it the files of whole
 * folders; the Check functions each take the resulting list and return violations, which Describe
 * prints. The checks compare path prefixes only, so both file and target must be relative to the
 * root with forward slashes; ReadIncludes and Resolve put them in that form. Only direct includes
 * are judged, not what an included file includes in turn.
 */
#include "Layering/IncludeRules.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace Layering {

namespace {

namespace fs = std::filesystem;

// A target that begins with one of these is taken as relative to the root. The trailing slash
// keeps Base/ from matching a folder such as Baseline/.
const char* const kTopFolders[] = {"Platform/", "Packages/", "Base/", "App/", "Work/", "ComprehensionTest/", "Tests/", "bench/"};

bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

bool StartsWithAny(std::string_view s, std::initializer_list<std::string_view> prefixes) {
    return std::any_of(prefixes.begin(), prefixes.end(), [&](std::string_view p) { return StartsWith(s, p); });
}

// Other targets are resolved against the including file's folder: ../C/d.h in Work/A/b.cpp becomes
// Work/C/d.h. This works on the text of the path alone, so the target need not exist on disk.
std::string Resolve(std::string_view file, std::string_view target) {
    for (const char* top : kTopFolders)
        if (StartsWith(target, top)) return std::string(target);
    return (fs::path(file).parent_path() / fs::path(target)).lexically_normal().generic_string();
}

// The engine folder of a path under Platform/ ("Core"), or empty for a file at Platform/ itself.
std::string EngineFolder(std::string_view path) {
    if (!StartsWith(path, "Platform/")) return {};
    // 9 is the length of "Platform/".
    path.remove_prefix(9);
    const size_t slash = path.find('/');
    return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash));
}

// The family folder of a path under Work/Scripts/Pattern/ ("Work/Scripts/Pattern/1.Moji/"), or empty
// for a path outside every family.
std::string WorkFamily(std::string_view path) {
    constexpr std::string_view kPattern = "Work/Scripts/Pattern/";
    if (!StartsWith(path, kPattern)) return {};
    const size_t slash = path.find('/', kPattern.size());
    // The slash is kept in the result, so that as a prefix one family's name cannot match a longer
    // name that starts the same way.
    return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash + 1));
}

}  // namespace

// Works line by line, with inComment carried from one line to the next, and keeps only includes in
// quotes; those in angle brackets are dropped. Line numbers start at 1.
std::vector<Include> ParseIncludes(std::string_view file, std::string_view text) {
    std::vector<Include> out;
    bool inComment = false;
    int lineNumber = 0;
    size_t at = 0;
    // With <= a text ending in a newline gets one last empty line, which adds nothing; at then
    // becomes size() + 1 and the loop ends.
    while (at <= text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(at, end - at);
        at = end + 1;
        ++lineNumber;
        // Drop the comments of this line, remembering a block that runs on.
        std::string code;
        for (size_t i = 0; i < line.size(); ++i) {
            if (inComment) {
                if (line.compare(i, 2, "*/") == 0) {
                    inComment = false;
                    ++i;
                }
                continue;
            }
            if (line.compare(i, 2, "/*") == 0) {
                inComment = true;
                ++i;
                continue;
            }
            if (line.compare(i, 2, "//") == 0) break;
            code += line[i];
        }
        std::string_view rest = code;
        auto skipSpace = [&] {
            while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
        };
        skipSpace();
        if (rest.empty() || rest.front() != '#') continue;
        rest.remove_prefix(1);
        skipSpace();
        if (!StartsWith(rest, "include")) continue;
        rest.remove_prefix(7);
        skipSpace();
        if (rest.empty() || rest.front() != '"') continue;
        const size_t close = rest.find('"', 1);
        if (close == std::string_view::npos) continue;
        // rest starts at the opening quote, so for "a.h" close is 4 and the 3 characters from
        // index 1 are the target.
        out.push_back({std::string(file), lineNumber, Resolve(file, rest.substr(1, close - 1))});
    }
    return out;
}

std::vector<Include> ReadIncludes(const fs::path& root, const std::vector<std::string>& topFolders) {
    std::vector<Include> out;
    for (const std::string& top : topFolders) {
        if (!fs::is_directory(root / top)) continue;
        std::vector<fs::path> files;
        for (const auto& e : fs::recursive_directory_iterator(root / top)) {
            if (!e.is_regular_file()) continue;
            const std::string ext = e.path().extension().string();
            if (ext == ".h" || ext == ".hpp" || ext == ".cpp" || ext == ".cc" || ext == ".inl") files.push_back(e.path());
        }
        // Directory iteration has no fixed order; sorting makes the list, and so the messages,
        // come out the same on each run.
        std::sort(files.begin(), files.end());
        for (const fs::path& p : files) {
            std::ifstream in(p, std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            // generic_string gives forward slashes on Windows too, which the prefix checks rely
            // on.
            auto found = ParseIncludes(p.lexically_relative(root).generic_string(), text.str());
            out.insert(out.end(), found.begin(), found.end());
        }
    }
    return out;
}

// Each file prefix lists the layers it may not include, so a Base/ file may include Packages/ but
// not the reverse. A file matches at most one branch, and so an include gives at most one
// violation. Files under other folders, such as App/ or Tests/, are not restricted here.
std::vector<Violation> CheckLayers(const std::vector<Include>& includes) {
    std::vector<Violation> out;
    for (const Include& i : includes) {
        if (StartsWith(i.file, "Platform/") && StartsWithAny(i.target, {"Packages/", "Base/", "Work/", "ComprehensionTest/", "App/"}))
            out.push_back({i.file, i.line, i.target, "the engine layer includes nothing above it"});
        else if (StartsWith(i.file, "Packages/") && StartsWithAny(i.target, {"Base/", "Work/", "ComprehensionTest/", "App/"}))
            out.push_back({i.file, i.line, i.target, "the packages include neither the base nor the app"});
        else if (StartsWith(i.file, "Base/") && StartsWithAny(i.target, {"Work/", "ComprehensionTest/", "App/"}))
            out.push_back({i.file, i.line, i.target, "the base includes neither the works nor the app"});
        else if (StartsWith(i.file, "Work/") && StartsWithAny(i.target, {"ComprehensionTest/", "App/"}))
            out.push_back({i.file, i.line, i.target, "the works include neither the tests nor the app"});
    }
    return out;
}

std::vector<Violation> CheckBaseLeaves(const std::vector<Include>& includes) {
    std::vector<Violation> out;
    for (const Include& i : includes) {
        if (!StartsWith(i.file, "Base/")) continue;
        // The UI and the global instance themselves, and the folders that put the app together.
        if (StartsWithAny(i.file, {"Base/Scripts/UI/", "Base/Scripts/System/GlobalInstance/", "Base/Scripts/System/ErrorHandling/",
                                   "Base/Scenes/", "Base/Scripts/Scene/", "Base/Scripts/Work/"}))
            continue;
        // Reached only for Base/ files outside the exempt folders above; those may include the UI
        // and the global instance freely.
        if (StartsWithAny(i.target, {"Base/Scripts/UI/", "Base/Scripts/System/GlobalInstance/"}))
            out.push_back({i.file, i.line, i.target, "the base's leaf folders include neither the UI nor the global instance"});
    }
    return out;
}

std::vector<Violation> CheckWorkFamilies(const std::vector<Include>& includes) {
    std::vector<Violation> out;
    for (const Include& i : includes) {
        // Targets outside Work/ and those in the common layer are allowed for everyone, so the
        // checks below see only the rest of Work/.
        if (!StartsWith(i.target, "Work/") || StartsWith(i.target, "Work/Scripts/Common/")) continue;
        if (StartsWith(i.file, "Work/Scripts/Common/")) {
            out.push_back({i.file, i.line, i.target, "the common work layer includes no work family"});
            continue;
        }
        if (StartsWith(i.file, "ComprehensionTest/")) {
            out.push_back({i.file, i.line, i.target, "the test levels include the common work layer, never a work family"});
            continue;
        }
        const std::string family = WorkFamily(i.file);
        // An empty family means the file lies outside the pattern folders, and it is left alone. A
        // file in Work/Scripts/Pattern/1.Moji/ that includes one in Work/Scripts/Pattern/3.Chie/
        // is reported.
        if (!family.empty() && !StartsWith(i.target, family))
            out.push_back({i.file, i.line, i.target, "a work family includes the common work layer, never another family"});
    }
    return out;
}

// Groups the includes by the pair of engine folders they join, then reports a pair when the
// opposite pair exists as well. The map holds pointers into includes, which stay valid because the
// list is not changed here.
std::vector<Violation> CheckEngineFolderCycles(const std::vector<Include>& includes) {
    std::map<std::pair<std::string, std::string>, std::vector<const Include*>> edges;
    for (const Include& i : includes) {
        std::string from = EngineFolder(i.file), to = EngineFolder(i.target);
        // Includes within one folder, and those from or to a file directly in Platform/, form no
        // edge.
        if (!from.empty() && !to.empty() && from != to) edges[{from, to}].push_back(&i);
    }
    std::vector<Violation> out;
    for (const auto& [pair, list] : edges) {
        // count is used because operator[] would add the missing opposite pair to the map being
        // walked. Both directions are visited in turn, so the includes of both sides are listed.
        if (!edges.count({pair.second, pair.first})) continue;
        const std::string rule = "Platform/" + pair.first + " and Platform/" + pair.second + " include each other";
        for (const Include* i : list) out.push_back({i->file, i->line, i->target, rule});
    }
    return out;
}

// Gives one line per violation, and an empty string for an empty list.
std::string Describe(const std::vector<Violation>& violations) {
    std::string out;
    for (const Violation& v : violations) out += v.file + ":" + std::to_string(v.line) + " includes \"" + v.target + "\": " + v.rule + "\n";
    return out;
}

}  // namespace Layering
