// Every shipped clock task row gives each clock screen its times and a right answer.
#include <string>
#include <gtest/gtest.h>
#include "Base/Master/ClockMaster/Master/Generated/Scripts/Runtime/ClockTaskMasters.h"
#include "Platform/Core/Engine.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Tests/Work/Pattern/2.Kazu/Clock/ClockContentSupport.h"
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/Common/ClockUtils.h"

namespace {

using namespace MyProject;

// Loads the shipped hour and minute tables and runs every row through ClockUtils::Validate once
// for each of these screens. A row passes by not throwing, and the shared helper also wants
// exactly one row for each task id from 1 to 50.
constexpr ClockTaskScreen kScreens[] = {ClockTaskScreen::TapToCheck, ClockTaskScreen::OneOfThree, ClockTaskScreen::TwoToMatch};

class ClockContent : public ::testing::Test {
protected:
    Platform::Engine engine;
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
};

template <class Row>
void ExpectEveryTaskOfTenMissions(const std::string& path) {
    // The full name is needed to reach the shared helper, which has the same name as this wrapper.
    // The wrapper adds the loop over the screens, and the path is passed on to Validate as the
    // table's name.
    ClockContentTest::ExpectEveryTaskOfTenMissions<Row>(path, [](const Row& row, const std::string& name) {
        for (ClockTaskScreen screen : kScreens) ClockUtils::Validate(row, screen, name);
    });
}

TEST_F(ClockContent, HourRowsServeEveryScreen) { ExpectEveryTaskOfTenMissions<WorkClockHour1Master>("Master/work_clock_hour_1"); }

TEST_F(ClockContent, MinuteRowsServeEveryScreen) { ExpectEveryTaskOfTenMissions<WorkClockMinute1Master>("Master/work_clock_minute_1"); }

}  // namespace
