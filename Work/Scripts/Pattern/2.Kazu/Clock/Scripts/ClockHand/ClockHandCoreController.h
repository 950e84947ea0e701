#pragma once
#include <string>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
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

// Set the clock to a time of the row's "tasks" table; the row's "sets" picks the table's kind: hours
// (a whole or half hour, the hands starting at another hour of the row's window), minutes (the minute
// hand starts on the right minute and only the hour is off) or from_twelve (the hands start at twelve;
// the minutes come from a picker kept for the whole run of the app, so they do not repeat across runs
// of the work until every minute of the row was used).
class ClockHandCoreController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    Platform::Ref<ClockHand1CoreController> m_coreController;

    PLATFORM_FIELDS(ClockHandCoreController, m_coreController)
};

}  // namespace MyProject
