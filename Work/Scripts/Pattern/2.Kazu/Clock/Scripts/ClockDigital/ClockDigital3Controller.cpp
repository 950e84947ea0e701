/*
 * Each controller finds the task's row, derives three times and the correct one from it, sets the
 * title and returns the core controller's task. The lookup, the choices and the title are all
 * complete before the core's SetupAsync is called.
 */
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/ClockDigital/ClockDigital3Controller.h"

#include "Base/Master/ClockMaster/Master/Generated/Scripts/Runtime/ClockTaskMasters.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(ClockDigital3Controller, ClockDigital3Controller);
PLATFORM_REGISTER_COMPONENT(ClockMinuteDigital3Controller, ClockMinuteDigital3Controller);

Platform::Task<> ClockDigital3Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkClockHour1Master& row = ClockUtils::FindTaskRow(m_table, m_masterTable, ClockTaskScreen::OneOfThree, setupData);
    ClockChoices choices = ClockUtils::OneOfThreeTimes(row);
    // The row is kept in a variable because it is needed twice, for the choices and for this test,
    // which picks the text and its voice file as a pair.
    if (row.IsHalfHour())
        setupData.SetTitleText("<style=em>なんじ  はん</style>  かな？  デジタル  どけいを  えらんでね", "work_header_2/023_work_header_2.ogg");
    else setupData.SetTitleText("<style=em>なんじ</style>  かな？  デジタル  どけいを  えらんでね", "work_header_2/022_work_header_2.ogg");
    return m_coreController->SetupAsync(setupData, std::move(choices.Times), std::move(choices.Correct));
}

Platform::Task<> ClockMinuteDigital3Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkClockMinute1Master& row = ClockUtils::FindTaskRow(m_table, m_masterTable, ClockTaskScreen::OneOfThree, setupData);
    ClockChoices choices = ClockUtils::OneOfThreeTimes(row);
    // Minute rows have no half-hour case, so one title serves them all.
    setupData.SetTitleText("<style=em>なんじ  なんふん</style>  かな？  デジタル  どけいを  えらんでね", "work_header_2/026_work_header_2.ogg");
    return m_coreController->SetupAsync(setupData, std::move(choices.Times), std::move(choices.Correct));
}

}  // namespace MyProject
