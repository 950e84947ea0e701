// Every shipped row of the hand-setting works gives a time the child can set, and rows that could not
// are refused naming their table and task.
#include <functional>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/ClockMaster/Master/Generated/Scripts/Runtime/ClockHandTaskMasters.h"
#include "Platform/Core/Engine.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Tests/Work/Pattern/2.Kazu/Clock/ClockContentSupport.h"
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/ClockHand/ClockHandCoreController.h"

namespace {

using namespace MyProject;

// Members are built in the order in which they stand and destroyed in reverse, so the engine
// exists before the master root is set and is still there when the root is released.
class ClockHandContent : public ::testing::Test {
protected:
    Platform::Engine engine;
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
};

template <class Row>
void ExpectEveryTaskOfTenMissions(const std::string& path) {
    // Validate() is chosen by the row type, so one wrapper serves the three tables. The call needs
    // its namespace, because this function carries the same name as the helper it passes the check
    // to.
    ClockContentTest::ExpectEveryTaskOfTenMissions<Row>(path, [](const Row& row, const std::string& name) { ClockHandRows::Validate(row, name); });
}

TEST_F(ClockHandContent, ShippedRowsServeEveryTask) {
    ExpectEveryTaskOfTenMissions<WorkClockHand1Master>("Master/work_clock_hand_1");
    ExpectEveryTaskOfTenMissions<WorkClockMinuteHand1Master>("Master/work_clock_minute_hand_1");
    ExpectEveryTaskOfTenMissions<WorkClockAdjust1Master>("Master/work_clock_adjust_1");
}

// Needs neither the engine nor the shipped tables: the rows are built by hand, so each can hold
// exactly one fault.
TEST(ClockHandRows, RowsWithoutATimeToSetAreRefusedByName) {
    const struct {
        const char* why;
        // Wrapped in a function so that the refusal is thrown inside the try block below and not
        // while the array is being built.
        std::function<void()> validate;
    } bad[] = {
        {"no hours", [] { ClockHandRows::Validate(WorkClockHand1Master(7, {}, 3, false), "T"); }},
        {"hour 13", [] { ClockHandRows::Validate(WorkClockHand1Master(7, {1, 13}, 3, false), "T"); }},
        {"a window of one hour starts on the right hour", [] { ClockHandRows::Validate(WorkClockHand1Master(7, {3}, 1, false), "T"); }},
        {"a minute off the marks", [] { ClockHandRows::Validate(WorkClockMinuteHand1Master(7, {3}, {12}, 3), "T"); }},
        {"no minutes", [] { ClockHandRows::Validate(WorkClockAdjust1Master(7, {3}, {}, true), "T"); }},
        {"twelve o'clock from twelve", [] { ClockHandRows::Validate(WorkClockAdjust1Master(7, {11, 12}, {0, 30}, false), "T"); }},
    };
    for (const auto& row : bad) {
        // Written out instead of using EXPECT_THROW because the message is checked too. The "T"
        // comes from the table name passed to Validate() and the 7 from the row's first argument.
        try {
            row.validate();
            ADD_FAILURE() << row.why << " was taken";
        } catch (const Platform::InvalidOperationException& e) {
            EXPECT_NE(std::string(e.what()).find("T task 7"), std::string::npos) << row.why << ": " << e.what();
        }
    }
    // The same hours and minutes as in the last refused row. Only the final argument differs, so
    // it alone decides whether twelve o'clock stands in the way.
    EXPECT_NO_THROW(ClockHandRows::Validate(WorkClockAdjust1Master(7, {11, 12}, {0, 30}, true), "T")) << "half past twelve is no start";
}

}  // namespace
