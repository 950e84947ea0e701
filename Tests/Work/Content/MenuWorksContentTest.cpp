// Every work a child can reach opens: each work on an enabled row of the menu order (alone or in a
// folder) has task rows for missions 1 to 10 and a task template that loads for every pattern they name,
// and every achievement that sends the child to a work sends them to one of these. A work that breaks
// this opens a screen that never starts. Read from the rows themselves, not through the menu's own lists,
// which leave such a work out.
#include <optional>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkFolderMaster.h"
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkOrderMaster.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkMissionMaster.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkPatternMaster.h"
#include "Base/Scripts/Work/Rows/WorkPatternTemplate.h"
#include "Base/Scripts/Achievement/AchievementMaster/AchievementMaster.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Log.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Tests/Support/WorkPlayer/WorkTestResources.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"

namespace MyProject {
namespace {

// The works of the enabled menu rows, each with the row that lists it.
std::map<std::string, std::string> EnabledMenuWorks() {
    std::map<std::string, std::string> works;
    for (const WorkOrderMaster* row : WorkOrderMasterTable::EnabledAll()) {
        if (!row->IsFolder()) {
            works.emplace(row->WorkId().Value(), "its own card");
            continue;
        }
        const WorkFolderMaster* folder = WorkFolderMasterTable::FindByWorkFolderIdCanBeNull(row->WorkFolderId());
        EXPECT_NE(folder, nullptr) << "the menu names the folder " << row->WorkFolderId();
        if (folder)
            for (const std::string& id : folder->WorkIds()) works.emplace(id, "the folder " + row->WorkFolderId());
    }
    return works;
}

// What keeps a work from opening, or "" when it opens.
std::string WhyItDoesNotOpen(const std::string& workId) {
    std::set<std::string> patterns;
    for (int mission = 1; mission <= 10; ++mission) {
        try {
            const WorkMissionMasters& rows = WorkMissionMasterTable::FindAllByWorkIdAndMissionNumber(WorkId(workId), MissionNumber(mission));
            if (rows.Count() == 0) return "mission " + std::to_string(mission) + " has no task";
            for (const WorkMissionMaster* row : rows) patterns.insert(row->PatternId());
        } catch (const Platform::KeyNotFoundException&) {
            return "no rows for mission " + std::to_string(mission);
        }
    }
    for (const std::string& id : patterns) {
        const std::optional<WorkPatternTemplate> pattern = WorkPatternTemplate::Find(id);
        if (!pattern) return "no pattern row " + id;
        if (!Platform::Resources::Load<Platform::TemplateAsset>(pattern->templatePath)) return "no task template " + pattern->templatePath;
    }
    return "";
}

class MenuWorks : public ::testing::Test {
protected:
    MenuWorks() { Platform::Log::SetEcho(false); }
    ~MenuWorks() override { Platform::Log::SetEcho(true); }
    // The mission table is read once per process: with the rows every work test reads.
    WorkPlayerSupport::WorkTestResources resources{TestWork::AllContents()};
    Platform::Engine engine;
};

}  // namespace

TEST_F(MenuWorks, EveryWorkOnTheEnabledMenuHasTenMissionsAndTemplatesThatLoad) {
    const std::map<std::string, std::string> works = EnabledMenuWorks();
    ASSERT_GT(works.size(), 100u);
    for (const auto& [workId, where] : works) {
        const std::string why = WhyItDoesNotOpen(workId);
        EXPECT_EQ(why, "") << workId << " (" << where << ") does not open";
        EXPECT_EQ(WorkOrderMasterExtensionMethods::IsPlayable(WorkId(workId)), why.empty()) << workId << ": the menu's rule disagrees";
    }
}

TEST_F(MenuWorks, TheCheckTellsAWorkThatDoesNotOpen) {
    // The works kept off the menu until they are built (no template, no mission rows) and the test work,
    // which has two missions of ten.
    const struct {
        const char* workId;
        bool opens;
    } cases[] = {{"hiragana_table_1", false}, {"katakana_table_1", false}, {"addition_1digit_1", false},
                 {TestWork::TEST_WORK_ID, false}, {"number_addition_and_1", true}};
    for (const auto& c : cases) {
        EXPECT_EQ(WhyItDoesNotOpen(c.workId).empty(), c.opens) << c.workId << ": " << WhyItDoesNotOpen(c.workId);
        EXPECT_EQ(WorkOrderMasterExtensionMethods::IsPlayable(WorkId(c.workId)), c.opens) << c.workId;
    }
}

// The album's button under an achievement not yet earned opens the work it names: that must be a work the
// menu shows and that opens.
TEST_F(MenuWorks, EveryAchievementOfAWorkNamesAWorkOnTheMenuThatOpens) {
    const std::map<std::string, std::string> works = EnabledMenuWorks();
    int named = 0;
    for (const AchievementMaster& row : AchievementMasterTable::All()) {
        if (!row.HasWorkId()) continue;
        ++named;
        const std::string workId = row.WorkId().Value();
        EXPECT_TRUE(works.count(workId)) << row.AchievementId() << " names " << workId << ", which is not on the menu";
        EXPECT_EQ(WhyItDoesNotOpen(workId), "") << row.AchievementId() << " names " << workId;
    }
    EXPECT_GT(named, 0);
}

}  // namespace MyProject
