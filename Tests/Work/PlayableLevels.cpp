/*
 * Works out which answer finder plays each shipped level. Finders register themselves under a
 * controller class name in a shared registry. The table is built on first request: it reads the
 * level catalogue, drops levels without a template file, finds the controller at each template's
 * root and looks that class up in the registry. A level that can't be matched keeps its row, with
 * the reason in place of a finder. The table is built once, so a registration made after that
 * changes nothing.
 */
#include "Tests/Work/PlayableLevels.h"
#include <filesystem>
#include <optional>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <vector>
#include <stdexcept>
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestMaster.h"
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestWorkScene.h"
#include "Base/Scripts/Work/Rows/WorkKindClasses.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/TypeRegistry.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Support/WorkPlayer/FileText.h"
#include "Tests/Support/WorkPlayer/WorkTestResources.h"
#include "Tests/Work/TestWork/TestChoiceLevel.h"

namespace MyProject {

namespace {

std::filesystem::path ShippedTemplate(const std::string& path) {
    return WorkPlayerSupport::WorkTestResources::RepoRoot() / "Resources" / (path + ".template.json");
}

struct Registrations {
    std::map<std::string, WorkPlayerSupport::AnswerFinder (*)(), std::less<>> byClass;
    // Classes registered more than once; byClass still holds the first finder for them.
    std::set<std::string, std::less<>> twice;
};

// Filled by the finders' static registrations, before the table is worked out.
Registrations& Registered() {
    // A function-local static is built on first use, so registrations in other source files can
    // run in any order during static initialisation.
    static Registrations registrations;
    return registrations;
}

// The catalogue's levels whose question template ships.
std::vector<ComprehensionTestMaster> ShippedLevels() {
    const std::filesystem::path file = WorkPlayerSupport::WorkTestResources::RepoRoot() / "Resources" / "Master" / "comprehension_test.json";
    std::vector<ComprehensionTestMaster> levels = ComprehensionTestMaster::ParseTable(WorkPlayerSupport::ReadFileText(file), "comprehension_test");
    std::erase_if(levels, [](const ComprehensionTestMaster& level) { return !std::filesystem::exists(ShippedTemplate(level.TemplatePath())); });
    return levels;
}

}  // namespace

LevelAnswerRegistration::LevelAnswerRegistration(const char* controllerClass, WorkPlayerSupport::AnswerFinder (*finder)()) {
    // emplace leaves an existing entry alone and returns false, so a duplicate is only noted here
    // and reported later on the level's own row.
    if (!Registered().byClass.emplace(controllerClass, finder).second) Registered().twice.insert(controllerClass);
}

bool IsLevelController(const std::string& type) {
    const Platform::TypeInfo* info = Platform::TypeRegistry::Find(type);
    if (!info || !info->create) return false;
    // The registry offers only a factory, so a throwaway instance is made to test its type; it is
    // destroyed on return.
    const std::unique_ptr<Platform::Component> made = info->create();
    return dynamic_cast<IComprehensionTestWorkPatternController*>(made.get()) != nullptr;
}

std::vector<std::string> ShippedLevelIds() {
    std::vector<std::string> ids;
    for (const ComprehensionTestMaster& level : ShippedLevels()) ids.push_back(level.ComprehensionTestId());
    return ids;
}

const std::vector<PlayableLevel>& PlayableLevels() {
    static const std::vector<PlayableLevel> rows = [] {
        // The test level takes row 0, so the first shipped level is row 1, in the same order as
        // ShippedLevelIds.
        std::vector<PlayableLevel> out{{TestLevel::TEST_LEVEL_ID, &TestLevel::Finder, TestLevel::Row().questionCount}};
        for (const ComprehensionTestMaster& level : ShippedLevels()) {
            PlayableLevel& row = out.emplace_back();
            row.levelId = level.ComprehensionTestId();
            row.questionCount = static_cast<int>(level.TaskNumbers().size());
            // Read from the repository's file: the table is listed before any resource root is set up.
            const auto components = RootComponentsOfFile(ShippedTemplate(level.TemplatePath()).string());
            // Unreadable components and a root without a question controller both end as nullopt,
            // and so share one message.
            const std::optional<std::string> controller = components ? TemplateControllerOf(*components, IsLevelController) : std::nullopt;
            if (!controller) {
                row.unanswered = "level " + row.levelId + ": no question controller at the root of " + level.TemplatePath();
                continue;
            }
            const auto found = Registered().byClass.find(*controller);
            // Checked before the lookup result, because a class registered twice is also found in
            // byClass and would otherwise play with its first finder.
            if (Registered().twice.count(*controller))
                row.unanswered = "level " + row.levelId + ": class " + *controller + " registered twice";
            else if (found == Registered().byClass.end())
                row.unanswered = "level " + row.levelId + ": class " + *controller + " registered no finder";
            else
                row.finder = found->second;
        }
        return out;
    }();
    return rows;
}

}  // namespace MyProject
