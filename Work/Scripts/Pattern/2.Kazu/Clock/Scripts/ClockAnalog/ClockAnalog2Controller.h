#pragma once
#include <memory>
#include <string>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
// The referenced component is complete here, as its serialised field needs.
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/Core/ClockAnalog2Core/ClockAnalog2CoreController.h"

namespace MyProject {

class WorkClockHour1Master;
class WorkClockMinute1Master;

// Find the clock of a whole or half hour: the asked hour from the row, two wrong hours of the dial.
class ClockAnalog2Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    using Table = MasterTableObject<WorkClockHour1Master>;
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    Platform::Ref<ClockAnalog2CoreController> m_coreController;
    std::string m_masterTable;  // resource path of the task table

private:
    std::shared_ptr<const Table> m_table;

public:
    PLATFORM_FIELDS(ClockAnalog2Controller, m_coreController, m_masterTable)
};

// Find the clock of an hour and minutes: the asked minute from the row, two of its wrong minutes.
class ClockMinuteAnalog2Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    using Table = MasterTableObject<WorkClockMinute1Master>;
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    Platform::Ref<ClockAnalog2CoreController> m_coreController;
    std::string m_masterTable;

private:
    std::shared_ptr<const Table> m_table;

public:
    PLATFORM_FIELDS(ClockMinuteAnalog2Controller, m_coreController, m_masterTable)
};

}  // namespace MyProject
