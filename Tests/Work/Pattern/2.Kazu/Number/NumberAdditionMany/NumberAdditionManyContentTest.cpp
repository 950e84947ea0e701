#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMastersExtras.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkMissionMaster.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Platform/Core/Exceptions.h"
#include "Tests/Support/WorkPlayer/WorkTestResources.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionMany/Common/NumberAdditionManyPicks.h"

namespace MyProject {
namespace {

constexpr const char* kTasks = "Master/work_number_addition_many";
constexpr const char* kProblems = "Master/work_number_addition_no_zero_pattern";

TEST(NumberAdditionManyTasks, ARowWithATotalNoAdditionMakesIsRejectedNamingTheTask) {
    const WorkNumberAddition1PatternMasterTableObject problems({WorkNumberAddition1PatternMaster(1, 2, 3), WorkNumberAddition1PatternMaster(2, 2, 4)});
    struct Case {
        WorkTaskPatternMaster row;
        std::string error;  // empty: accepted
    };
    const std::vector<Case> cases{
        {WorkTaskPatternMaster(4, {3, 4}), ""},
        {WorkTaskPatternMaster(7, {3, 1}), "tasks task 7: no addition makes the total 1"},
        {WorkTaskPatternMaster(8, {}), "tasks task 8: no total"},
    };
    for (const Case& c : cases) {
        try {
            NumberAdditionMany::CheckTaskRow(c.row, problems, "tasks");
            EXPECT_EQ(c.error, "") << "task " << c.row.TaskId() << " was accepted";
        } catch (const Platform::InvalidOperationException& e) {
            EXPECT_EQ(std::string(e.what()), c.error);
        }
    }
}

TEST(NumberAdditionManyTasks, EveryShippedTaskCanBeAnsweredAndEveryMissionTaskHasARow) {
    // The mission table is read once per process: with the contents every work test passes.
    WorkPlayerSupport::WorkTestResources resources(TestWork::AllContents());
    const auto tasks = WorkTaskPatternMaster::LoadTableObject(kTasks);
    const auto problems = WorkNumberAddition1PatternMasterTableObject::Load(kProblems);
    std::set<int> ids;
    for (const WorkTaskPatternMaster& row : *tasks) {
        EXPECT_TRUE(ids.insert(row.TaskId()).second) << "task " << row.TaskId() << " twice";
        EXPECT_NO_THROW(NumberAdditionMany::CheckTaskRow(row, *problems, kTasks));
        // One-digit screens: every answer and total stays within ten.
        for (int total : row.PatternIds()) EXPECT_LE(total, 10) << "task " << row.TaskId();
    }
    int missionTasks = 0;
    for (const WorkMissionMaster& row : WorkMissionMasterTable::All()) {
        if (row.WorkId().rfind("number_addition_many_", 0) != 0) continue;
        ++missionTasks;
        EXPECT_TRUE(ids.count(row.TaskId())) << row.WorkId() << " asks task " << row.TaskId();
    }
    EXPECT_EQ(missionTasks, 3 * 50);
}

}  // namespace
}  // namespace MyProject
