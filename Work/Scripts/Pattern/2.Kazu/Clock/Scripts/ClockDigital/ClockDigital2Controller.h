#pragma once
#include <memory>
#include <string>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
// The referenced component is complete here, as its serialised field needs.
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/Core/ClockDigital2Core/ClockDigital2CoreController.h"

namespace MyProject {

class WorkClockHour1Master;
class WorkClockMinute1Master;

// Find the named whole or half hour among three digital clocks.
class ClockDigital2Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    using Table = MasterTableObject<WorkClockHour1Master>;
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    Platform::Ref<ClockDigital2CoreController> m_coreController;
    std::string m_masterTable;  // resource path of the task table

private:
    std::shared_ptr<const Table> m_table;

public:
    PLATFORM_FIELDS(ClockDigital2Controller, m_coreController, m_masterTable)
};

// Find the named time among three digital clocks; each clock has its own hour, so only the minute tells.
class ClockMinuteDigital2Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    using Table = MasterTableObject<WorkClockMinute1Master>;
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    Platform::Ref<ClockDigital2CoreController> m_coreController;
    std::string m_masterTable;  // resource path of the task table

private:
    std::shared_ptr<const Table> m_table;

public:
    PLATFORM_FIELDS(ClockMinuteDigital2Controller, m_coreController, m_masterTable)
};

}  // namespace MyProject
