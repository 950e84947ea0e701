#include "Tests/Support/WorkPlayer/WorkTestResources.h"
#include "Tests/Support/WorkPlayer/FileText.h"
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <span>
#include <stdexcept>
#include <nlohmann/json.hpp>
#include <zlib.h>
#include "Packages/Sorvel.GZipCompressor/Runtime/GZipCompressor.h"
#include "Platform/Resources/Resources.h"

namespace MyProject::WorkPlayerSupport {

namespace {

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

// Fills dest with the union of the folders, the first folder winning: an entry only one folder has (or a
// file) becomes a link to it; a folder several have becomes a real folder merged the same way. What
// dest already holds stays. Templates are read from the root alone, so the root must show them all.
// Every work test makes one: what the folders hold is read from their listings, not asked of each
// name in turn.
void MergeInto(const std::filesystem::path& dest, const std::vector<std::filesystem::path>& given) {
    namespace fs = std::filesystem;
    fs::create_directories(dest);
    struct Held {
        std::vector<fs::path> holders;
        std::vector<bool> isFolder;
    };
    std::vector<std::string> names;
    std::unordered_map<std::string, Held> held;
    for (const fs::path& folder : given) {
        // Absolute once: each link names its target in full.
        const fs::path absolute = fs::absolute(folder);
        for (const fs::directory_entry& entry : fs::directory_iterator(absolute)) {
            if (!entry.exists()) continue;
            auto [it, added] = held.try_emplace(entry.path().filename().string());
            if (added) names.push_back(it->first);
            it->second.holders.push_back(entry.path());
            it->second.isFolder.push_back(entry.is_directory());
        }
    }
    // What dest holds already: a real folder (the rewritten tables) takes the rest of the folders' files beside it.
    std::unordered_map<std::string, bool> written;
    for (const fs::directory_entry& entry : fs::directory_iterator(dest))
        written.emplace(entry.path().filename().string(), entry.is_directory() && !entry.is_symlink());
    for (const std::string& name : names) {
        const Held& entry = held.at(name);
        const auto already = written.find(name);
        if (already != written.end() && !(already->second && entry.isFolder.front())) continue;
        const bool mergeFolders = already != written.end() || (entry.holders.size() > 1 && entry.isFolder[0] && entry.isFolder[1]);
        if (mergeFolders) {
            std::vector<fs::path> subfolders;
            for (size_t k = 0; k < entry.holders.size(); ++k)
                if (entry.isFolder[k]) subfolders.push_back(entry.holders[k]);
            MergeInto(dest / name, subfolders);
        } else {
            fs::create_symlink(entry.holders.front(), dest / name);
        }
    }
}

constexpr const char* kSpace = " \t\r\n";

// One past the string, object or array that starts at `at` (strings and their escapes skipped), or npos.
// The mission table is megabytes, mostly strings: each string's end is found by memchr.
size_t ValueEnd(const std::string& text, size_t at) {
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    int depth = 0;
    for (const char* p = begin + at; p < end; ++p) {
        switch (*p) {
        case '"': {
            // The closing quote is the next one behind an even run of backslashes.
            const char* quote = p + 1;
            for (;;) {
                quote = static_cast<const char*>(std::memchr(quote, '"', static_cast<size_t>(end - quote)));
                if (quote == nullptr) return std::string::npos;
                const char* run = quote;
                while (run > p + 1 && run[-1] == '\\') --run;
                if ((quote - run) % 2 == 0) break;
                ++quote;
            }
            p = quote;
            if (depth == 0) return static_cast<size_t>(p - begin) + 1;
            break;
        }
        case '[':
        case '{':
            ++depth;
            break;
        case ']':
        case '}':
            if (--depth == 0) return static_cast<size_t>(p - begin) + 1;
            break;
        default:
            break;
        }
    }
    return std::string::npos;
}

// Where the array that member `key` of the document's top-level object holds opens and closes; none
// where the text is not an object with such a member. The tables are megabytes: reading the document
// into a tree and writing it out again for every player took most of the player's set-up, and the
// rows parse the same either way.
std::optional<std::pair<size_t, size_t>> MemberArray(const std::string& text, std::string_view key) {
    size_t i = text.find_first_not_of(kSpace);
    if (i == std::string::npos || text[i] != '{') return std::nullopt;
    for (++i;;) {
        i = text.find_first_not_of(kSpace, i);
        if (i == std::string::npos || text[i] != '"') return std::nullopt;
        const size_t nameEnd = ValueEnd(text, i);
        if (nameEnd == std::string::npos) return std::nullopt;
        const std::string_view name = std::string_view(text).substr(i + 1, nameEnd - i - 2);
        i = text.find_first_not_of(kSpace, nameEnd);
        if (i == std::string::npos || text[i] != ':') return std::nullopt;
        const size_t value = text.find_first_not_of(kSpace, i + 1);
        if (value == std::string::npos) return std::nullopt;
        size_t end = std::string::npos;
        if (text[value] == '"' || text[value] == '[' || text[value] == '{') end = ValueEnd(text, value);
        else end = text.find_first_of(",}", value);
        if (end == std::string::npos) return std::nullopt;
        if (name == key) {
            if (text[value] != '[') return std::nullopt;
            return std::make_pair(value, end - 1);
        }
        i = text.find_first_not_of(kSpace, end);
        if (i == std::string::npos || text[i] != ',') return std::nullopt;
        ++i;
    }
}

// The text with the rows put at the end of the array under `key`; none where MemberArray finds none.
std::optional<std::string> WithRowsAppended(std::string text, std::string_view key, const nlohmann::json& rows) {
    const auto array = MemberArray(text, key);
    if (!array) return std::nullopt;
    std::string added;
    for (const nlohmann::json& row : rows) added += "," + row.dump();
    if (added.empty()) return text;
    // An empty array takes the first row without a comma.
    if (text.find_first_not_of(kSpace, array->first + 1) == array->second) added.erase(0, 1);
    text.insert(array->second, added);
    return text;
}

// The first item of the array under `key`, read alone; none where there is none.
std::optional<nlohmann::json> FirstItem(const std::string& text, std::string_view key) {
    const auto array = MemberArray(text, key);
    if (!array) return std::nullopt;
    const size_t first = text.find_first_not_of(kSpace, array->first + 1);
    if (first == array->second) return std::nullopt;
    const size_t end = ValueEnd(text, first);
    if (end == std::string::npos || end > array->second) return std::nullopt;
    return nlohmann::json::parse(text.substr(first, end - first));
}

// The text with the rows appended to the array under `key`: in place where its shape is known, else
// through the document tree (which reads any shape).
std::string AppendRows(const std::string& text, std::string_view key, nlohmann::json rows) {
    if (std::optional<std::string> appended = WithRowsAppended(text, key, rows)) return std::move(*appended);
    nlohmann::json table = nlohmann::json::parse(text);
    for (nlohmann::json& row : rows) table[std::string(key)].push_back(std::move(row));
    return table.dump(1);
}

nlohmann::json FirstRow(const std::string& text, std::string_view key) {
    if (std::optional<nlohmann::json> first = FirstItem(text, key)) return std::move(*first);
    return nlohmann::json::parse(text).at(std::string(key)).at(0);
}

}  // namespace

std::filesystem::path WorkTestResources::RepoRoot() {
    // Tests/Support/WorkPlayer/<this file>
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path();
}

std::string ReadFileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    // One read, not a character at a time: every work test process reads the menu's tables to name its cases.
    std::string bytes(static_cast<size_t>(in.tellg()), '\0');
    in.seekg(0);
    if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) throw std::runtime_error("cannot read " + path.string());
    return bytes;
}

std::string WorkTestResources::Gzip(const std::string& text) {
    z_stream stream{};
    // 15 + 16: a gzip stream, as the shipped table is. Stored, not compressed: this runs for every
    // player, and even the fastest level took a tenth of a work test's time; the copy is never shipped.
    if (deflateInit2(&stream, Z_NO_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK) throw std::runtime_error("deflateInit2");
    std::string out(deflateBound(&stream, static_cast<uLong>(text.size())) + 64, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const int status = deflate(&stream, Z_FINISH);
    deflateEnd(&stream);
    if (status != Z_STREAM_END) throw std::runtime_error("deflate");
    out.resize(stream.total_out);
    return out;
}

WorkTestResources::WorkTestResources(const std::vector<TestWorkContent>& contents) : WorkTestResources(contents, RepoRoot() / "Resources") {}

WorkTestResources::WorkTestResources(const std::vector<TestWorkContent>& contents, const std::filesystem::path& shipped)
    : m_oldRoot(Platform::Resources::Root()), m_oldSearchRoots(Platform::Resources::SearchRoots()) {
    nlohmann::json addedPatterns = nlohmann::json::array();
    const std::string missionBytes = ReadFileText(shipped / "Master" / "work_mission.gz");
    std::string missionText = Sorvel::GZipCompressor::Decompress(
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(missionBytes.data()), missionBytes.size()), "work_mission");
    nlohmann::json addedMissions = nlohmann::json::array();
    const std::string worksText = ReadFileText(shipped / "Master" / "work.json");
    const nlohmann::json firstWork = FirstRow(worksText, "m_all");
    nlohmann::json addedWorks = nlohmann::json::array();
    // The level catalogue only when a test brings levels: the benchmarks' copies may not hold it.
    bool withLevels = false;
    for (const TestWorkContent& content : contents) withLevels = withLevels || !content.levels.empty();
    const std::string levelsText = withLevels ? ReadFileText(shipped / "Master" / "comprehension_test.json") : std::string();
    const nlohmann::json firstLevel = withLevels ? FirstRow(levelsText, "m_all") : nlohmann::json();
    nlohmann::json addedLevels = nlohmann::json::array();
    for (const TestWorkContent& content : contents) {
        for (const WorkRow& row : content.works) {
            nlohmann::json work = firstWork;
            work["a"] = row.workId;
            for (const char* name : {"b", "a1", "b1", "g1"}) work[name] = row.workName;
            // Not spoken: the test work has no recorded name.
            work["n"] = "";
            work["d1"] = "";
            addedWorks.push_back(std::move(work));
        }
        for (const LevelRow& row : content.levels) {
            nlohmann::json level = firstLevel;
            level["a"] = row.levelId;
            level["a1"] = row.templatePath;
            level["a4"] = row.resultCellTemplatePath;
            level["d"] = row.questionCount;
            level["k"] = row.isEnable;
            nlohmann::json tasks = nlohmann::json::array();
            for (int task = 1; task <= row.questionCount; ++task) tasks.push_back(task);
            level["a3"] = std::move(tasks);
            addedLevels.push_back(std::move(level));
        }
        for (const PatternRow& row : content.patterns) {
            std::string path = row.templateFileName;
            const std::string extension = ".template.json";
            if (path.size() > extension.size() && path.compare(path.size() - extension.size(), extension.size(), extension) == 0)
                path.resize(path.size() - extension.size());
            addedPatterns.push_back({{"a", row.workPatternId}, {"b", row.templateFileName}, {"a1", "Work/" + path}});
        }
        for (const MissionRow& row : content.missions)
            addedMissions.push_back({{"a", row.workId}, {"b", row.missionNumber}, {"c", row.taskNumber}, {"e", row.patternId}, {"f", row.taskId}});
    }
    WriteFile(m_folder.Path() / "Master" / "work_pattern.json",
              AppendRows(ReadFileText(shipped / "Master" / "work_pattern.json"), "m_all", std::move(addedPatterns)));
    WriteFile(m_folder.Path() / "Master" / "work.json", AppendRows(worksText, "m_all", std::move(addedWorks)));
    if (withLevels) {
        WriteFile(m_folder.Path() / "Master" / "comprehension_test.json", AppendRows(levelsText, "m_all", std::move(addedLevels)));
        // A level belongs to a folder (the result screen's Quit goes back to it): the test levels to one
        // of their own, switched off so that no menu lists it.
        const std::string foldersText = ReadFileText(shipped / "Master" / "comprehension_test_folder.json");
        nlohmann::json folder = FirstRow(foldersText, "m_all");
        folder["a"] = "test_levels";
        folder["f"] = nlohmann::json::array();
        for (const TestWorkContent& content : contents)
            for (const LevelRow& row : content.levels) folder["f"].push_back(row.levelId);
        folder["i"] = false;
        WriteFile(m_folder.Path() / "Master" / "comprehension_test_folder.json", AppendRows(foldersText, "m_all", nlohmann::json::array({std::move(folder)})));
    }
    WriteFile(m_folder.Path() / "Master" / "work_mission.gz", Gzip(AppendRows(missionText, "a", std::move(addedMissions))));
    std::vector<std::filesystem::path> folders;
    for (const TestWorkContent& content : contents)
        if (!content.folder.empty()) folders.push_back(content.folder);
    folders.push_back(shipped);
    MergeInto(m_folder.Path(), folders);
    Platform::Resources::SetRoot(m_folder.Path().string());
    // The pictures the build renders sit beside the test programs and the benchmarks.
    Platform::Resources::AddSearchRoot(Platform::Resources::DefaultGeneratedRoot());
}

WorkTestResources::~WorkTestResources() {
    Platform::Resources::SetRoot(m_oldRoot);
    for (const std::string& root : m_oldSearchRoots) Platform::Resources::AddSearchRoot(root);
}

}  // namespace MyProject::WorkPlayerSupport
