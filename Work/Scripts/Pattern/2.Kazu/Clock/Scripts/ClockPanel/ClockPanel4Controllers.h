#pragma once
#include <memory>
#include <string>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
// The referenced components are complete here, as their serialised fields need.
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/Core/ClockPanelCore/ClockPanelCoreControllers.h"

namespace MyProject {

class WorkClockHour1Master;
class WorkClockMinute1Master;

// Join two whole or half hours of the row on analog clocks to their texts.
class ClockAnalog4Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    using Table = MasterTableObject<WorkClockHour1Master>;
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    Platform::Ref<ClockAnalog4CoreController> m_coreController;
    std::string m_masterTable;  // resource path of the task table

private:
    std::shared_ptr<const Table> m_table;

public:
    PLATFORM_FIELDS(ClockAnalog4Controller, m_coreController, m_masterTable)
};

// Join two minute times, each at a random hour of the row, to their texts, written small enough for the longest.
class ClockMinuteAnalog4Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    using Table = MasterTableObject<WorkClockMinute1Master>;
    static constexpr float TEXT_FONT_SIZE = 10.0f;
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    Platform::Ref<ClockAnalog4CoreController> m_coreController;
    std::string m_masterTable;  // resource path of the task table

private:
    std::shared_ptr<const Table> m_table;

public:
    PLATFORM_FIELDS(ClockMinuteAnalog4Controller, m_coreController, m_masterTable)
};

// Join two whole or half hours of the row on analog clocks to digital clocks.
class ClockDigital4Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    using Table = MasterTableObject<WorkClockHour1Master>;
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    Platform::Ref<ClockDigital4CoreController> m_coreController;
    std::string m_masterTable;  // resource path of the task table

private:
    std::shared_ptr<const Table> m_table;

public:
    PLATFORM_FIELDS(ClockDigital4Controller, m_coreController, m_masterTable)
};

// Join two minute times of the row on analog clocks to digital clocks.
class ClockMinuteDigital4Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    using Table = MasterTableObject<WorkClockMinute1Master>;
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    Platform::Ref<ClockDigital4CoreController> m_coreController;
    std::string m_masterTable;  // resource path of the task table

private:
    std::shared_ptr<const Table> m_table;

public:
    PLATFORM_FIELDS(ClockMinuteDigital4Controller, m_coreController, m_masterTable)
};

}  // namespace MyProject
