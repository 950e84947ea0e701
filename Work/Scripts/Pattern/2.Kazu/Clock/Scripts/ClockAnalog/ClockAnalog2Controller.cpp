/*
 * Sets up the hour and minute versions of a task with three clocks, one of them asked for. Both
 * controllers pass their own table and path to one shared template, which finds the task's row,
 * draws three times from it and hands these to the core controller.
 */
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/ClockAnalog/ClockAnalog2Controller.h"

#include "Base/Master/ClockMaster/Master/Generated/Scripts/Runtime/ClockTaskMasters.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(ClockAnalog2Controller, ClockAnalog2Controller);
PLATFORM_REGISTER_COMPONENT(ClockMinuteAnalog2Controller, ClockMinuteAnalog2Controller);

namespace {
// Row is the only thing that differs between the two versions. The table is taken by reference, so
// FindTaskRow works on the controller's own m_table rather than on a copy.
template <class Row>
Platform::Task<> SetupFindTheClock(ClockAnalog2CoreController& core, std::shared_ptr<const MasterTableObject<Row>>& table, const std::string& path,
                                   const WorkMixPatternSetupData& setupData) {
    ClockChoices choices = ClockUtils::OneOfThreeTimes(ClockUtils::FindTaskRow(table, path, ClockTaskScreen::OneOfThree, setupData));
    return core.SetupAsync(setupData, std::move(choices.Times), std::move(choices.Correct));
}
}  // namespace

Platform::Task<> ClockAnalog2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    return SetupFindTheClock(*m_coreController, m_table, m_masterTable, setupData);
}

Platform::Task<> ClockMinuteAnalog2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    return SetupFindTheClock(*m_coreController, m_table, m_masterTable, setupData);
}

}  // namespace MyProject
