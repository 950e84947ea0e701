#pragma once
#include <memory>
#include <string>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
// The referenced components are complete here, as their serialised fields need.
#include "Work/Scripts/Common/Common/Component/ClockButton/ClockWithNumberButton.h"
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/Core/ClockAnalog1Core/ClockAnalog1CoreController.h"

namespace MyProject {

class WorkClockHour1Master;
class WorkClockMinute1Master;

// Tap to check up to three whole or half hours of the row, in ascending order.
class ClockAnalog1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    using Table = MasterTableObject<WorkClockHour1Master>;
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    Platform::Ref<ClockAnalog1CoreController> m_coreController;
    Platform::Ref<ClockWithNumberButton> m_clockButtonSource;
    std::string m_masterTable;  // resource path of the task table

private:
    std::shared_ptr<const Table> m_table;

public:
    PLATFORM_FIELDS(ClockAnalog1Controller, m_coreController, m_clockButtonSource, m_masterTable)
};

// Tap to check two minute times of the row, in ascending order, each at a random hour of the row.
class ClockMinuteAnalog1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    using Table = MasterTableObject<WorkClockMinute1Master>;
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    Platform::Ref<ClockAnalog1CoreController> m_coreController;
    Platform::Ref<ClockWithNumberButton> m_clockButtonSource;
    std::string m_masterTable;

private:
    std::shared_ptr<const Table> m_table;

public:
    PLATFORM_FIELDS(ClockMinuteAnalog1Controller, m_coreController, m_clockButtonSource, m_masterTable)
};

}  // namespace MyProject
