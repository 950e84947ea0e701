// The shipped rows that draw by the two-digit pickers: every task of every mission passes its picker's
// load check, and on a line screen every problem a task may draw has its minuend and result on the
// line the row gives, so none lands on its tens.
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Base/Scripts/Work/Rows/WorkRows.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Core/Engine.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/Common/NumberSubtractRowPicker.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractTwoDigitCore/Common/NumberSubtractTwoDigitPicks.h"

namespace {

using namespace MyProject;
namespace Picks = NumberSubtractTwoDigitPicks;
using Problem = WorkNumberSubtract1PatternMaster;

// Keeps the rows whose picker value is one of the two-digit ways, single or pair. The pointers
// lead into the shipped table and hold only as long as it lives.
std::vector<const WorkRow*> TwoDigitRows() {
    std::vector<const WorkRow*> rows;
    for (const WorkRow& row : WorkRows::Shipped().Rows()) {
        const WorkParamSpec* picker = row.Kind().FindParam("picker");
        // The type is checked before the value is read as a string, so a parameter called picker
        // that is not a choice skips the row.
        if (!picker || picker->type != WorkParamSpec::Type::Choice) continue;
        const std::string& way = row.String("picker");
        if (Picks::IsSingle(way) || Picks::IsPair(way)) rows.push_back(&row);
    }
    return rows;
}

TEST(NumberSubtractTwoDigitContent, EveryTaskOfEveryMissionDrawsAndNoLineScreenLandsOnItsTens) {
    Platform::Engine engine;
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    const std::vector<const WorkRow*> rows = TwoDigitRows();
    // Without a minimum, a filter that matched nothing would leave the loop empty and the test
    // green.
    ASSERT_GE(rows.size(), 10u);
    for (const WorkRow* row : rows) {
        SCOPED_TRACE(row->Id());
        const std::string& picker = row->String("picker");
        const auto tasks = WorkTaskPatternMaster::LoadTableObject(row->TablePath("tasks"));
        const auto problems = WorkNumberSubtract1PatternMasterTableObject::Load(row->TablePath("problems"));
        EXPECT_NO_THROW(Picks::CheckTasks(picker, tasks->All(), row->TablePath("tasks"), *problems));
        // Fifty tasks are ten missions of five.
        for (int taskId = 1; taskId <= 50; ++taskId) {
            const WorkTaskPatternMaster* task = nullptr;
            // The first row with the id wins, should the table hold it twice.
            for (const WorkTaskPatternMaster& t : tasks->All())
                if (t.TaskId() == taskId && !task) task = &t;
            // Stops the test, because task is dereferenced just below.
            ASSERT_NE(task, nullptr) << "no task row " << taskId;
            // Skips only the line checks for this task; the load check above and the draws by
            // mission below still cover rows without a line and rows that draw pairs.
            if (!row->Kind().FindParam("line") || Picks::IsPair(picker)) continue;
            // The single 0 gives the loop below one pass for pickers that do not go through a list
            // of subtrahends.
            std::vector<int> subtrahends{0};
            if (picker.starts_with("up_to_hundred")) subtrahends = Picks::UpToHundredSubtrahends();
            for (int value : task->PatternIds())
                for (int subtrahend : subtrahends)
                    for (const Problem& p : Picks::Candidates(picker, *problems, value, subtrahend)) {
                        // The bounds are asked for each problem, since the line can depend on it:
                        // 45 - 3 needs a stretch holding both 45 and 42.
                        const NumberSubtractRowPicker::Bounds b = NumberSubtractRowPicker::LineBounds(*row, p);
                        EXPECT_TRUE(b.min <= p.LeftNumber() && p.LeftNumber() <= b.max && b.min <= p.ResultNumber() && p.ResultNumber() <= b.max)
                            << "task " << taskId << ": " << p.LeftNumber() << "-" << p.RightNumber() << " on " << b.min << " to " << b.max;
                        // On such a line a result like 45 - 5 = 40 would fall on the tens itself,
                        // so a remainder of 0 is refused.
                        if (row->String("line") == "tens") {
                            EXPECT_NE(p.ResultNumber() % 10, 0) << p.LeftNumber() << "-" << p.RightNumber();
                        }
                        EXPECT_GE(p.RightNumber(), 1);
                    }
        }
        // Through the row as its core draws: the first task of each mission.
        Sorvel::MessageBroker::Send(InitializeWorkSceneSignal{});
        const TestSupport::ShippedWorkRow work(row->Id());
        for (int mission = 1; mission <= 10; ++mission) {
            // The task id is the first of the mission: mission 1 gives 1, mission 2 gives 6 and
            // mission 10 gives 46.
            const WorkMixPatternSetupData data =
                work.Attach(WorkMixPatternSetupData(nullptr, WorkId(row->Id()), MissionNumber(mission), mission * 5 - 4, 1, false, false));
            if (Picks::IsPair(picker)) {
                // A pair picker has its own entry point and must yield both rows, whereas the
                // single one only has to draw without throwing.
                const std::vector<Problem> pair = NumberSubtractRowPicker::PickPair(data);
                EXPECT_EQ(pair.size(), 2u) << "mission " << mission;
            } else {
                EXPECT_NO_THROW(NumberSubtractRowPicker::Pick(data)) << "mission " << mission;
            }
        }
    }
}

}  // namespace
