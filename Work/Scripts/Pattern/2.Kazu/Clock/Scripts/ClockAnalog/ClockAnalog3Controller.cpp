/*
 * Sets up the hour and minute versions of a task that asks which time a clock shows. Each
 * controller finds its row, draws three times from it, sets a title to match the kind of time, and
 * leaves the rest to the core controller.
 */
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/ClockAnalog/ClockAnalog3Controller.h"

#include "Base/Master/ClockMaster/Master/Generated/Scripts/Runtime/ClockTaskMasters.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(ClockAnalog3Controller, ClockAnalog3Controller);
PLATFORM_REGISTER_COMPONENT(ClockMinuteAnalog3Controller, ClockMinuteAnalog3Controller);

Platform::Task<> ClockAnalog3Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkClockHour1Master& row = ClockUtils::FindTaskRow(m_table, m_masterTable, ClockTaskScreen::OneOfThree, setupData);
    ClockChoices choices = ClockUtils::OneOfThreeTimes(row);
    // Title text and voice clip are chosen together, so what is read out matches what is written;
    // both differ between half and whole hours.
    if (row.IsHalfHour()) setupData.SetTitleText("<style=em>なんじ  はん</style>  かな？", "work_header_2/019_work_header_2.ogg");
    else setupData.SetTitleText("<style=em>なんじ</style>  かな？", "work_header_2/015_work_header_2.ogg");
    return m_coreController->SetupAsync(setupData, std::move(choices.Times), std::move(choices.Correct));
}

Platform::Task<> ClockMinuteAnalog3Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkClockMinute1Master& row = ClockUtils::FindTaskRow(m_table, m_masterTable, ClockTaskScreen::OneOfThree, setupData);
    ClockChoices choices = ClockUtils::OneOfThreeTimes(row);
    setupData.SetTitleText("<style=em>なんじ  なんふん</style>  かな？", "work_header_2/025_work_header_2.ogg");
    // Unlike the hour version, this one passes a font size limit, as readings with minutes are
    // longer.
    return m_coreController->SetupAsync(setupData, std::move(choices.Times), std::move(choices.Correct), TEXT_FONT_SIZE_MAX);
}

}  // namespace MyProject
