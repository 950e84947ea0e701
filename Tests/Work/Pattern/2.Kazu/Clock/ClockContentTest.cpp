// Every shipped clock task row gives each clock screen its times and a right answer.
#include <string>
#include <gtest/gtest.h>
#include "Base/Master/ClockMaster/Master/Generated/Scripts/Runtime/ClockTaskMasters.h"
#include "Platform/Core/Engine.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/Common/ClockUtils.h"

namespace {

using namespace MyProject;

constexpr ClockTaskScreen kScreens[] = {ClockTaskScreen::TapToCheck, ClockTaskScreen::OneOfThree, ClockTaskScreen::TwoToMatch};

class ClockContent : public ::testing::Test {
protected:
    Platform::Engine engine;
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
};

template <class Row>
void ExpectEveryTaskOfTenMissions(const std::string& path) {
    const auto table = Row::LoadTableObject(path);
    for (int taskId = 1; taskId <= 50; ++taskId) {
        int count = 0;
        for (const Row& row : table->All()) count += row.TaskId() == taskId;
        EXPECT_EQ(count, 1) << path << " task " << taskId;
    }
    for (const Row& row : table->All())
        for (ClockTaskScreen screen : kScreens) EXPECT_NO_THROW(ClockUtils::Validate(row, screen, path));
}

TEST_F(ClockContent, HourRowsServeEveryScreen) { ExpectEveryTaskOfTenMissions<WorkClockHour1Master>("Master/work_clock_hour_1"); }

TEST_F(ClockContent, MinuteRowsServeEveryScreen) { ExpectEveryTaskOfTenMissions<WorkClockMinute1Master>("Master/work_clock_minute_1"); }

}  // namespace
