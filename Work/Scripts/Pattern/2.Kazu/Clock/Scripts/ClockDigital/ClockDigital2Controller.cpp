/*
 * Turns a table row into three times and the correct one among them, then lets the core controller
 * run the work; one template serves both the hour and the minute tables.
 */
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/ClockDigital/ClockDigital2Controller.h"

#include "Base/Master/ClockMaster/Master/Generated/Scripts/Runtime/ClockTaskMasters.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(ClockDigital2Controller, ClockDigital2Controller);
PLATFORM_REGISTER_COMPONENT(ClockMinuteDigital2Controller, ClockMinuteDigital2Controller);

namespace {
// Row is deduced from the table member passed in, which also selects the matching OneOfThreeTimes.
// This is no coroutine, so a failed lookup throws straight out of the caller's SetupAsync.
template <class Row>
Platform::Task<> SetupFindTheDigitalClock(ClockDigital2CoreController& core, std::shared_ptr<const MasterTableObject<Row>>& table,
                                          const std::string& path, const WorkMixPatternSetupData& setupData) {
    ClockChoices choices = ClockUtils::OneOfThreeTimes(ClockUtils::FindTaskRow(table, path, ClockTaskScreen::OneOfThree, setupData));
    // The choices are local and not read again, so their contents are moved into the core.
    return core.SetupAsync(setupData, std::move(choices.Times), std::move(choices.Correct));
}
}  // namespace

Platform::Task<> ClockDigital2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    return SetupFindTheDigitalClock(*m_coreController, m_table, m_masterTable, setupData);
}

Platform::Task<> ClockMinuteDigital2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    return SetupFindTheDigitalClock(*m_coreController, m_table, m_masterTable, setupData);
}

}  // namespace MyProject
