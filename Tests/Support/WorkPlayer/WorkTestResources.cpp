#include "Tests/Support/WorkPlayer/WorkTestResources.h"
#include "Tests/Support/WorkPlayer/FileText.h"
#include <algorithm>
#include <cstdint>
#include <fstream>
#include <optional>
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
void MergeInto(const std::filesystem::path& dest, const std::vector<std::filesystem::path>& folders) {
    namespace fs = std::filesystem;
    fs::create_directories(dest);
    std::vector<std::string> names;
    for (const fs::path& folder : folders)
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
            const std::string name = entry.path().filename().string();
            if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
        }
    for (const std::string& name : names) {
        std::vector<fs::path> holders;
        for (const fs::path& folder : folders)
            if (fs::exists(folder / name)) holders.push_back(folder / name);
        const bool written = fs::exists(dest / name);
        // A folder dest already holds (the rewritten tables) takes the rest of the folders' files beside it.
        if (written && !(fs::is_directory(dest / name) && !fs::is_symlink(dest / name) && fs::is_directory(holders.front()))) continue;
        const bool mergeFolders = written || (holders.size() > 1 && fs::is_directory(holders.front()) && fs::is_directory(holders[1]));
        if (mergeFolders) {
            std::vector<fs::path> subfolders;
            for (const fs::path& holder : holders)
                if (fs::is_directory(holder)) subfolders.push_back(holder);
            MergeInto(dest / name, subfolders);
        } else {
            fs::create_symlink(fs::absolute(holders.front()), dest / name);
        }
    }
}

// The text with the rows put at the end of the array under `key`, where that array is the document's
// only member ({"key":[...]}); nothing where it is not. The mission table is a few megabytes: parsing it
// and writing it out again for every player took most of the player's set-up, and the rows parse the
// same either way.
std::optional<std::string> WithRowsAppended(std::string text, const std::string& key, const nlohmann::json& rows) {
    const std::string head = "{\"" + key + "\":[";
    if (text.compare(0, head.size(), head) != 0) return std::nullopt;
    size_t close = std::string::npos;
    int depth = 0;
    bool inString = false;
    for (size_t i = head.size() - 1; i < text.size() && close == std::string::npos; ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            ++depth;
        } else if ((c == ']' || c == '}') && --depth == 0) {
            close = i;
        }
    }
    if (close == std::string::npos) return std::nullopt;
    constexpr const char* kSpace = " \t\r\n";
    const size_t end = text.find_first_not_of(kSpace, close + 1);
    if (end == std::string::npos || text[end] != '}' || text.find_first_not_of(kSpace, end + 1) != std::string::npos) return std::nullopt;
    std::string added;
    for (const nlohmann::json& row : rows) added += "," + row.dump();
    if (added.empty()) return text;
    // An empty array takes the first row without a comma.
    if (text.find_last_not_of(kSpace, close - 1) == head.size() - 1) added.erase(0, 1);
    text.insert(close, added);
    return text;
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
    // 15 + 16: a gzip stream, as the shipped table is. The fastest level: this runs for every player, and
    // the best one took most of a player's set-up.
    if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK) throw std::runtime_error("deflateInit2");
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
    nlohmann::json patterns = nlohmann::json::parse(ReadFileText(shipped / "Master" / "work_pattern.json"));
    const std::string missionBytes = ReadFileText(shipped / "Master" / "work_mission.gz");
    std::string missionText = Sorvel::GZipCompressor::Decompress(
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(missionBytes.data()), missionBytes.size()), "work_mission");
    nlohmann::json addedMissions = nlohmann::json::array();
    nlohmann::json works = nlohmann::json::parse(ReadFileText(shipped / "Master" / "work.json"));
    const nlohmann::json firstWork = works["m_all"].at(0);
    // The level catalogue only when a test brings levels: the benchmarks' copies may not hold it.
    bool withLevels = false;
    for (const TestWorkContent& content : contents) withLevels = withLevels || !content.levels.empty();
    nlohmann::json levels = withLevels ? nlohmann::json::parse(ReadFileText(shipped / "Master" / "comprehension_test.json")) : nlohmann::json();
    const nlohmann::json firstLevel = withLevels ? levels["m_all"].at(0) : nlohmann::json();
    for (const TestWorkContent& content : contents) {
        for (const WorkRow& row : content.works) {
            nlohmann::json work = firstWork;
            work["a"] = row.workId;
            for (const char* name : {"b", "a1", "b1", "g1"}) work[name] = row.workName;
            // Not spoken: the test work has no recorded name.
            work["n"] = "";
            work["d1"] = "";
            works["m_all"].push_back(std::move(work));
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
            levels["m_all"].push_back(std::move(level));
        }
        for (const PatternRow& row : content.patterns) {
            std::string path = row.templateFileName;
            const std::string extension = ".template.json";
            if (path.size() > extension.size() && path.compare(path.size() - extension.size(), extension.size(), extension) == 0)
                path.resize(path.size() - extension.size());
            patterns["m_all"].push_back({{"a", row.workPatternId}, {"b", row.templateFileName}, {"a1", "Work/" + path}});
        }
        for (const MissionRow& row : content.missions)
            addedMissions.push_back({{"a", row.workId}, {"b", row.missionNumber}, {"c", row.taskNumber}, {"e", row.patternId}, {"f", row.taskId}});
    }
    std::optional<std::string> missions = WithRowsAppended(missionText, "a", addedMissions);
    if (!missions) {
        nlohmann::json table = nlohmann::json::parse(missionText);
        for (nlohmann::json& row : addedMissions) table["a"].push_back(std::move(row));
        missions = table.dump();
    }
    WriteFile(m_folder.Path() / "Master" / "work_pattern.json", patterns.dump(1));
    WriteFile(m_folder.Path() / "Master" / "work.json", works.dump(1));
    if (withLevels) {
        WriteFile(m_folder.Path() / "Master" / "comprehension_test.json", levels.dump(1));
        // A level belongs to a folder (the result screen's Quit goes back to it): the test levels to one
        // of their own, switched off so that no menu lists it.
        nlohmann::json folders = nlohmann::json::parse(ReadFileText(shipped / "Master" / "comprehension_test_folder.json"));
        nlohmann::json folder = folders["m_all"].at(0);
        folder["a"] = "test_levels";
        folder["f"] = nlohmann::json::array();
        for (const TestWorkContent& content : contents)
            for (const LevelRow& row : content.levels) folder["f"].push_back(row.levelId);
        folder["i"] = false;
        folders["m_all"].push_back(std::move(folder));
        WriteFile(m_folder.Path() / "Master" / "comprehension_test_folder.json", folders.dump(1));
    }
    WriteFile(m_folder.Path() / "Master" / "work_mission.gz", Gzip(*missions));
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
