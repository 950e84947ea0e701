#pragma once
// A line work on its shipped template and row, set up for a mission and task as the host does.
#include <string>
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"

namespace MyProject::TraceLineTest {

struct LineBoard : KanaCoreTest::KanaCoreBoard {
    WorkMixPatternSetupData Task(int missionNumber, int taskNumber, int taskId) const {
        return WorkMixPatternSetupData(host.get(), WorkId("W_TRACE_LINE_TEST"), MissionNumber(missionNumber), taskId, taskNumber, false, true);
    }
    // The work of the shipped row on its template, set up for the task.
    template <class TWork>
    TWork* Open(const TestSupport::ShippedWorkRow& shipped, int missionNumber, int taskNumber) {
        auto* work = Place<TWork>(shipped.Row().Kind().templatePath);
        Await(work->SetupAsync(shipped.Attach(Task(missionNumber, taskNumber, (missionNumber - 1) * 5 + taskNumber))));
        return work;
    }
};

}  // namespace MyProject::TraceLineTest
