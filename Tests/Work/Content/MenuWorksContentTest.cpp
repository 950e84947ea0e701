// Every work a child can reach opens: each work on an enabled row of the menu order (alone or in a
// folder) has task rows for missions 1 to 10 and a task template that loads for every pattern they name,
// and every achievement that sends the child to a work sends them to one of these. A work that breaks
// this opens a screen that never starts. Read from the rows themselves, not through the menu's own lists,
// which leave such a work out.
#include <gtest/gtest.h>
#include <map>
#include <string>
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkOrderMaster.h"
#include "Base/Scripts/Achievement/AchievementMaster/AchievementMaster.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Log.h"
#include "Tests/Support/WorkPlayer/WorkTestResources.h"
#include "Tests/Work/Content/WorkOpens.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"

namespace MyProject {
namespace {

using WorkOpens::EnabledMenuWorks;
using WorkOpens::WhyItDoesNotOpen;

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
    // The test work, which has two missions of ten, and a work with no rows at all.
    const struct {
        const char* workId;
        bool opens;
    } cases[] = {{TestWork::TEST_WORK_ID, false}, {"no_such_work", false}, {"number_addition_and_1", true}};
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
