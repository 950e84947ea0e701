#pragma once
// A number work's screen on its shipped template and row, on a board of its own (AdditionCoreBoard.h),
// and the check that a load check refuses a row naming why.
#include <functional>
#include <memory>
#include <string>
#include <gtest/gtest.h>
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/Exceptions.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreBoard.h"

namespace MyProject::NumberTest {

// check throws InvalidOperationException with says in its message.
inline void Refuses(const std::function<void()>& check, const std::string& says) {
    try {
        check();
        ADD_FAILURE() << "accepted: " << says;
    } catch (const Platform::InvalidOperationException& e) {
        EXPECT_NE(std::string(e.what()).find(says), std::string::npos) << e.what();
    }
}

class ShippedScreen : public testing::Test {
protected:
    // The screen of templatePath set up for task taskId of workId's row, played in.
    template <class Controller>
    Controller* Open(const std::string& templatePath, const char* workId, int taskId) {
        // One engine at a time: the last screen's goes first.
        row.reset();
        board.reset();
        board = std::make_unique<AdditionCoreTest::Board>();
        auto* screen = board->Make<Controller>(templatePath);
        row = std::make_unique<TestSupport::ShippedWorkRow>(workId);
        auto setup = screen->SetupAsync(row->Attach(WorkMixPatternSetupData(&board->host, WorkId(workId), MissionNumber(1), taskId, 1, false, false)));
        board->Await(setup);
        board->Seconds(1.0f);
        return screen;
    }
    std::unique_ptr<AdditionCoreTest::Board> board;
    std::unique_ptr<TestSupport::ShippedWorkRow> row;
};

}  // namespace MyProject::NumberTest
