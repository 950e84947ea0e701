#pragma once
#include <memory>
#include <string>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
// The referenced component is complete here, as its serialised field needs.
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/Core/ClockAnalog3Core/ClockAnalog3CoreController.h"

namespace MyProject {

class WorkClockHour1Master;
class WorkClockMinute1Master;

// Find the time of a whole or half hour shown on one clock, among two wrong hours of the dial.
class ClockAnalog3Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    using Table = MasterTableObject<WorkClockHour1Master>;
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    Platform::Ref<ClockAnalog3CoreController> m_coreController;
    std::string m_masterTable;  // resource path of the task table

private:
    std::shared_ptr<const Table> m_table;

public:
    PLATFORM_FIELDS(ClockAnalog3Controller, m_coreController, m_masterTable)
};

// Find the time of an hour and minutes; each choice has its own hour, and the texts stay small
// enough for the longest reading.
class ClockMinuteAnalog3Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    using Table = MasterTableObject<WorkClockMinute1Master>;
    static constexpr float TEXT_FONT_SIZE_MAX = 8.0f;
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    Platform::Ref<ClockAnalog3CoreController> m_coreController;
    std::string m_masterTable;

private:
    std::shared_ptr<const Table> m_table;

public:
    PLATFORM_FIELDS(ClockMinuteAnalog3Controller, m_coreController, m_masterTable)
};

}  // namespace MyProject
