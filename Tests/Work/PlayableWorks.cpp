#include "Tests/Work/PlayableWorks.h"
#include <filesystem>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string_view>
#include <variant>
#include <optional>
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkFolderMaster.h"
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkMaster.h"
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkOrderMaster.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkMissionMaster.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkPatternMaster.h"
#include "Base/Scripts/Master/Framework/ResourceMasterTable.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Base/Scripts/Work/Rows/WorkKindClasses.h"
#include "Base/Scripts/Work/Rows/WorkPatternTemplate.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRows.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Support/WorkPlayer/FileText.h"
#include "Tests/Support/WorkPlayer/WorkTestResources.h"
#include "Tests/Work/AnswerRegistration.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"

namespace MyProject {

namespace {

struct Registrations {
    std::map<std::string, std::variant<WorkAnswer, AnswerRegistration::Choice>, std::less<>> byClass;
    std::set<std::string, std::less<>> twice;
};

// Filled by the finders' static registrations, before any table is worked out.
Registrations& Registered() {
    static Registrations registrations;
    return registrations;
}

void Register(const char* controllerClass, std::variant<WorkAnswer, AnswerRegistration::Choice> answer) {
    if (!Registered().byClass.emplace(controllerClass, answer).second) Registered().twice.insert(controllerClass);
}

// The shipped tables are read from their files here, not through the tables' caches: the work tests
// lay their own rows over the catalogue, missions and pattern rows, and the first read of a cache
// stays for the whole process.
std::string TableText(const std::string& name) {
    const std::shared_ptr<std::string> text = MasterTableDetail::LoadTableText("Master/" + name);
    if (!text) throw std::runtime_error("Master/" + name + " cannot be read");
    return *text;
}

template <class Row>
std::vector<Row> ReadTable(const std::string& name) {
    return Row::ParseTable(TableText(name), name);
}

// The menu's tables as the repository holds them: every test process lists the rows before any
// resource root is set up, and before the build has put its Resources link beside the program.
template <class Row>
std::vector<Row> ReadShippedTable(const std::string& name) {
    const std::filesystem::path file = WorkPlayerSupport::WorkTestResources::RepoRoot() / "Resources" / "Master" / (name + ".json");
    return Row::ParseTable(WorkPlayerSupport::ReadFileText(file), name);
}

// The controller at the root of a task template, as the host finds it; empty when there is none.
std::string ControllerClassOf(const std::string& templatePath) {
    const std::optional<std::vector<std::string>> root = RootComponentsOf(templatePath);
    return root ? TemplateControllerOf(*root, IsWorkController).value_or(std::string()) : std::string();
}

}  // namespace

bool IsWorkController(const std::string& type) {
    const Platform::TypeInfo* info = Platform::TypeRegistry::Find(type);
    if (!info || !info->create) return false;
    const std::unique_ptr<Platform::Component> made = info->create();
    return dynamic_cast<IWorkMixPatternBase*>(made.get()) != nullptr;
}

AnswerRegistration::AnswerRegistration(const char* controllerClass, WorkAnswer answer) { Register(controllerClass, answer); }

AnswerRegistration::AnswerRegistration(const char* controllerClass, Choice choose) { Register(controllerClass, choose); }

WorkAnswer ByTemplateEnding(const PlayedTemplate& played, std::initializer_list<std::pair<std::string_view, WorkAnswer>> answers) {
    for (const auto& [ending, answer] : answers)
        if (std::string_view(played.templatePath).ends_with(ending)) return answer;
    return {};
}

namespace {

// Read once a process: every test process names its cases from the ids (the works' and the variety
// check's), and a process that plays a work reads them again for its row. The repository's files do not
// change while the tests run.
const std::vector<std::string>& ShippedWorkIdsRead() {
    static const std::vector<std::string> ids = [] {
        std::map<std::string, std::vector<std::string>, std::less<>> folders;
        for (const WorkFolderMaster& folder : ReadShippedTable<WorkFolderMaster>("work_folder")) folders[folder.WorkFolderId()] = folder.WorkIds();
        std::vector<std::string> out;
        for (const WorkOrderMaster& row : ReadShippedTable<WorkOrderMaster>("work_order")) {
            if (!row.IsEnable()) continue;
            if (!row.IsFolder()) out.push_back(row.WorkId().Value());
            else if (auto folder = folders.find(row.WorkFolderId()); folder != folders.end())
                out.insert(out.end(), folder->second.begin(), folder->second.end());
        }
        return out;
    }();
    return ids;
}

}  // namespace

std::vector<std::string> ShippedWorkIds() { return ShippedWorkIdsRead(); }

std::vector<ShippedWork> ShippedWorks() {
    // The catalogue (860 KB) only for the host scenes: naming the cases needs none.
    std::map<std::string, std::string, std::less<>> scenes;
    for (const WorkMaster& row : ReadShippedTable<WorkMaster>("work")) scenes[row.WorkId().Value()] = row.WorkSceneName();
    std::vector<ShippedWork> shipped;
    for (const std::string& workId : ShippedWorkIdsRead()) {
        auto scene = scenes.find(workId);
        shipped.push_back({workId, scene == scenes.end() ? std::string() : scene->second});
    }
    return shipped;
}

PlayableWork PlayableWorkOf(std::string workId, std::string sceneName, std::string_view patternId) {
    PlayableWork work{std::move(workId), std::move(sceneName)};
    // The pattern a work plays: its row, else its pattern row's own template.
    PlayedTemplate played;
    if (const WorkRow* row = WorkRows::FindShipped(patternId)) played = {row, WorkPatternTemplate::PathOf(*row)};
    else
        for (const WorkPatternMaster& pattern : ReadTable<WorkPatternMaster>("work_pattern"))
            if (pattern.WorkPatternId() == patternId) played.templatePath = pattern.TemplatePath();
    if (!played.row && played.templatePath.empty()) {
        // Its row left out at load (a damaged rows file, a missing table: the log names it), or never written.
        work.unanswered = "work " + work.workId + ": its pattern " + std::string(patternId) + " has no work row and no template of its own";
        return work;
    }
    const std::string controller = ControllerClassOf(played.templatePath);
    const std::string named = "work " + work.workId + " (" + (played.row ? "kind " + played.row->Kind().name : "a template of its own") +
                              ", template " + played.templatePath + ", class " + (controller.empty() ? "none found" : controller) + ")";
    auto it = Registered().byClass.find(controller);
    if (Registered().twice.contains(controller)) work.unanswered = named + ": its class has two answer registrations";
    else if (it == Registered().byClass.end())
        work.unanswered = named + ": its class has no answer registered; register one beside its finder (Tests/Support/WorkPlayer/README.md)";
    else {
        const WorkAnswer answer = std::holds_alternative<WorkAnswer>(it->second) ? std::get<WorkAnswer>(it->second)
                                                                                 : std::get<AnswerRegistration::Choice>(it->second)(played);
        work.finder = answer.finder;
        work.oneWrongResult = answer.oneWrongResult;
        if (!answer.finder) work.unanswered = named + ": the registration of its class chooses no finder for it";
    }
    return work;
}

namespace {

PlayableWork TestWorkRow() { return {TestWork::TEST_WORK_ID, "WorkMixScene", &TestWork::Finder}; }

// Mission 1's first task names the pattern the table plays. Through the missions' own table, which
// keeps its rows for the resource root in use: a player under the same root reads no second copy.
std::map<std::string, std::string, std::less<>> FirstPatterns() {
    std::map<std::string, std::string, std::less<>> firstPattern;
    for (const WorkMissionMaster& task : WorkMissionMasterTable::All())
        if (task.MissionNumber() == 1) firstPattern.emplace(task.WorkId(), task.PatternId());
    return firstPattern;
}

PlayableWork ShippedRow(ShippedWork shipped, const std::map<std::string, std::string, std::less<>>& firstPattern) {
    auto pattern = firstPattern.find(shipped.workId);
    return PlayableWorkOf(std::move(shipped.workId), std::move(shipped.sceneName), pattern == firstPattern.end() ? "" : pattern->second);
}

}  // namespace

const std::vector<PlayableWork>& PlayableWorks() {
    static const std::vector<PlayableWork> works = [] {
        std::vector<PlayableWork> rows{TestWorkRow()};
        const auto firstPattern = FirstPatterns();
        for (ShippedWork& shipped : ShippedWorks()) rows.push_back(ShippedRow(std::move(shipped), firstPattern));
        return rows;
    }();
    return works;
}

PlayableWork PlayableWorkAt(size_t row) {
    if (row == 0) return TestWorkRow();
    std::vector<ShippedWork> shipped = ShippedWorks();
    if (row > shipped.size()) throw std::out_of_range("the playable-works table has no row " + std::to_string(row));
    // One work's, through the table's index rather than every work's map.
    std::string firstPattern;
    try {
        const WorkMissionMasters& mission = WorkMissionMasterTable::FindAllByWorkIdAndMissionNumber(WorkId(shipped[row - 1].workId), MissionNumber(1));
        if (mission.Count() > 0) firstPattern = mission.Item(0).PatternId();
    } catch (const Platform::KeyNotFoundException&) {
        // No mission 1: no pattern, and the row says that no finder is chosen.
    }
    ShippedWork& work = shipped[row - 1];
    return PlayableWorkOf(std::move(work.workId), std::move(work.sceneName), firstPattern);
}

const std::vector<std::string>& TesterWorks() {
    static const std::vector<std::string> works{"glyph_checker_test_1", "work_canvas_test_1"};
    return works;
}

}  // namespace MyProject
