#pragma once
// What the pattern works' tests share: a row check's refusals held against a table of cases, and one
// task of a shipped work row set up on its template.
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Platform/Core/Exceptions.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreBoard.h"

namespace MyProject::PatternWorkTest {

// Each case (what, needs, row, refusal) through check on a table "Master/t" of its one row, whose task
// id is 4: a null refusal is taken, any other is a part of the message naming the table and the task.
template <class Case, class Check>
void ExpectRefusals(const std::vector<Case>& cases, Check check) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string refusal;
        try {
            const std::vector rows{c.row};
            check("Master/t", rows, c.needs);
        } catch (const Platform::InvalidOperationException& e) {
            refusal = e.what();
        }
        if (!c.refusal) {
            EXPECT_EQ(refusal, "");
            continue;
        }
        EXPECT_NE(refusal.find("Master/t task 4: "), std::string::npos) << refusal;
        EXPECT_NE(refusal.find(c.refusal), std::string::npos) << refusal;
    }
}

// The work's controller after the setup of taskId (of mission (taskId - 1) / 5 + 1) and its play-in.
template <class Work>
Work* SetUpTask(AdditionCoreTest::Board& b, const TestSupport::ShippedWorkRow& shipped, int taskId) {
    auto* screen = b.Make<Work>(shipped.Row().Kind().templatePath);
    if (!screen) return nullptr;
    auto setup = screen->SetupAsync(shipped.Attach(WorkMixPatternSetupData(&b.host, WorkId(shipped.Row().Id()), MissionNumber((taskId - 1) / 5 + 1),
                                                                          taskId, (taskId - 1) % 5 + 1, false, false)));
    b.Await(setup);
    return screen;
}

}  // namespace MyProject::PatternWorkTest
