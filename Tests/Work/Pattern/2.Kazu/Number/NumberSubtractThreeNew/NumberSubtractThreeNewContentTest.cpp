// The shipped rows of the three-term subtractions and of the within-one-hundred tens-and-ones screens:
// every task the missions give has its row, the three-term task table passes the load check of each
// screen (results up to 10, up to 9 for the written one), and no problem the tens-and-ones screens may
// draw borrows (their pictures take the subtrahend from the ones).
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Work/Rows/WorkRows.h"
#include "Platform/Core/Engine.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractThreeNew/Common/NumberSubtractThreeNewUtils.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractThreeNew/NumberSubtractThreeNew3/NumberSubtractThreeNew3Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractUpToHundred/Common/NumberSubtractTensAndOnes.h"

namespace MyProject {
namespace {

namespace Three = NumberSubtractThreeNew;

constexpr int kTasks = 50;

std::set<int> TaskIds(const std::vector<int>& ids) { return {ids.begin(), ids.end()}; }

template <class Row>
std::vector<int> IdsOf(const MasterTableObject<Row>& table) {
    std::vector<int> out;
    for (const Row& row : table.All()) out.push_back(row.TaskId());
    return out;
}

std::set<int> OneToFifty() {
    std::set<int> out;
    for (int id = 1; id <= kTasks; ++id) out.insert(id);
    return out;
}

TEST(NumberSubtractThreeNewContent, EveryThreeTermRowsTasksPassTheLoadCheckOfItsScreen) {
    Platform::Engine engine;
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    for (int variant = 1; variant <= 5; ++variant) {
        const std::string id = "number_subtract_three_new_" + std::to_string(variant) + "_1";
        SCOPED_TRACE(id);
        const TestSupport::ShippedWorkRow work(id);
        WorkRowTables& tables = work.Attach(WorkMixPatternSetupData(nullptr, WorkId("content"), MissionNumber(1), 1, 1, false, true)).Tables();
        const auto& tasks = tables.Get<WorkNumberSubtractThreeNew1Master>("tasks");
        const auto& problems = tables.GetObject<Three::Problems>("problems");
        const int maxResult = variant == 3 ? Three::NumberSubtractThreeNew3::NumberSubtractThreeNew3Controller::MAX_RESULT : Three::MAX_RESULT;
        EXPECT_NO_THROW(Three::CheckTasks(tasks, problems, maxResult, id));
        EXPECT_EQ(TaskIds(IdsOf(tasks)), OneToFifty());
        for (const auto& p : problems.All()) EXPECT_EQ(p.FirstNumber() - p.SecondNumber() - p.ThirdNumber(), p.ResultNumber());
    }
}

// The family's draw (a tens digit from the task row's pattern ids, a subtrahend from 1 to 8) over the
// shipped problems: every problem it may meet keeps the minuend's tens.
TEST(NumberSubtractUpToHundredPictureContent, NoProblemTheTensAndOnesScreensMayDrawBorrows) {
    Platform::Engine engine;
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    for (int n : {6, 7, 9, 11}) {
        const std::string id = "number_subtract_up_to_hundred_" + std::to_string(n) + "_1";
        SCOPED_TRACE(id);
        const TestSupport::ShippedWorkRow work(id);
        WorkRowTables& tables = work.Attach(WorkMixPatternSetupData(nullptr, WorkId("content"), MissionNumber(1), 1, 1, false, true)).Tables();
        const auto& tasks = tables.Get<WorkTaskPatternMaster>("tasks");
        const auto& problems = tables.GetObject<WorkNumberSubtract1PatternMasterTableObject>("problems");
        EXPECT_EQ(TaskIds(IdsOf(tasks)), OneToFifty());
        int drawable = 0;
        for (const WorkTaskPatternMaster& task : tasks.All())
            for (int patternId : task.PatternIds())
                for (const WorkNumberSubtract1PatternMaster& p : problems.All()) {
                    if (p.LeftNumber() / 10 != patternId / 10 || p.RightNumber() < 1 || p.RightNumber() > 8) continue;
                    ++drawable;
                    EXPECT_NO_THROW(NumberSubtractUpToHundred::TensAndOnes::Of(p)) << "task " << task.TaskId();
                }
        EXPECT_GT(drawable, 0);
    }
}

}  // namespace
}  // namespace MyProject
