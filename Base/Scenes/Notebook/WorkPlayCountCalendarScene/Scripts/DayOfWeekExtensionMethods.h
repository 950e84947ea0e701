#pragma once
#include <vector>
#include "Platform/Core/Color.h"

namespace MyProject {
class WorkPlayCountData;
}

namespace MyProject::WorkPlayCountCalendar {

// Weekdays as the calendar counts them: Sunday 0 to Saturday 6.
namespace DayOfWeekExtensionMethods {
// Blank cells before the 1st in a week that starts on Sunday; 0 for a value outside 0..6.
int GetStartDay(int dayOfWeek);
// The colour of a day number: Sundays red, Saturdays blue, the other days brown.
Platform::Color GetColor(int dayOfWeek);
}  // namespace DayOfWeekExtensionMethods

// One month of the calendar, worked out with the standard library's calendar types.
struct CalendarMonth {
    int Year = 0;
    int Month = 0;
    int Days = 0;
    // The weekday of the 1st, Sunday 0.
    int FirstDayOfWeek = 0;

    static CalendarMonth Of(int year, int month);
    int DayOfWeek(int day) const { return (FirstDayOfWeek + day - 1) % 7; }
    // Five or more Sundays and five or more Saturdays: the month takes six week rows.
    bool NeedsSixRows() const;
};

// The count of the first day count of that date, or 0 when there is none.
int CountOf(const std::vector<WorkPlayCountData>& counts, int year, int month, int day);
// The first day count of the month with the highest count; nullptr for a month without any.
const WorkPlayCountData* MaxOf(const std::vector<WorkPlayCountData>& counts, int year, int month);

}  // namespace MyProject::WorkPlayCountCalendar
