#pragma once
#include <memory>
#include <string>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
// The referenced component is complete here, as its serialised field needs.
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/Core/ClockHand1Core/ClockHand1CoreController.h"

namespace MyProject {

class WorkClockHand1Master;
class WorkClockMinuteHand1Master;
class WorkClockAdjust1Master;

// The row checks of the hand-setting works: InvalidOperationException naming the table and the task
// for a row that cannot give a time to set, or whose hands could start on it.
namespace ClockHandRows {
void Validate(const WorkClockHand1Master& row, const std::string& tableName);
void Validate(const WorkClockMinuteHand1Master& row, const std::string& tableName);
void Validate(const WorkClockAdjust1Master& row, const std::string& tableName);
}  // namespace ClockHandRows

// Set a whole or half hour of the row, the hands starting at another hour of the row's window.
class ClockHand1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    using Table = MasterTableObject<WorkClockHand1Master>;
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    Platform::Ref<ClockHand1CoreController> m_coreController;
    std::string m_masterTable;  // resource path of the task table

private:
    std::shared_ptr<const Table> m_table;

public:
    PLATFORM_FIELDS(ClockHand1Controller, m_coreController, m_masterTable)
};

// Set an hour and minutes; the minute hand starts on the right minute and only the hour is off.
class ClockMinuteHand1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    using Table = MasterTableObject<WorkClockMinuteHand1Master>;
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    Platform::Ref<ClockHand1CoreController> m_coreController;
    std::string m_masterTable;

private:
    std::shared_ptr<const Table> m_table;

public:
    PLATFORM_FIELDS(ClockMinuteHand1Controller, m_coreController, m_masterTable)
};

// Set a time from twelve o'clock. Its minutes come from a picker kept for the whole run of the app,
// so they do not repeat across runs of the work until every minute of the row was used.
class ClockAdjust1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    using Table = MasterTableObject<WorkClockAdjust1Master>;
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    Platform::Ref<ClockHand1CoreController> m_coreController;
    std::string m_masterTable;

private:
    std::shared_ptr<const Table> m_table;

public:
    PLATFORM_FIELDS(ClockAdjust1Controller, m_coreController, m_masterTable)
};

}  // namespace MyProject
