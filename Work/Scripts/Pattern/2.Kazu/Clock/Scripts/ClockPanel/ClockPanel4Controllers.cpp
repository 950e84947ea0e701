/*
 * Sets up four tasks of joining two clock times. Each controller finds its row for the TwoToMatch
 * screen, turns it into times and returns the core controller's task; hour and minute rows differ
 * in type, and the core decides what the clocks are joined to.
 */
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/ClockPanel/ClockPanel4Controllers.h"

#include "Base/Master/ClockMaster/Master/Generated/Scripts/Runtime/ClockTaskMasters.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(ClockAnalog4Controller, ClockAnalog4Controller);
PLATFORM_REGISTER_COMPONENT(ClockMinuteAnalog4Controller, ClockMinuteAnalog4Controller);
PLATFORM_REGISTER_COMPONENT(ClockDigital4Controller, ClockDigital4Controller);
PLATFORM_REGISTER_COMPONENT(ClockMinuteDigital4Controller, ClockMinuteDigital4Controller);

Platform::Task<> ClockAnalog4Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkClockHour1Master& row = ClockUtils::FindTaskRow(m_table, m_masterTable, ClockTaskScreen::TwoToMatch, setupData);
    // The times are worked out before the core starts, so the core is handed times and never the
    // row.
    return m_coreController->SetupAsync(setupData, ClockUtils::TwoToMatchTimes(row));
}

Platform::Task<> ClockMinuteAnalog4Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkClockMinute1Master& row = ClockUtils::FindTaskRow(m_table, m_masterTable, ClockTaskScreen::TwoToMatch, setupData);
    // Only this task passes a font size; the others leave it to the core.
    return m_coreController->SetupAsync(setupData, ClockUtils::TwoToMatchTimes(row), TEXT_FONT_SIZE);
}

Platform::Task<> ClockDigital4Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // Reads the same row type as ClockAnalog4Controller; the core makes the difference.
    const WorkClockHour1Master& row = ClockUtils::FindTaskRow(m_table, m_masterTable, ClockTaskScreen::TwoToMatch, setupData);
    return m_coreController->SetupAsync(setupData, ClockUtils::TwoToMatchTimes(row));
}

Platform::Task<> ClockMinuteDigital4Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkClockMinute1Master& row = ClockUtils::FindTaskRow(m_table, m_masterTable, ClockTaskScreen::TwoToMatch, setupData);
    return m_coreController->SetupAsync(setupData, ClockUtils::TwoToMatchTimes(row));
}

}  // namespace MyProject
