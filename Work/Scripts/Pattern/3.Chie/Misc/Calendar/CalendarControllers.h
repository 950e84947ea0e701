#pragma once
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>
#include "Base/Scripts/Master/ChieMaster/ChieTypes.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"

namespace MyProject {

class WorkCalendar1Master;
class WorkCalendarDayMaster;
template <class Row>
class MasterTableObject;

// A date of the calendar page; its number and colours belong to the template.
class DayButton final : public Sorvel::CacheableBehaviour {
public:
    void Setup(std::function<void()> action);

    Platform::Ref<ButtonEvent> m_button;
    PLATFORM_FIELDS(DayButton, m_button)
};

// The calendar works: a page of 31 dates starting on a Thursday.
namespace Calendar {

constexpr int kDays = 31;
// The weekday of a date of the page (1 is a Thursday).
DayOfWeekType WeekdayOf(int day);

// A task's rows, loaded and checked; the objects keep the rows alive for the task.
struct Tables {
    std::shared_ptr<const MasterTableObject<WorkCalendar1Master>> tasks;
    std::shared_ptr<const MasterTableObject<WorkCalendarDayMaster>> days;
    const WorkCalendar1Master* task = nullptr;
    // The row of a date, or nullptr.
    const WorkCalendarDayMaster* Day(int day) const;
};
// InvalidOperationException naming the table and task: no row for the task, no date row for a date
// 1 to 31, an asked date outside the page, no weekday to ask (`needsWeekdays`), or (`needsChoices`) fewer
// than two wrong dates besides an asked one.
Tables Load(const std::string& taskTable, const std::string& dayTable, int taskId, bool needsWeekdays, bool needsChoices);
// The same for the tables a work row names.
Tables Load(const WorkMixPatternSetupData& setupData, bool needsWeekdays, bool needsChoices);
void Check(const std::string& where, const WorkCalendar1Master& task, std::span<const WorkCalendarDayMaster> days, bool needsWeekdays,
           bool needsChoices);

}  // namespace Calendar

// Each work is the kind of its own row, which names its task table ("tasks") and the date table ("days").
class CalendarControllerBase : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    std::vector<Platform::Ref<DayButton>> m_dayButtons;

protected:
    struct Context;
    std::vector<DayButton*> DayButtons() const;
    // The shared answer flow: feedback on `tapped`, the date's voice, a miss or the mark and checkmark.
    // `onRight` runs on a right answer before the wait and says whether the task ends.
    Platform::Task<> AnswerAsync(std::shared_ptr<Context> context, bool isCorrect, int day, const Platform::Component* tapped,
                                 const Platform::Component* marked, std::function<bool()> onRight);
};

// Tap the date the title names.
class Calendar1Controller final : public CalendarControllerBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    PLATFORM_FIELDS(Calendar1Controller, m_dayButtons)
};

// Tap every date of the named weekday.
class Calendar2Controller final : public CalendarControllerBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    PLATFORM_FIELDS(Calendar2Controller, m_dayButtons)
};

// Choose how the framed date is read.
class Calendar3Controller final : public CalendarControllerBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    Platform::Ref<ClickableCharacterText> m_textButtonSource;
    Platform::Ref<Platform::Node> m_calendarCursor;
    float m_textButtonLayoutSpacing = 1.8f;

    PLATFORM_FIELDS(Calendar3Controller, m_dayButtons, m_textButtonSource, m_calendarCursor, m_textButtonLayoutSpacing)
};

}  // namespace MyProject
