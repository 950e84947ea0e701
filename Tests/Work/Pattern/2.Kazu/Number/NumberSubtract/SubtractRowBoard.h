#pragma once
#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Base/Scripts/Work/Rows/WorkRows.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Tests/Support/ShippedWorkRow.h"

// The table-driven check of a kind: every shipped row of the kinds, each task id on a fresh board of its
// own, the kind's core set up as the host hands it the row (the task's mission from its id), then
// check(board, row, taskId).
namespace SubtractRowBoard {

// The ids of the shipped rows of the kinds, read under the shipped resource root.
inline std::vector<std::string> RowIds(std::initializer_list<const char*> kinds) {
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    std::vector<std::string> ids;
    for (const MyProject::WorkRow& row : MyProject::WorkRows::Shipped().Rows())
        if (std::any_of(kinds.begin(), kinds.end(), [&](const char* kind) { return row.Kind().name == kind; })) ids.push_back(row.Id());
    return ids;
}

template <class Board, class Check>
void ForEachRowTask(std::initializer_list<const char*> kinds, std::initializer_list<int> taskIds, Check check) {
    const std::vector<std::string> ids = RowIds(kinds);
    EXPECT_FALSE(ids.empty()) << "no shipped row of the kinds";
    for (const std::string& id : ids) {
        for (int taskId : taskIds) {
            SCOPED_TRACE(id + " task " + std::to_string(taskId));
            Board board;
            const TestSupport::ShippedWorkRow work(id);
            const MyProject::WorkRow& row = work.Row();
            auto* core = board.template Make<MyProject::IWorkMixPatternBase>(row.Kind().templatePath);
            ASSERT_NE(core, nullptr);
            auto setup = core->SetupAsync(work.Attach(MyProject::WorkMixPatternSetupData(&board.host, MyProject::WorkId(row.Id()),
                                                                                         MyProject::MissionNumber((taskId - 1) / 5 + 1), taskId, 2, false, false)));
            board.Await(setup);
            check(board, row, taskId);
        }
    }
}

}  // namespace SubtractRowBoard
