#pragma once
#include <memory>
#include <string>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
// The referenced components are complete here, as their serialised fields need.
#include "Work/Scripts/Pattern/2.Kazu/ClockListen/Scripts/ClockListenCore1Controller.h"

namespace MyProject {

class WorkClockListen1Master;
class WorkClockListen2Master;

// The row checks of the listening works: InvalidOperationException naming the table and the task for
// a row that cannot give every clock its own time, or gives no right one.
namespace ClockListenRows {
void Validate(const WorkClockListen1Master& row, const std::string& tableName);
void Validate(const WorkClockListen2Master& row, const std::string& tableName);
}  // namespace ClockListenRows

// What the listening works hand their screen: the times in shuffled order and where the right one is.
struct ClockListenTimes {
    std::vector<ClockTime> Times;
    int RightIndex = 0;
};
namespace ClockListenPicks {
// Whole or half hours; the others from the row's other hours.
ClockListenTimes Analog1(const WorkClockListen1Master& row);
// As Analog1, but beside a half past with two clocks, about every other task, the whole hour.
ClockListenTimes Digital1(const WorkClockListen1Master& row);
// One hour for every clock, the minutes telling them apart.
ClockListenTimes Analog2(const WorkClockListen2Master& row);
// Each other clock shares either the right hour or the right minute.
ClockListenTimes Digital2(const WorkClockListen2Master& row);
}  // namespace ClockListenPicks

// Hear a whole or half hour and choose the analog clock that shows it.
class ClockAnalogListen1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    using Table = MasterTableObject<WorkClockListen1Master>;
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    Platform::Ref<ClockAnalogListenCore1Controller> m_coreController;
    std::string m_masterTable;  // resource path of the task table

private:
    std::shared_ptr<const Table> m_table;

public:
    PLATFORM_FIELDS(ClockAnalogListen1Controller, m_coreController, m_masterTable)
};

// Hear a whole or half hour and choose the digital clock that shows it.
class ClockDigitalListen1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    using Table = MasterTableObject<WorkClockListen1Master>;
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    Platform::Ref<ClockDigitalListenCore1Controller> m_coreController;
    std::string m_masterTable;  // resource path of the task table

private:
    std::shared_ptr<const Table> m_table;

public:
    PLATFORM_FIELDS(ClockDigitalListen1Controller, m_coreController, m_masterTable)
};

// Hear an hour and minutes and choose the analog clock that shows it.
class ClockAnalogListen2Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    using Table = MasterTableObject<WorkClockListen2Master>;
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    Platform::Ref<ClockAnalogListenCore1Controller> m_coreController;
    std::string m_masterTable;  // resource path of the task table

private:
    std::shared_ptr<const Table> m_table;

public:
    PLATFORM_FIELDS(ClockAnalogListen2Controller, m_coreController, m_masterTable)
};

// Hear an hour and minutes and choose the digital clock that shows it.
class ClockDigitalListen2Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    using Table = MasterTableObject<WorkClockListen2Master>;
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    Platform::Ref<ClockDigitalListenCore1Controller> m_coreController;
    std::string m_masterTable;  // resource path of the task table

private:
    std::shared_ptr<const Table> m_table;

public:
    PLATFORM_FIELDS(ClockDigitalListen2Controller, m_coreController, m_masterTable)
};

}  // namespace MyProject
