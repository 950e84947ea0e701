#pragma once
#include <filesystem>
#include <string>
#include <vector>
#include "Tests/Support/TempFolder.h"

namespace MyProject::WorkPlayerSupport {

// A pattern row a test work adds to the shipped pattern table: its id and its template's file under Work/.
struct PatternRow {
    std::string workPatternId;
    std::string templateFileName;
};

// One task row a test work adds to the shipped mission table.
struct MissionRow {
    std::string workId;
    int missionNumber = 1;
    int taskNumber = 1;
    std::string patternId;
    int taskId = 0;
};

// A work row for a test work that the menus must list: the first shipped work's row under this id and name.
struct WorkRow {
    std::string workId;
    std::string workName;
};

// A test level a test brings to the shipped level catalogue: the first shipped row under this id, with
// its question and result-cell templates (paths under the resource root, without ".template.json") and
// its number of questions.
struct LevelRow {
    std::string levelId;
    std::string templatePath;
    std::string resultCellTemplatePath;
    int questionCount = 5;
    // Off: listed by no menu and left out of the automatic runs, but still startable.
    bool isEnable = true;
};

// The rows and files a test work brings: its tables' rows and a folder holding Work/<template>.
struct TestWorkContent {
    std::vector<PatternRow> patterns;
    std::vector<MissionRow> missions;
    std::vector<WorkRow> works;
    std::vector<LevelRow> levels;
    std::filesystem::path folder;
};

// The built-in resources as the app has them, with the shipped pattern and mission tables extended by
// the test works' rows and the test works' folders laid over the shipped ones: a root of its own made
// of links (templates are read from the root alone), then the rendered pictures. The mission table is
// read once per process, so every test of a process uses the same rows. Restores the previous root.
class WorkTestResources {
public:
    explicit WorkTestResources(const std::vector<TestWorkContent>& contents);
    // Over another copy of the shipped resources (the benchmarks' grown tables).
    WorkTestResources(const std::vector<TestWorkContent>& contents, const std::filesystem::path& shipped);
    ~WorkTestResources();
    WorkTestResources(const WorkTestResources&) = delete;
    WorkTestResources& operator=(const WorkTestResources&) = delete;

    static std::filesystem::path RepoRoot();
    // The text as one gzip stream, as the shipped mission table is stored.
    static std::string Gzip(const std::string& text);

private:
    TestSupport::TempFolder m_folder{"myproject-work-resources"};
    std::string m_oldRoot;
    std::vector<std::string> m_oldSearchRoots;
};

}  // namespace MyProject::WorkPlayerSupport
