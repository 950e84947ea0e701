/*
 * Each controller finds the task's row, sets a title with its voice file and passes the times
 * taken from the row to its core controller. Neither SetupAsync is a coroutine: the lookup and the
 * title are done during the call itself, and the core's task is returned as it is.
 */
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/ClockDigital/ClockDigital1Controller.h"

#include "Base/Master/ClockMaster/Master/Generated/Scripts/Runtime/ClockTaskMasters.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(ClockDigital1Controller, ClockDigital1Controller);
PLATFORM_REGISTER_COMPONENT(ClockMinuteDigital1Controller, ClockMinuteDigital1Controller);

Platform::Task<> ClockDigital1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkClockHour1Master& row = ClockUtils::FindTaskRow(m_table, m_masterTable, ClockTaskScreen::TapToCheck, setupData);
    // The spoken file has to match the written title, so each branch sets both together.
    if (row.IsHalfHour())
        setupData.SetTitleText("<style=em>なんじ  はん</style>  かな？  さわって  かくにん  してみよう", "work_header_2/018_work_header_2.ogg");
    else setupData.SetTitleText("<style=em>なんじ</style>  かな？  さわって  かくにん  してみよう", "work_header_2/013_work_header_2.ogg");
    return m_coreController->SetupAsync(setupData, ClockUtils::TapToCheckTimes(row));
}

Platform::Task<> ClockMinuteDigital1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkClockMinute1Master& row = ClockUtils::FindTaskRow(m_table, m_masterTable, ClockTaskScreen::TapToCheck, setupData);
    setupData.SetTitleText("<style=em>なんじ  なんふん</style>  かな？\nさわって  かくにん  してみよう", "work_header_2/024_work_header_2.ogg");
    return m_coreController->SetupAsync(setupData, ClockUtils::TapToCheckTimes(row));
}

}  // namespace MyProject
